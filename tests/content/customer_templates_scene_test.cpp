/*
 * Checks the customer templates that the loaded store names in customerPrefabs, first as built and
 * then in motion. One test measures each template's bounds and inspects its components and their
 * links; the other puts each figure at the store's right spawn point, plays its animator states
 * and compares hand positions. Both take names and places from the gameplay object that the
 * fixture loads before each test. In the second test a recorder component replaces the customer
 * component, so the clips' grab events end up as a list of calls in the order they fired.
 */
#include "content/store_scene_parts.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer_bounds.h"
#include "store/controller/gameplay.h"
#include "store/customers/customer.h"
#include "store/payment/currency_click.h"
#include "support/store_driver.h"
#include "support/vector_expect.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::ExpectNear;

// Stands in for the customer's own handlers of the grab events: records each with where the
// hand was, in the figure's own space.
class GrabRecorder : public engine::Behaviour {
public:
    struct Call {
        std::string name;
        glm::vec3 hand;
    };
    std::vector<Call> calls;
    // Must be set before the first grab event arrives, because Record reads through it without a
    // check.
    engine::Ref<engine::Transform> hand;

    void GrabItem() { Record("GrabItem"); }
    void PutItemInBag() { Record("PutItemInBag"); }

private:
    void Record(const char* name) {
        // The world position is turned into the figure's own space, so the spawn point's place and
        // rotation drop out and y and z can be compared with the rest pose.
        calls.push_back({name, GetTransform().InverseTransformPoint(hand->Position())});
    }
};

// Runs during static initialisation, before any test body. The strings are the event names the
// handlers are found by, so they must stay the same as the names the clips fire.
const bool kRegistered = engine::RegisterMethod<GrabRecorder>("GrabItem", &GrabRecorder::GrabItem) &&
                         engine::RegisterMethod<GrabRecorder>("PutItemInBag", &GrabRecorder::PutItemInBag);

struct GrabState {
    const char* name;
    int products;
};
constexpr GrabState kGrabStates[] = {
    {"SingleGrab", 1}, {"DoubleGrab", 2}, {"TrippleGrab", 3}, {"QuadrupleGrab", 4}};

class CustomerTemplatesTest : public testsupport::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        gameplay = LoadStore();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use gameplay
        // without checking it again.
        ASSERT_NE(gameplay, nullptr);
    }
    QV_Gameplay* gameplay = nullptr;
};

TEST_F(CustomerTemplatesTest, TheStoreHasFourCustomersStandingOnTheFloorWithHiddenBagAndMoney) {
    const std::vector<std::string> names = gameplay->customerPrefabs;
    ASSERT_EQ(names.size(), 4u);
    // The set drops duplicates: four names with one repeated would leave three and fail here.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 4u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::optional<engine::Bounds> bounds = engine::RendererBounds::OfTemplate(name);
        ASSERT_TRUE(bounds.has_value());
        EXPECT_NEAR(bounds->Min().y, 0, 0.005f);
        EXPECT_GE(bounds->Max().y, 1.6f);
        // The small addition absorbs float rounding for a figure exactly at the upper limit.
        EXPECT_LE(bounds->Max().y, 1.85f + 1e-4f);

        // A failed ASSERT inside the lambda leaves only the lambda, so the remaining templates are
        // still inspected.
        const bool built = engine::InspectTemplate(name, [](engine::GameObject& root) {
            auto* customer = root.GetComponent<QV_Customer>();
            auto* animator = root.GetComponent<engine::Animator>();
            ASSERT_NE(customer, nullptr);
            ASSERT_NE(animator, nullptr);
            EXPECT_EQ(customer->myAnimator.Get(), animator);
            EXPECT_FLOAT_EQ(customer->moveSpeed, 1.3f);
            EXPECT_FLOAT_EQ(customer->rotateSpeed, 8);
            ASSERT_NE(customer->handPos.Get(), nullptr);
            ASSERT_NE(customer->shoppoingBag.Get(), nullptr);
            ASSERT_NE(customer->currencyPos.Get(), nullptr);
            EXPECT_FALSE(customer->shoppoingBag->ActiveSelf());
            EXPECT_FALSE(customer->currencyPos->GetGameObject().ActiveSelf());
            // Nothing of a customer stops the player, the aim or the navigation mesh, but the
            // money holder takes the tap on the offered money: a box on the aim layer.
            const std::vector<engine::Collider*> colliders =
                root.GetComponentsInChildren<engine::Collider>(true);
            // The single collider found belongs to the holder just seen to be inactive, so the
            // search has to include inactive objects.
            ASSERT_EQ(colliders.size(), 1u);
            engine::GameObject& holder = customer->currencyPos->GetGameObject();
            EXPECT_EQ(&colliders[0]->GetGameObject(), &holder);
            EXPECT_EQ(holder.Layer(), content::kRaycastLayer);
            // A layer is a bit index and the mask holds one bit per layer: layer 3, for example,
            // would be tested with 1u << 3, which is 8.
            EXPECT_NE(engine::Physics::kDefaultRaycastLayers & (1u << holder.Layer()), 0u);
            const auto* box = dynamic_cast<const engine::BoxCollider*>(colliders[0]);
            ASSERT_NE(box, nullptr);
            testsupport::ExpectNear(box->size, glm::vec3(0.25f), 1e-4f);
            ASSERT_NE(customer->currencyClick.Get(), nullptr);
            EXPECT_EQ(&customer->currencyClick->GetGameObject(), &holder);
            EXPECT_EQ(customer->currencyClick->isClickable, Clickable::No);
            // It is held out at about a metre, within the customer's reach.
            EXPECT_GT(holder.GetTransform().Position().y, 0.95f);
            EXPECT_LT(holder.GetTransform().Position().y, 1.25f);
            for (const char* state : {"Idle", "Walk"}) {
                SCOPED_TRACE(state);
                ASSERT_TRUE(animator->HasState(state));
                // On its own this loop would pass if no clip had the name; the HasState assertion
                // before it rules that out.
                for (const engine::AnimationClip& clip : animator->States())
                    if (clip.name == state) {
                        EXPECT_TRUE(clip.loop);
                    }
            }
            for (const char* state : {"SingleGrab", "DoubleGrab", "TrippleGrab", "QuadrupleGrab", "PayNow"})
                EXPECT_TRUE(animator->HasState(state)) << state;
        });
        EXPECT_TRUE(built);
    }
}

