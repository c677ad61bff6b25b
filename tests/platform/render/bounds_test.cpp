/*
 * Checks the axis-aligned boxes reported for meshes, renderers, object trees and registered
 * templates, along with the primitive geometry beneath them. The tests build up in layers: bare
 * primitives, one renderer under position, turn and scale, a tree of renderers joined into one
 * box, then a template measured without being brought to life. Expected boxes are worked out by
 * hand and compared within a small tolerance, since turned shapes go through float trigonometry.
 */
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer_bounds.h"
#include "support/engine_fixture.h"

#include <glm/gtc/epsilon.hpp>

#include <cmath>

using namespace engine;

namespace {

// Each axis is compared on its own and must differ by less than eps. Both vectors are printed
// because a failed glm::all says only "false".
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps)))
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

class BoundsTest : public testsupport::EngineTest {};

TEST_F(BoundsTest, PrimitivesHaveTheirUnitSizesAndOutwardClockwiseFaces) {
    struct Case {
        PrimitiveMesh primitive;
        glm::vec3 size;
    };
    const Case cases[] = {{PrimitiveMesh::Cube, {1, 1, 1}},     {PrimitiveMesh::Sphere, {1, 1, 1}},
                          {PrimitiveMesh::Cylinder, {1, 2, 1}}, {PrimitiveMesh::Capsule, {1, 2, 1}},
                          {PrimitiveMesh::Plane, {10, 0, 10}},  {PrimitiveMesh::Quad, {1, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(PrimitiveName(c.primitive)));
        const auto mesh = Mesh::Primitive(c.primitive);
        ExpectNear(mesh->LocalBounds().center, glm::vec3(0));
        ExpectNear(mesh->LocalBounds().Size(), c.size);
        const MeshGeometry& g = mesh->Geometry();
        ASSERT_EQ(g.normals.size(), g.positions.size());
        ASSERT_EQ(g.indices.size() % 3, 0u);
        ASSERT_FALSE(g.indices.empty());
        int inward = 0;
        for (std::size_t i = 0; i < g.indices.size(); i += 3) {
            // Asserted before the indices are used, so a bad one ends the test instead of reading
            // past the positions.
            ASSERT_LT(std::max({g.indices[i], g.indices[i + 1], g.indices[i + 2]}), g.positions.size());
            const glm::vec3 a = g.positions[g.indices[i]], b = g.positions[g.indices[i + 1]],
                            p = g.positions[g.indices[i + 2]];
            // The sum is enough, without dividing or normalizing, because only the sign of the dot
            // product below matters.
            const glm::vec3 normal =
                g.normals[g.indices[i]] + g.normals[g.indices[i + 1]] + g.normals[g.indices[i + 2]];
            // Counts triangles whose winding disagrees with their normals; a triangle with no area
            // gives 0 and counts too. For corners (-0.5, -0.5, 0), (-0.5, 0.5, 0), (0.5, -0.5, 0)
            // the cross product is (0, 0, -1), which agrees with a normal along -Z.
            inward += glm::dot(glm::cross(b - a, p - a), normal) <= 0;
        }
        EXPECT_EQ(inward, 0);
    }
    EXPECT_LT(Mesh::Primitive(PrimitiveMesh::Quad)->Geometry().normals.front().z, 0) << "the quad faces -Z";
}

TEST_F(BoundsTest, WorldBoundsOfTurnedAndScaledCubes) {
    const float root2 = std::sqrt(2.0f);
    struct Case {
        glm::vec3 position, euler, scale, center, size;
    };
    // A turned box needs a larger upright box around it. A unit cube turned 45 degrees covers cos
    // 45 + sin 45 = root2 on both turned axes, and the 1 by 3 box covers (1 + 3) / root2 = 2 *
    // root2, about 2.83. The 90 degree turn moves the length of 2 from X to Z.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}},
        {{3, 1, 0}, {0, 90, 0}, {2, 1, 1}, {3, 1, 0}, {1, 1, 2}},
        {{0, 0, 0}, {0, 45, 0}, {1, 1, 1}, {0, 0, 0}, {root2, 1, root2}},
        {{0, 2, 0}, {0, 0, 45}, {1, 3, 1}, {0, 2, 0}, {2 * root2, 2 * root2, 1}},
    };
    for (const Case& c : cases) {
        auto* go = GameObject::Create("cube");
        go->GetTransform().SetPosition(c.position);
        go->GetTransform().SetEulerAngles(c.euler);
        go->GetTransform().SetLocalScale(c.scale);
        const Bounds b = go->AddComponent<MeshRenderer>(PrimitiveMesh::Cube)->Bounds();
        ExpectNear(b.center, c.center);
        ExpectNear(b.Size(), c.size);
    }
}

