/*
 * Checks that the built store scene fits what paying at the checkout needs: the money models, the
 * path of the change, the reach of a tap on a customer's money, the payment buttons and the layout
 * of the payment texts. Each test starts a fresh store and works on the objects that its gameplay
 * controller refers to, so a wrong reference fails here as well as a wrong shape. The first two
 * tests and the last only measure and inspect, while the other two also send taps through the
 * scene. Panels and money holders are switched on by hand, because no sale is played.
 */
#include "platform/core/engine.h"
#include "platform/math/euler.h"
#include "platform/physics/collider.h"
#include "platform/render/outline.h"
#include "platform/render/renderer_bounds.h"
#include "platform/ui/ui.h"
#include "store/aim/raycast_item.h"
#include "store/controller/gameplay.h"
#include "store/customers/customer.h"
#include "store/payment/currency_click.h"
#include "support/store_driver.h"
#include "support/vector_expect.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::ExpectNear;

class CheckoutPaymentSceneTest : public testsupport::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        gameplay = StartStore();
        // A fatal failure in SetUp keeps the test body from running, so the tests use gameplay
        // without checking it again.
        ASSERT_NE(gameplay, nullptr);
    }

    QV_Gameplay* gameplay = nullptr;
};

struct MoneyCase {
    std::string name;
    // Only x and z are compared with the model; thickness is held to one common range instead, so
    // the y given here has no effect.
    glm::vec3 size;
    /// The value printed on it; empty for coins and cards.
    std::string value;
};

TEST_F(CheckoutPaymentSceneTest, NotesCoinsAndCardsAreFlatModelsWithAnOutlineAndNoCollider) {
    // The loop below indexes both lists from 0 to 4, so their lengths must be settled first.
    ASSERT_EQ(gameplay->dollarsList.size(), 5u);
    ASSERT_EQ(gameplay->centsList.size(), 5u);
    const char* notes[] = {"$1", "$5", "$10", "$20", "$50"};
    const float coins[] = {0.019f, 0.021f, 0.018f, 0.024f, 0.031f};
    std::vector<MoneyCase> cases;
    for (int i = 0; i < 5; ++i) {
        cases.push_back({gameplay->dollarsList[i], {0.156f, 0.002f, 0.066f}, notes[i]});
        cases.push_back({gameplay->centsList[i], {coins[i], 0, coins[i]}, ""});
    }
    cases.push_back({gameplay->bankCard, {0.086f, 0, 0.054f}, ""});
    cases.push_back({gameplay->creditCard, {0.086f, 0, 0.054f}, ""});
    std::set<std::string> names;
    for (const MoneyCase& c : cases) {
        SCOPED_TRACE(c.name);
        names.insert(c.name);
        const std::optional<engine::Bounds> bounds = engine::RendererBounds::OfTemplate(c.name);
        ASSERT_TRUE(bounds.has_value());
        const glm::vec3 size = bounds->Size();
        EXPECT_NEAR(size.x, c.size.x, 2e-4f);
        EXPECT_NEAR(size.z, c.size.z, 2e-4f);
        EXPECT_GT(size.y, 0.0009f) << "thin but not flat";
        EXPECT_LT(size.y, 0.003f);
        ExpectNear(bounds->center, glm::vec3(0), 0.01f);
        // An ASSERT inside the callback leaves only the callback, so the outer test carries on
        // with the next model. The returned flag is checked separately, as a callback that never
        // ran would report nothing wrong.
        const bool built = engine::InspectTemplate(c.name, [&](engine::GameObject& root) {
            const auto* outline = root.GetComponentInChildren<engine::Outline>(true);
            ASSERT_NE(outline, nullptr);
            EXPECT_FALSE(outline->Enabled());
            EXPECT_FALSE(outline->Renderers().empty());
            EXPECT_TRUE(root.GetComponentsInChildren<engine::Collider>(true).empty());
            const auto* text = root.GetComponentInChildren<engine::Text>(true);
            // A model without a text counts as an empty value, which is what coins and cards
            // expect; a note must show its own amount.
            EXPECT_EQ(text ? text->text.Get() : "", c.value);
        });
        EXPECT_TRUE(built);
    }
    // Five notes, five coins and two cards: a model named twice in the lists would make the set
    // smaller.
    EXPECT_EQ(names.size(), 12u);
}