// Each grab state, played through, takes one product per reach: the hand is out in front and
// raised when the product is taken, back near the body when it goes in the bag. Paying holds
// the hand out where the money appears; idling brings it back down.
TEST_F(CustomerTemplatesTest, TheStatesReachOncePerProductAndHoldTheHandOutToPay) {
    for (const std::string& name : gameplay->customerPrefabs) {
        SCOPED_TRACE(name);
        engine::Transform& spawn = *gameplay->rightSpawnPoint;
        engine::GameObject* figure = engine::Instantiate(name, spawn.Position(), spawn.Rotation());
        ASSERT_NE(figure, nullptr);
        auto* customer = figure->GetComponent<QV_Customer>();
        engine::Animator* animator = customer->myAnimator.Get();
        engine::Transform* hand = customer->handPos.Get();
        engine::Transform* money = customer->currencyPos.Get();
        // Only the component goes, and only after its links have been read; the figure, hand and
        // money transforms stay in use. With it gone, the recorder is left to answer the grab
        // events.
        engine::Destroy(customer);
        auto* recorder = figure->AddComponent<GrabRecorder>();
        recorder->hand = hand;
        // Taken before any state plays, as the base that all later reach and return checks are
        // measured from.
        const glm::vec3 rest = figure->GetTransform().InverseTransformPoint(hand->Position());

        for (const GrabState& grab : kGrabStates) {
            SCOPED_TRACE(grab.name);
            recorder->calls.clear();
            animator->Play(grab.name);
            ASSERT_TRUE(StepUntil([&] { return !animator->IsPlaying(); }, 5));
            // Fatal, because the loop below indexes up to 2 * products - 1. TrippleGrab needs six
            // calls: takes at 0, 2 and 4, bags at 1, 3 and 5.
            ASSERT_EQ(recorder->calls.size(), 2u * grab.products);
            for (int i = 0; i < grab.products; ++i) {
                const GrabRecorder::Call& take = recorder->calls[2 * i];
                const GrabRecorder::Call& bag = recorder->calls[2 * i + 1];
                EXPECT_EQ(take.name, "GrabItem");
                EXPECT_EQ(bag.name, "PutItemInBag");
                EXPECT_GT(take.hand.z, rest.z + 0.4f);
                EXPECT_GT(take.hand.y, rest.y + 0.3f);
                EXPECT_LT(bag.hand.z, take.hand.z - 0.2f);
            }
            // Each grab has to end at the rest pose, so the next state starts from the same place.
            ExpectNear(figure->GetTransform().InverseTransformPoint(hand->Position()), rest, 0.02f);
        }

        animator->Play("PayNow");
        StepSeconds(1.5);
        EXPECT_FALSE(animator->IsPlaying());
        // The clip has already stopped here, so this also shows that its last pose is held rather
        // than dropped.
        ExpectNear(hand->Position(), money->Position(), 0.01f);
        animator->Play("Idle");
        StepFrames(1);
        ExpectNear(figure->GetTransform().InverseTransformPoint(hand->Position()), rest, 0.03f);
        engine::Destroy(figure);
        // The next figure appears at the same spawn point, so a frame runs after the destroy
        // before the loop goes on.
        StepFrames(1);
    }
    EXPECT_FALSE(LogContains("finds no child"));
}

}  // namespace