TEST_F(BoundsTest, ObjectBoundsJoinTheEnabledRenderersOfItsTree) {
    auto* root = GameObject::Create("shelf");
    root->GetTransform().SetPosition({10, 0, 0});
    auto* left = GameObject::Create("left", &root->GetTransform());
    left->GetTransform().SetLocalPosition({-1, 0.5f, 0});
    left->AddComponent<MeshRenderer>(PrimitiveMesh::Cube);
    // Hangs under left, not root, so its world X is 10 - 1 + 2 = 11 and it also inherits the 0.5
    // in height. This makes the search go deeper than direct children.
    auto* right = GameObject::Create("right", &left->GetTransform());
    right->GetTransform().SetLocalPosition({2, 0, 0});
    auto* rightRenderer = right->AddComponent<MeshRenderer>(PrimitiveMesh::Sphere);

    auto b = RendererBounds::OfObject(*root);
    ASSERT_TRUE(b);
    // The cube spans 8.5 to 9.5 on X and the sphere 10.5 to 11.5; both stand from 0 to 1 in
    // height.
    ExpectNear(b->Min(), {8.5f, 0, -0.5f});
    ExpectNear(b->Max(), {11.5f, 1, 0.5f});

    rightRenderer->SetEnabled(false);
    // With the sphere's renderer off, only the cube is left, so the far edge falls back from 11.5
    // to 9.5.
    ExpectNear(RendererBounds::OfObject(*root)->Max(), {9.5f, 1, 0.5f});
    // With no renderer the result is empty, not a zero-sized box at the origin that a caller could
    // take for a real one.
    EXPECT_FALSE(RendererBounds::OfObject(*GameObject::Create("empty")));
}

// Kept outside the component so that the count can still be read once the template's objects are
// gone.
int gAwakes = 0;
class AwakeCounter : public Behaviour {
protected:
    void Awake() override { ++gAwakes; }
};

TEST_F(BoundsTest, TemplateBoundsWakeNothingAndLeaveNothing) {
    gAwakes = 0;
    Templates::Register("Crate", [] {
        auto* root = GameObject::Create("Crate");
        root->AddComponent<AwakeCounter>();
        auto* body = GameObject::Create("Body", &root->GetTransform());
        body->GetTransform().SetLocalPosition({0, 0.5f, 0});
        // The uneven scale makes the size prove that child transforms are applied: the unit cube
        // must come out 2 long on Z.
        body->GetTransform().SetLocalScale({1, 1, 2});
        body->AddComponent<MeshRenderer>(PrimitiveMesh::Cube);
        body->AddComponent<AwakeCounter>();
        return root;
    });

    const auto b = RendererBounds::OfTemplate("Crate", {5, 0, 0});
    ASSERT_TRUE(b);
    // The requested position 5 on X joins the body's own 0.5 in height.
    ExpectNear(b->center, {5, 0.5f, 0});
    ExpectNear(b->Size(), {1, 1, 2});
    EXPECT_EQ(FindObjectOfType<AwakeCounter>(), nullptr) << "not findable even before the frame ends";
    StepFrames(1);
    EXPECT_EQ(gAwakes, 0);
    // Nothing else is created in this test before this point, so any object found here would be
    // left over from the measuring.
    EXPECT_TRUE(Ctx().objects.empty());

    EXPECT_FALSE(RendererBounds::OfTemplate("NoSuchTemplate"));
    EXPECT_TRUE(LogContains("NoSuchTemplate"));

    // A real instantiation of the same template does wake.
    Instantiate("Crate");
    // One wake for the counter on the root and one for the counter on the body.
    EXPECT_EQ(gAwakes, 2);
}

TEST_F(BoundsTest, BoxOperations) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    // Only the side towards the point moves: X grows from -1..1 to -1..3, while Y and Z keep their
    // range.
    b.Encapsulate(glm::vec3(3, 0, 0));
    ExpectNear(b.Min(), {-1, -1, -1});
    ExpectNear(b.Max(), {3, 1, 1});
    EXPECT_TRUE(b.Contains({3, 1, 1}));
    EXPECT_FALSE(b.Contains({3.01f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds({4, 0, 0}, {2, 2, 2}))) << "touching counts";
    // This box starts at 4.1 - 1 = 3.1, just past the edge at 3; the one before it starts exactly
    // at 3.
    EXPECT_FALSE(b.Intersects(Bounds({4.1f, 0, 0}, {2, 2, 2})));
}

}  // namespace
