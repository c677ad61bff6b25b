// The navigation mesh in small scenes: corner paths around obstacles and through gaps, their
// status, and rebuilds at the end of the frame in which marked colliders changed.

#include "platform/navigation/nav_mesh.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/navigation/navigation_rebuild.h"
#include "platform/physics/box_collider.h"
#include "support/engine_fixture.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

using namespace engine;

namespace {

float Horizontal(glm::vec3 a, glm::vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

std::string Describe(const NavMeshPath& path) {
    std::string text = path.status == NavMeshPathStatus::Complete  ? "complete:"
                       : path.status == NavMeshPathStatus::Partial ? "partial:"
                                                                   : "invalid:";
    for (glm::vec3 c : path.corners) text += " (" + std::to_string(c.x) + ", " + std::to_string(c.z) + ")";
    return text;
}

class NavMeshTest : public testsupport::EngineTest {
protected:
    // A box collider of `size` centred at `center`.
    static GameObject* Block(const char* name, glm::vec3 center, glm::vec3 size) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(center);
        object->GetTransform().SetLocalScale(size);
        object->AddComponent<BoxCollider>();
        return object;
    }
    // Walkable ground whose top lies at y = 0, from (x0, z0) to (x1, z1).
    static GameObject* Ground(float x0, float z0, float x1, float z1) {
        GameObject* ground =
            Block("Ground", {(x0 + x1) / 2, -0.05f, (z0 + z1) / 2}, {x1 - x0, 0.1f, z1 - z0});
        ground->AddComponent<NavMeshSurface>();
        return ground;
    }
    // An obstacle standing on the ground, 2 m tall, from (x0, z0) to (x1, z1).
    static GameObject* Wall(float x0, float z0, float x1, float z1) {
        GameObject* wall = Block("Wall", {(x0 + x1) / 2, 1, (z0 + z1) / 2}, {x1 - x0, 2, z1 - z0});
        wall->AddComponent<NavMeshObstacle>();
        return wall;
    }
    static NavMeshPath Path(glm::vec3 from, glm::vec3 to) {
        NavMeshPath path;
        NavMesh::CalculatePath(from, to, path);
        return path;
    }
};

// Ground of 10 x 10 m with a wall across z = 0 from the left edge to x = 3: the way from the
// south to the north goes through the 2 m gap at the right.
TEST_F(NavMeshTest, PathGoesAroundAWallThroughTheGapWithCornersThere) {
    Ground(-5, -5, 5, 5);
    Wall(-5, -0.1f, 3, 0.1f);
    const glm::vec3 from{0, 0, -3}, to{0, 0, 3};

    const NavMeshPath path = Path(from, to);
    SCOPED_TRACE(Describe(path));
    ASSERT_EQ(path.status, NavMeshPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(Horizontal(path.corners.front(), from), 0.05f);
    EXPECT_LT(Horizontal(path.corners.back(), to), NavMesh::kArrivalDistance);
    // Each turn is at the wall's end; the way keeps the walker's radius off the wall, within the
    // mesh's precision of a cell.
    for (std::size_t i = 1; i + 1 < path.corners.size(); ++i) {
        const glm::vec3 c = path.corners[i];
        EXPECT_GT(c.x, 3.0f);
        EXPECT_LT(c.x, 3.5f);
        EXPECT_LT(std::abs(c.z), 0.6f);
    }
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        for (float t = 0; t <= 1; t += 0.01f) {
            const glm::vec3 p = glm::mix(path.corners[i - 1], path.corners[i], t);
            const float dx = std::max({-5.0f - p.x, p.x - 3.0f, 0.0f}),
                        dz = std::max(std::abs(p.z) - 0.1f, 0.0f);
            EXPECT_GT(std::hypot(dx, dz), NavMesh::kWalkerRadius - 0.1f) << "segment " << i << " at " << t;
        }
    }
}

TEST_F(NavMeshTest, UnreachableTargetsGivePartialPathsToTheNearestReachablePoint) {
    Ground(-5, -5, 5, 5);
    // A closed pen of 2 x 2 m around (3, 3).
    Wall(2, 2, 4, 2.2f);
    Wall(2, 3.8f, 4, 4);
    Wall(2, 2, 2.2f, 4);
    Wall(3.8f, 2, 4, 4);
    Wall(-3, -3, -1, -1);
    struct Case {
        const char* label;
        glm::vec3 to;
        float nearest;  // the horizontal distance from the target to the nearest reachable point
    };
    const Case cases[] = {
        {"inside the pen", {3, 0, 3}, 1.3f},
        {"off the ground", {9, 0, 0}, 4.4f},
        {"inside an obstacle", {-2, 0, -2}, 1.3f},
        {"high above the ground", {0, 5, 0}, 0},
    };
    const glm::vec3 from{-4, 0, 4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const NavMeshPath path = Path(from, c.to);
        SCOPED_TRACE(Describe(path));
        EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
        ASSERT_FALSE(path.corners.empty());
        EXPECT_LT(Horizontal(path.corners.front(), from), 0.05f);
        // The end is on reachable ground, as near the target as the walker gets.
        const glm::vec3 end = path.corners.back();
        EXPECT_TRUE(NavMesh::SamplePosition(end, 0.1f).has_value());
        EXPECT_NEAR(Horizontal(end, c.to), c.nearest, 0.15f);
        EXPECT_EQ(Path(from, end).status, NavMeshPathStatus::Complete);
    }
}

TEST_F(NavMeshTest, AStartOffTheMeshGivesNoPath) {
    Ground(-5, -5, 5, 5);
    Wall(-2, -2, 2, 2);
    for (glm::vec3 from : {glm::vec3{8, 0, 0}, glm::vec3{0, 0, 0}, glm::vec3{0, 4, -4}}) {
        SCOPED_TRACE(from.x + from.y);
        NavMeshPath path;
        path.corners.push_back({1, 1, 1});
        EXPECT_FALSE(NavMesh::CalculatePath(from, {-4, 0, -4}, path)) << Describe(path);
        EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
        EXPECT_TRUE(path.corners.empty());
    }
}

TEST_F(NavMeshTest, GapsNarrowerThanTheWalkerAreClosed) {
    struct Case {
        float gap;
        bool open;
    };
    for (const Case c : {Case{0.4f, false}, Case{0.55f, false}, Case{0.8f, true}, Case{1.2f, true}}) {
        SCOPED_TRACE(c.gap);
        Ground(-5, -5, 5, 5);
        GameObject* left = Wall(-5, -0.1f, -c.gap / 2, 0.1f);
        GameObject* right = Wall(c.gap / 2, -0.1f, 5, 0.1f);
        NavMesh::Rebuild();
        EXPECT_EQ(Path({0, 0, -3}, {0, 0, 3}).status,
                  c.open ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial);
        Destroy(left);
        Destroy(right);
        Destroy(GameObject::Find("Ground"));
        StepFrames(1);
    }
}

// A wall across the ground with a door in its only gap: the north is out of reach until the
// door goes, and each way of removing it rebuilds the mesh once, at the end of that frame.
TEST_F(NavMeshTest, ChangedObstaclesRebuildOnceAtTheEndOfTheFrame) {
    struct Case {
        const char* label;
        std::function<void(GameObject&)> open;
        std::function<void(GameObject&)> close;
    };
    const Case cases[] = {
        {"moved",
         [](GameObject& d) {
             d.GetTransform().SetPosition({-3, 1, -3});
         },
         [](GameObject& d) {
             d.GetTransform().SetPosition({3.5f, 1, 0});
         }},
        {"hidden", [](GameObject& d) { d.SetActive(false); }, [](GameObject& d) { d.SetActive(true); }},
        {"made a trigger", [](GameObject& d) { d.GetComponent<BoxCollider>()->isTrigger = true; },
         [](GameObject& d) { d.GetComponent<BoxCollider>()->isTrigger = false; }},
        {"collider disabled", [](GameObject& d) { d.GetComponent<BoxCollider>()->SetEnabled(false); },
         [](GameObject& d) { d.GetComponent<BoxCollider>()->SetEnabled(true); }},
    };
    Ground(-5, -5, 5, 5);
    Wall(-5, -0.1f, 3, 0.1f);
    GameObject* door = Wall(3, -0.2f, 5, 0.2f);
    const glm::vec3 from{0, 0, -3}, to{0, 0, 3};
    ASSERT_EQ(Path(from, to).status, NavMeshPathStatus::Partial);
    StepFrames(1);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int builds = NavMesh::BuildCount();
        c.open(*door);
        EXPECT_EQ(Path(from, to).status, NavMeshPathStatus::Partial) << "the old mesh until the frame ends";
        StepFrames(1);
        EXPECT_EQ(NavMesh::BuildCount(), builds + 1);
        EXPECT_EQ(Path(from, to).status, NavMeshPathStatus::Complete);
        StepFrames(2);
        EXPECT_EQ(NavMesh::BuildCount(), builds + 1) << "nothing changed since";

        c.close(*door);
        StepFrames(1);
        EXPECT_EQ(NavMesh::BuildCount(), builds + 2);
        EXPECT_EQ(Path(from, to).status, NavMeshPathStatus::Partial);
    }

