/*
 * Covers the object model: handles and deferred destruction, active state, component lookup,
 * parenting, layers and tags. Destruction takes effect at the end of a frame, so those tests step
 * a frame before they expect a handle to read as none. Activation and parenting are checked
 * without a step, because they act at once.
 */
#include "platform/core/engine.h"
#include "platform/math/euler.h"
#include "support/engine_fixture.h"
#include "support/vector_expect.h"
#include "trace_behaviour.h"


using namespace engine;

namespace {

// Two empty types, so that a lookup by type can tell which component it found.
class Marker : public Behaviour {};
class OtherMarker : public Behaviour {};

class ObjectsTest : public testsupport::EngineTest {};

using testsupport::ExpectNear;

TEST_F(ObjectsTest, HandlesReadNoneOnlyAfterTheEndOfTheFrame) {
    auto* go = GameObject::Create("doomed");
    Ref<GameObject> object(go);
    Ref<Marker> marker(go->AddComponent<Marker>());
    Destroy(go);
    EXPECT_TRUE(object) << "still there until the end of the frame";
    EXPECT_EQ(GameObject::Find("doomed"), nullptr) << "but no longer found";
    StepFrames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(marker);
    EXPECT_EQ(object.Get(), nullptr);

    // A new object may reuse the slot; the old handle must not see it.
    auto* reborn = GameObject::Create("reborn");
    EXPECT_FALSE(object);
    EXPECT_TRUE(Ref<GameObject>(reborn));
}

TEST_F(ObjectsTest, DestroyAfterSecondsOfGameTimeAndChildrenGoWithTheParent) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", &parent->GetTransform());
    Ref<GameObject> childRef(child);
    Destroy(parent, 1.0f);
    // 0.9 s is short of the one-second delay; the further 0.2 s makes 1.1 s and passes it.
    StepSeconds(0.9);
    EXPECT_TRUE(childRef);
    StepSeconds(0.2);
    EXPECT_FALSE(childRef);

    auto* keep = GameObject::Create("keep");
    auto* component = keep->AddComponent<Marker>();
    Ref<Marker> componentRef(component);
    // Destroying a component removes only that component; its object lives on.
    Destroy(component);
    StepFrames(1);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(keep->GetComponent<Marker>(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(keep));
}

TEST_F(ObjectsTest, ActiveInHierarchyFollowsTheParents) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", &root->GetTransform());
    root->SetActive(false);
    // The child's own flag is untouched by the parent; only the state derived from the whole chain
    // changes, so turning the root on again restores it.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(ObjectsTest, ComponentLookupsOnTheObjectItsParentsAndChildren) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", &root->GetTransform());
    auto* leaf = GameObject::Create("leaf", &mid->GetTransform());
    auto* top = root->AddComponent<Marker>();
    auto* low = leaf->AddComponent<OtherMarker>();
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), top);
    EXPECT_EQ(root->GetComponentInChildren<OtherMarker>(), low);
    EXPECT_EQ(mid->GetComponent<Marker>(), nullptr);
    // A query by base class finds derived components, here the one on the root itself and the one
    // two levels down.
    EXPECT_EQ(root->GetComponentsInChildren<Behaviour>().size(), 2u);

    leaf->SetActive(false);
    // Lookups skip inactive objects unless the extra argument is true.
    EXPECT_EQ(root->GetComponentInChildren<OtherMarker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<OtherMarker>(true), low);
    EXPECT_EQ(FindObjectOfType<OtherMarker>(), nullptr);
    EXPECT_EQ(FindObjectOfType<OtherMarker>(true), low);
    EXPECT_EQ(FindObjectOfType<Marker>(), top);
    // The path starts at the child, without the root's own name.
    EXPECT_EQ(root->GetTransform().Find("mid/leaf"), &leaf->GetTransform());
}

TEST_F(ObjectsTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    auto* parent = GameObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});

    auto* a = GameObject::Create("a");
    a->GetTransform().SetPosition({10, 0, 5});
    a->GetTransform().SetParent(&parent->GetTransform(), true);
    ExpectNear(a->GetTransform().Position(), {10, 0, 5});
    // The world offset from the parent is (0, 0, 5). Undoing the 90 degree turn about y gives (-5,
    // 0, 0), and dividing by the scale of 2 gives -2.5. The local scale is halved in the same way,
    // to keep the world size at 1.
    ExpectNear(a->GetTransform().LocalPosition(), {-2.5f, 0, 0});
    ExpectNear(a->GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f});

    auto* b = GameObject::Create("b");
    b->GetTransform().SetLocalPosition({0, 0, 1});
    b->GetTransform().SetParent(&parent->GetTransform(), false);
    // Here the local pose is kept: (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved
    // by 10, which gives 12.
    ExpectNear(b->GetTransform().Position(), {12, 0, 0});
    ExpectNear(b->GetTransform().Forward(), {1, 0, 0});
    ExpectNear(b->GetTransform().EulerAngles(), {0, 90, 0});

    // A cycle is refused.
    parent->GetTransform().SetParent(&b->GetTransform());
    EXPECT_EQ(parent->GetTransform().Parent(), nullptr);
}

TEST_F(ObjectsTest, ReparentingUnderAnInactiveParentDisablesBehaviours) {
    // The trace is shared by all users in the process, so it is emptied before this test writes to
    // it.
    testsupport::Trace().clear();
    auto* inactive = GameObject::Create("inactive");
    inactive->SetActive(false);
    auto* go = GameObject::Create("go");
    go->AddComponent<testsupport::TraceBehaviour>();
    // The object's own flag stays on, but its new parent makes it inactive in the hierarchy, and
    // that alone disables the behaviour, with no frame needed.
    go->GetTransform().SetParent(&inactive->GetTransform());
    EXPECT_EQ(testsupport::Trace().back(), "b.OnDisable");
}

TEST_F(ObjectsTest, LayersAndTags) {
    Layers::SetLayerName(8, "Raycast");
    EXPECT_EQ(Layers::NameToLayer("Raycast"), 8);
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::NameToLayer("nope"), -1);
    // Layer 0 gives 1 and layer 8 gives 256, so the mask is 257; the unknown name adds no bit.
    EXPECT_EQ(Layers::GetMask({"Default", "Raycast", "nope"}), (1u << 0) | (1u << 8));
    auto* go = GameObject::Create("tagged");
    go->SetTag("StoreArea");
    go->SetLayer(40);
    // 40 lies beyond the 32 bits of a layer mask, and the object keeps layer 0.
    EXPECT_EQ(go->Layer(), 0);
    EXPECT_EQ(GameObject::FindWithTag("StoreArea"), go);
}

}  // namespace
