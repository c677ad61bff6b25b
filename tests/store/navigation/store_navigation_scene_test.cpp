// The navigation mesh of the real store: customers' corner paths join the spawn points on the
// pavement with every place a customer goes, and the walk past the store stays outside.

#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh.h"
#include "store/controller/gameplay.h"
#include "store/furniture/items_container.h"
#include "support/store_driver.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::NavMesh;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;

struct Place {
    std::string name;
    glm::vec3 position;
};

// Writes x and z only, the floor plan, which is enough to see in a failure message where a path
// went.
std::string Describe(const NavMeshPath& path) {
    std::string text;
    for (glm::vec3 c : path.corners) text += " (" + std::to_string(c.x) + ", " + std::to_string(c.z) + ")";
    return text;
}

class StoreNavigationTest : public testsupport::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        gameplay = StartStore();
        ASSERT_NE(gameplay, nullptr);
    }
    // Reports a missing point by name but still returns a place, at the origin, so the test can go
    // on and name further missing points. A fatal assertion isn't possible here, because the
    // function returns a value.
    static Place At(std::string name, const engine::Ref<engine::Transform>& point) {
        EXPECT_TRUE(point.Get()) << name;
        return {std::move(name), point.Get() ? point.Get()->Position() : glm::vec3(0)};
    }
    QV_Gameplay* gameplay = nullptr;
};

TEST_F(StoreNavigationTest, CompletePathsJoinTheSpawnPointsWithEveryCustomerPlace) {
    const Place spawns[] = {At("left spawn", gameplay->leftSpawnPoint),
                            At("right spawn", gameplay->rightSpawnPoint)};
    std::vector<Place> places = {At("objective spawn", gameplay->objectiveSpawnPoint),
                                 At("final point", gameplay->finalPoint)};
    for (std::size_t i = 0; i < gameplay->checkoutPoints.size(); ++i)
        places.push_back(At("queue spot " + std::to_string(i), gameplay->checkoutPoints[i]));
    int standingPoints = 0;
    for (const auto& ref : gameplay->itemsContainers) {
        const QV_ItemsContainer* piece = ref.Get();
        // An entry may no longer refer to a piece; such entries are passed over.
        if (!piece) continue;
        // i restarts for each piece, while standingPoints counts on across all of them.
        for (std::size_t i = 0; i < piece->customerPoints.size(); ++i, ++standingPoints)
            places.push_back(
                At(piece->GetGameObject().Name() + " point " + std::to_string(i), piece->customerPoints[i]));
    }
    EXPECT_EQ(gameplay->checkoutPoints.size(), 4u);
    EXPECT_GE(standingPoints, 2) << "the default furniture has standing points";

    for (const Place& spawn : spawns) {
        for (const Place& place : places) {
            SCOPED_TRACE(spawn.name + " and " + place.name);
            // Both directions are tried, since customers arrive from a spawn point and leave
            // towards one.
            for (const auto& [from, to] :
                 {std::pair{spawn.position, place.position}, std::pair{place.position, spawn.position}}) {
                NavMeshPath path;
                EXPECT_TRUE(NavMesh::CalculatePath(from, to, path)) << Describe(path);
                // Finding a path isn't enough; it also has to reach the far end.
                EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
            }
        }
    }
}

TEST_F(StoreNavigationTest, TheWalkFromOneSpawnPointToTheOtherStaysOnThePavement) {
    const glm::vec3 left = gameplay->leftSpawnPoint.Get()->Position();
    const glm::vec3 right = gameplay->rightSpawnPoint.Get()->Position();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(left, right, path)) << Describe(path);
    SCOPED_TRACE(Describe(path));
    // The pavement lies at negative z, so a corner at zero or above would mean a short cut through
    // the store.
    for (glm::vec3 corner : path.corners) EXPECT_LT(corner.z, 0);
    // Measured in the floor plan, so a height difference between the mesh and the spawn point
    // doesn't count.
    EXPECT_LT(std::hypot(path.corners.back().x - right.x, path.corners.back().z - right.z),
              NavMesh::kArrivalDistance);
}

}  // namespace
