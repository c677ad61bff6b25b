// The checkout drawn from where the player serves, entered by the counter's tap: the products a
// customer laid on the counter, then the notes it holds out once they are scanned, then the
// change counted onto the tray. Each shows in the picture where the camera puts it, against the
// same view without it. The pictures are kept as checkout_*.png in brevant-render-output under
// the system's temporary folder, for a person to look at.

#include "platform/desktop/render_fixture.h"
#include "store/checkout/checkout_fixture.h"

#include "platform/render/renderer.h"
#include "platform/ui/button.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace engine;

class CheckoutRenderTest : public testsupport::RenderTestOf<testsupport::CheckoutTest> {
protected:
    // A thing to find in the picture: its drawn centre on the screen and its colour.
    struct Seen {
        std::string what;
        glm::ivec2 at;
        glm::ivec4 colour;
    };
    static Seen SeenOf(GameObject& object) {
        Renderer* renderer = object.GetComponentInChildren<Renderer>();
        if (!renderer) {
            ADD_FAILURE() << object.Name() << " draws nothing";
            return {};
        }
        const glm::vec3 p = Camera::Main()->WorldToScreenPoint(renderer->Bounds().center);
        return {object.Name(),
                {int(p.x), int(p.y)},
                glm::ivec4(glm::round(renderer->Material()->Color() * 255.0f))};
    }

    // Lit or in shade, a surface keeps its colour's proportions of red, green and blue.
    static bool SameHue(glm::ivec4 pixel, glm::ivec4 colour) {
        const glm::vec3 a(pixel), b(colour);
        const float sa = a.x + a.y + a.z, sb = b.x + b.y + b.z;
        if (sa < 30 || sb <= 0) return false;
        const glm::vec3 d = glm::abs(a / sa - b / sb);
        return std::max(d.x, std::max(d.y, d.z)) < 0.05f;
    }

    // How many pixels of the square of `radius` around `at` changed from `without`, and of those
    // how many are of the colour.
    struct Change {
        int changed = 0, ofHue = 0;
    };
    static Change ChangeAround(const Texture2D& with, const Texture2D& without, glm::ivec2 at, int radius,
                               glm::ivec4 colour) {
        Change change;
        for (int y = at.y - radius; y <= at.y + radius; ++y)
            for (int x = at.x - radius; x <= at.x + radius; ++x) {
                if (x < 0 || y < 0 || x >= with.Width() || y >= with.Height()) continue;
                const glm::ivec4 drawn = Pixel(with, x, y);
                if (Near(drawn, Pixel(without, x, y), 6)) continue;
                ++change.changed;
                if (SameHue(drawn, colour)) ++change.ofHue;
            }
        return change;
    }

    static bool OnPicture(glm::ivec2 at) { return at.x >= 0 && at.x < kWidth && at.y >= 0 && at.y < kHeight; }

    // Draws the view with the objects, then without them, and expects each where the camera
    // puts it: at least `changed` pixels of the square around it differ, `ofHue` of them of
    // its own colour.
    void ExpectDrawn(const std::vector<GameObject*>& objects, const std::string& picture, int radius,
                     int changed, int ofHue) {
        std::vector<Seen> seen;
        for (GameObject* object : objects) seen.push_back(SeenOf(*object));
        const std::shared_ptr<Texture2D> with = Picture(picture + ".png");
        for (GameObject* object : objects) object->SetActive(false);
        const std::shared_ptr<Texture2D> without = Picture(picture + "_without.png");
        for (GameObject* object : objects) object->SetActive(true);
        for (const Seen& s : seen) {
            SCOPED_TRACE(picture + ": " + s.what);
            ASSERT_TRUE(OnPicture(s.at)) << s.at.x << ", " << s.at.y;
            const Change change = ChangeAround(*with, *without, s.at, radius, s.colour);
            EXPECT_GE(change.changed, changed);
            EXPECT_GE(change.ofHue, ofHue);
        }
    }
};

TEST_F(CheckoutRenderTest, TheCounterShowsTheLaidProductsTheOfferedNotesAndTheCountedChange) {
    BeginCheckout();
    UseStoreCustomers();
    SetPrice(6, 1.10f);
    SetPrice(2, 2.25f);
    SetPrice(1, 3.00f);
    QV_Customer* customer = QueueCustomer({6, 2, 1});
    ASSERT_TRUE(UntilLaidOut(3));
    AimAt("CashCounter");
    TapAim();
    ASSERT_EQ(gameplay->GameState(), GameStates::CheckOut);
    StepSeconds(0.6);

    // The laid products, each in its own colour where it lies; the bag spot they fly to and
    // the tray are in the view too.
    const std::vector<Ref<QV_Item>> laid = customer->ItemsList();
    std::vector<GameObject*> products;
    for (const Ref<QV_Item>& item : laid) products.push_back(&item->GetGameObject());
    ExpectDrawn(products, "checkout_serving", 2, 20, 20);
    const glm::vec3 bag = Camera::Main()->WorldToScreenPoint(gameplay->packagePoint->Position());
    EXPECT_TRUE(OnPicture({int(bag.x), int(bag.y)})) << "the bag spot is in the view";
    const glm::vec3 tray = Camera::Main()->WorldToScreenPoint(gameplay->currencyPoint->Position());
    EXPECT_TRUE(OnPicture({int(tray.x), int(tray.y)})) << "the tray is in the view";

    // Scanned, the products are gone and the customer holds out three notes.
    for (std::size_t i = 0; i < laid.size(); ++i) {
        if (i + 1 == laid.size()) SeedPayment(2, 4);
        TapPoint(OnScreen(laid[i]->GetGameObject()));
    }
    ASSERT_EQ(gameplay->paymentType, 2);
    StepSeconds(1.2);
    GameObject& holder = customer->currencyPos->GetGameObject();
    ASSERT_TRUE(holder.ActiveInHierarchy());
    ASSERT_EQ(holder.GetTransform().ChildCount(), 3u);
    ExpectDrawn({&holder}, "checkout_offer", 4, 30, 20);
    // It faces the counter and holds them out over it, toward the player.
    const glm::vec3 player = gameplay->myPlayer->Position();
    auto flatDistance = [&player](glm::vec3 p) {
        return glm::length(glm::vec2(p.x - player.x, p.z - player.z));
    };
    EXPECT_LT(flatDistance(holder.GetTransform().Position()),
              flatDistance(customer->GetTransform().Position()) - 0.3f);

    // The money taken, a few notes and coins counted onto the tray.
    TapPoint(OnScreen(holder));
    ASSERT_TRUE(gameplay->uiElements.cashPaymentPanel->ActiveSelf());
    for (const char* name : {"NoteBtn_1", "NoteBtn_0", "CoinBtn_4", "CoinBtn_3"})
        TapButton(*Object(name)->GetComponent<Button>());
    StepSeconds(1);
    std::vector<GameObject*> change;
    for (std::size_t i = 0; i < gameplay->currencyPoint->ChildCount(); ++i)
        change.push_back(&gameplay->currencyPoint->GetChild(i)->GetGameObject());
    ASSERT_EQ(change.size(), 4u);
    ExpectDrawn(change, "checkout_change", 1, 7, 5);
}

}  // namespace