// Counted change is made at the drawer on the player's side and flies onto the tray: the
// drawer is within reach of the tray and every flight, wherever on the tray it lands, clears
// the counter's top where it crosses the counter's edge.
TEST_F(CheckoutPaymentSceneTest, ChangeFliesFromTheDrawerOverTheCounterOntoTheTray) {
    ASSERT_TRUE(gameplay->cashDrawerPoint);
    ASSERT_TRUE(gameplay->currencyPoint);
    const glm::vec3 drawer = gameplay->cashDrawerPoint->Position();
    const glm::vec3 tray = gameplay->currencyPoint->Position();
    engine::GameObject* counter = Object("CashCounter");
    ASSERT_NE(counter, nullptr);
    const glm::vec3 centre = counter->GetTransform().Position();
    const glm::vec3 half = counter->GetTransform().LocalScale() / 2.0f;
    // Treats the counter as an unrotated box whose scale is its full size, so half the scale from
    // the centre gives its top and its edge on the player's side.
    const float top = centre.y + half.y, east = centre.x + half.x;
    EXPECT_GT(drawer.x, east) << "on the player's side";
    EXPECT_LT(drawer.y, tray.y);
    EXPECT_LT(glm::distance(drawer, tray), 0.5f);
    // Shifts the landing point diagonally across the tray, from -0.1 to 0.1 on both x and z, since
    // change does not always land in the middle.
    for (const float s : {-0.1f, 0.0f, 0.1f}) {
        SCOPED_TRACE(s);
        const glm::vec3 end = tray + glm::vec3(s, 0, s);
        for (int i = 0; i <= 200; ++i) {
            const glm::vec3 p = QV_Gameplay::Evaluate(static_cast<float>(i) / 200, 0.1f, drawer, end);
            // Height matters only once the flight is past the edge. It starts on the player's
            // side, lower than the tray, so points out there may lie below the counter's top.
            if (p.x < east) {
                EXPECT_GT(p.y, top) << p.x;
            }
        }
    }
}

// From where the player serves, a tap on the money in a paying customer's hand reaches its
// holder over the counter; until the money may be taken, the tap leaves it there.
TEST_F(CheckoutPaymentSceneTest, ATapFromTheCheckoutReachesTheMoneyHolder) {
    const engine::Transform& spot = *gameplay->checkoutPoints[0];
    const glm::vec3 stand = Object("CheckoutPoint")->GetTransform().Position();
    // Every figure is tried, as each prefab brings its own money holder, and that holder must be
    // reachable over the counter.
    for (const std::string& name : gameplay->customerPrefabs) {
        SCOPED_TRACE(name);
        engine::GameObject* figure =
            engine::Instantiate(name, spot.Position(), engine::QuatFromEuler({0, 90, 0}));
        ASSERT_NE(figure, nullptr);
        auto* customer = figure->GetComponent<QV_Customer>();
        // Stands still, facing the counter.
        customer->SetEnabled(false);
        engine::GameObject& holder = customer->currencyPos->GetGameObject();
        holder.SetActive(true);
        StepFrames(1);
        // The order matters: the allowed tap switches the holder off, so it has to come last. The
        // refused tap must leave the holder active for the one that follows.
        for (const Clickable clickable : {Clickable::No, Clickable::Yes}) {
            customer->currencyClick->isClickable = clickable;
            AimAtPoint(holder.GetTransform().Position(), stand);
            TapAim();
            EXPECT_EQ(holder.ActiveSelf(), clickable == Clickable::No);
        }
        // The next figure is placed on the same spot, so this one is removed and a frame stepped
        // first to keep it out of the way of the next tap.
        engine::Destroy(figure);
        StepFrames(1);
    }
}

TEST_F(CheckoutPaymentSceneTest, EveryPaymentButtonIsWiredAndTakesATap) {
    const GameplayUI& ui = gameplay->uiElements;
    ASSERT_TRUE(ui.cardPaymentPanel && ui.cashPaymentPanel);
    struct Panel {
        engine::GameObject* panel;
        std::vector<std::string> buttons;
    };
    const Panel panels[] = {
        {ui.cardPaymentPanel.Get(),
         {"KeyBtn_0", "KeyBtn_1", "KeyBtn_2", "KeyBtn_3", "KeyBtn_4", "KeyBtn_5", "KeyBtn_6", "KeyBtn_7",
          "KeyBtn_8", "KeyBtn_9", "KeyBtn_.", "KeyBtn_Delete", "CardSubmitBtn"}},
        {ui.cashPaymentPanel.Get(),
         {"NoteBtn_0", "NoteBtn_1", "NoteBtn_2", "NoteBtn_3", "NoteBtn_4", "CoinBtn_0", "CoinBtn_1",
          "CoinBtn_2", "CoinBtn_3", "CoinBtn_4", "ResetBtn", "CashSubmitBtn"}},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.panel->Name());
        EXPECT_FALSE(p.panel->ActiveSelf());
        p.panel->SetActive(true);
        StepFrames(1);
        std::vector<engine::Button*> buttons;
        for (engine::Button* button : p.panel->GetComponentsInChildren<engine::Button>(true)) {
            buttons.push_back(button);
            // Counted before the test adds its own listener below, which would raise the number to
            // 2. Zero would mean a button that does nothing, and two a button that acts twice for
            // one tap.
            EXPECT_EQ(button->onClick.CallCount(), 1u) << button->GetGameObject().Name();
        }
        // Together with the search by name below, equal counts mean that the panel has no button
        // missing from the list.
        ASSERT_EQ(buttons.size(), p.buttons.size());
        for (const std::string& name : p.buttons) {
            SCOPED_TRACE(name);
            engine::Transform* found = p.panel->GetTransform().Find(name);
            ASSERT_NE(found, nullptr);
            auto* button = found->GetGameObject().GetComponent<engine::Button>();
            ASSERT_NE(button, nullptr);
            // The listener stays on the button after this pass of the loop ends, so it shares
            // ownership of the counter instead of referring to a local variable.
            auto clicks = std::make_shared<int>(0);
            button->onClick.AddListener([clicks] { ++*clicks; });
            TapButton(*button);
            EXPECT_EQ(*clicks, 1) << "nothing lies over it";
        }
        // Hidden again so that this panel cannot lie over the buttons of the next one.
        p.panel->SetActive(false);
    }
    ASSERT_TRUE(ui.checkoutBtn);
    EXPECT_EQ(ui.checkoutBtn->onClick.CallCount(), 1u);
    const auto* counter = Object("CashCounter")->GetComponent<QV_RaycastItem>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->onClick.CallCount(), 1u);
}