    // Several changes in one frame: one rebuild.
    const int builds = NavMesh::BuildCount();
    door->GetTransform().SetPosition({-3, 1, -3});
    GameObject::Find("Wall")->SetActive(false);
    StepFrames(1);
    EXPECT_EQ(NavMesh::BuildCount(), builds + 1);
    EXPECT_EQ(Path({4, 0, -3}, {4, 0, 3}).status, NavMeshPathStatus::Complete);
}

TEST_F(NavMeshTest, AWalkableSurfaceShownJoinsTheGround) {
    Ground(-5, -5, 5, -0.5f);
    Ground(-5, 0.5f, 5, 5);
    GameObject* bridge = Ground(-1, -1, 1, 1);
    bridge->SetActive(false);
    const glm::vec3 from{0, 0, -3}, to{0, 0, 3};
    ASSERT_EQ(Path(from, to).status, NavMeshPathStatus::Partial);

    bridge->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(Path(from, to).status, NavMeshPathStatus::Complete);
}

TEST_F(NavMeshTest, FurnitureMovedRequestsARebuildAtTheEndOfTheFrame) {
    Ground(-5, -5, 5, 5);
    NavMesh::Rebuild();
    StepFrames(1);
    const int builds = NavMesh::BuildCount(), requests = NavigationRebuild::RequestCount();

    NavigationRebuild::FurnitureMoved();
    NavigationRebuild::FurnitureMoved();
    EXPECT_EQ(NavigationRebuild::RequestCount(), requests + 2);
    EXPECT_EQ(NavMesh::BuildCount(), builds);
    StepFrames(1);
    EXPECT_EQ(NavMesh::BuildCount(), builds + 1);
    StepFrames(1);
    EXPECT_EQ(NavMesh::BuildCount(), builds + 1);
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestPointOnTheMesh) {
    Ground(-5, -5, 5, 5);
    Wall(-1, -1, 1, 1);
    const std::optional<glm::vec3> onGround = NavMesh::SamplePosition({3, 0.5f, 3}, 1);
    ASSERT_TRUE(onGround.has_value());
    EXPECT_LT(Horizontal(*onGround, {3, 0, 3}), 0.05f);
    EXPECT_NEAR(onGround->y, 0, 0.1f);

    const std::optional<glm::vec3> byWall = NavMesh::SamplePosition({0.5f, 0, 0}, 1);
    ASSERT_TRUE(byWall.has_value());
    EXPECT_NEAR(byWall->x, 1 + NavMesh::kWalkerRadius, 0.12f);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 0.5f).has_value());
}

}  // namespace