// The payment shows and hides the heading, the total and the hint by their own objects, the
// cash rows and the money gain by their parents: each of those is its own object, and the
// header the card and cash panels share lies outside both.
TEST_F(CheckoutPaymentSceneTest, PaymentTextsSitInTheObjectsThePaymentShowsAndHides) {
    const GameplayUI& ui = gameplay->uiElements;
    engine::GameObject* card = ui.cardPaymentPanel.Get();
    engine::GameObject* cash = ui.cashPaymentPanel.Get();
    // Climbs from the text's own object through its parents to the root, so a panel is found
    // however deeply the text is nested in it.
    auto inside = [](const engine::Text& text, const engine::GameObject* panel) {
        for (const engine::Transform* t = &text.GetTransform(); t; t = t->Parent())
            if (&t->GetGameObject() == panel) return true;
        return false;
    };
    for (const engine::Ref<engine::Text>& text : {ui.paymentType, ui.totalAmount}) {
        ASSERT_TRUE(text);
        EXPECT_FALSE(inside(*text, card) || inside(*text, cash)) << text->GetGameObject().Name();
        EXPECT_FALSE(text->GetTransform().Parent()->GetGameObject().ActiveSelf())
            << "the header shows only while serving";
    }
    ASSERT_TRUE(ui.paymentInfo && ui.inputTxtVisible && ui.inputField);
    EXPECT_TRUE(inside(*ui.paymentInfo, card));
    EXPECT_TRUE(inside(*ui.inputTxtVisible, card));
    // If both texts sat on one object, hiding the hint would hide the typed amount with it.
    EXPECT_NE(ui.paymentInfo->GetGameObject().GetComponent<engine::Text>(), ui.inputTxtVisible.Get());
    EXPECT_FALSE(ui.inputField->Interactable()) << "only the keypad fills it";

    std::set<const engine::GameObject*> rows;
    for (const engine::Ref<engine::Text>& text : {ui.receivedAmount, ui.changeAmount, ui.givingAmount}) {
        ASSERT_TRUE(text);
        const engine::GameObject& row = text->GetTransform().Parent()->GetGameObject();
        SCOPED_TRACE(row.Name());
        // The row is what gets switched off, so it must not be the panel itself: hiding one amount
        // would then hide the whole cash panel.
        EXPECT_NE(&row, cash);
        EXPECT_EQ(&row.GetTransform().Parent()->GetGameObject(), cash);
        // A third text here would disappear along with a row it does not belong to.
        EXPECT_EQ(row.GetComponentsInChildren<engine::Text>(true).size(), 2u) << "its label and its amount";
        rows.insert(&row);
    }
    // Three different parents, so each amount can be shown without the other two.
    EXPECT_EQ(rows.size(), 3u);

    ASSERT_TRUE(ui.plusCurrency);
    // The gain's parent is the object that is switched, so it holds this text alone and starts
    // hidden. The object above it must be active, or showing the gain would have no visible
    // effect.
    const engine::GameObject& gain = ui.plusCurrency->GetTransform().Parent()->GetGameObject();
    EXPECT_EQ(gain.GetComponentsInChildren<engine::Text>(true).size(), 1u);
    EXPECT_FALSE(gain.ActiveSelf());
    EXPECT_TRUE(gain.GetTransform().Parent()->GetGameObject().ActiveInHierarchy()) << "the top bar stays";
}

}  // namespace
