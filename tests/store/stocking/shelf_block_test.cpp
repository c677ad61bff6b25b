/*
 * Lays out item points on a block that has been moved and turned, then compares them in the
 * block's own axes. SetPoints measures the product's mesh, works out how many fit across, and
 * fills itemPoints row by row as children of the block. The tests cover the row positions, the
 * order inside a row, a product too wide to fit and a missing mesh.
 */
#include "store/stocking/shelf_block.h"
#include "content/store_models.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "store/aim/item.h"
#include "support/engine_fixture.h"

#include <vector>

namespace {

class ShelfBlockLayoutTest : public testsupport::EngineTest {
protected:
    // A block at (1, 0.5, 2) turned a quarter to the right: its forward is +X, its right -Z.
    QV_ShelfBlock* MakeBlock(int rows) {
        engine::GameObject* object = engine::GameObject::Create("Block");
        object->GetTransform().SetPosition({1, 0.5f, 2});
        object->GetTransform().SetLocalEulerAngles({0, 90, 0});
        auto* block = object->AddComponent<QV_ShelfBlock>();
        block->rowCount = rows;
        return block;
    }
    engine::MeshRenderer* Product(float width) {
        auto* renderer = engine::GameObject::Create("Product")->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(content::SizedMesh(engine::PrimitiveMesh::Cube, {width, 0.2f, width}));
        return renderer;
    }
    // Each point as (along forward, along right) from the block's origin.
    static std::vector<glm::vec2> Offsets(const QV_ShelfBlock& block) {
        // Projecting on the block's own axes keeps the expected numbers independent of where the
        // block stands and how it is turned.
        std::vector<glm::vec2> offsets;
        const engine::Transform& t = block.GetTransform();
        for (const auto& point : block.itemPoints) {
            const glm::vec3 d = point->Position() - t.Position();
            offsets.push_back({glm::dot(d, t.Forward()), glm::dot(d, t.Right())});
        }
        return offsets;
    }
};

TEST_F(ShelfBlockLayoutTest, RowsLieAlongForwardAndFillRightToLeft) {
    // A single row lies at -0.15, where the first of two would be, and not in the middle; a third
    // row adds one at 0. In the last case a width of 0.39 measures about 0.4, so three fit and the
    // first starts at 0.7 - 0.2 = 0.5.
    struct Case {
        int rows;
        float width;
        std::vector<float> forward;  // one per row
        std::vector<float> right;    // one row's points
    };
    // The product is measured turned by a degree on each axis, so a 0.3 wide one measures a
    // little wider; 0.29 keeps four a row.
    for (const Case& c : {Case{2, 0.29f, {-0.15f, 0.15f}, {0.525f, 0.175f, -0.175f, -0.525f}},
                          Case{3, 0.29f, {-0.15f, 0, 0.15f}, {0.525f, 0.175f, -0.175f, -0.525f}},
                          Case{1, 0.29f, {-0.15f}, {0.525f, 0.175f, -0.175f, -0.525f}},
                          Case{2, 0.39f, {-0.15f, 0.15f}, {0.5f, 0.5f - 1.4f / 3, 0.5f - 2.8f / 3}}}) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, width " << c.width);
        QV_ShelfBlock* block = MakeBlock(c.rows);
        block->SetPoints(Product(c.width), 0);
        const std::vector<glm::vec2> offsets = Offsets(*block);
        ASSERT_EQ(offsets.size(), c.forward.size() * c.right.size());
        for (std::size_t r = 0; r < c.forward.size(); ++r)
            for (std::size_t i = 0; i < c.right.size(); ++i) {
                // Points are stored a whole row at a time: with four a row, point 2 of row 1 has
                // index 1 * 4 + 2 = 6.
                const glm::vec2 o = offsets[r * c.right.size() + i];
                EXPECT_NEAR(o.x, c.forward[r], 1e-4f);
                // Looser than the forward check because an odd row's start depends on the measured
                // width, which the small turn makes inexact.
                EXPECT_NEAR(o.y, c.right[i], 2e-3f);
            }
        for (const auto& point : block->itemPoints) EXPECT_EQ(point->Parent(), &block->GetTransform());
        // The next case puts its block in the same place, so this one goes first.
        engine::Destroy(&block->GetGameObject());
        StepFrames(1);
    }
}

TEST_F(ShelfBlockLayoutTest, AProductWiderThanTheRowOrWithoutAMeshLeavesNoPoints) {
    QV_ShelfBlock* block = MakeBlock(2);
    // 1.5 is wider than the 1.4 row, so the count per row is 0 and the block can take nothing.
    block->SetPoints(Product(1.5f), 0);
    EXPECT_TRUE(block->itemPoints.empty());
    EXPECT_FALSE(block->CanAddItem());
    block->SetPoints(Product(0.29f), 0);
    ASSERT_EQ(block->itemPoints.size(), 8u);
    block->SetPoints(nullptr, 0);
    EXPECT_EQ(block->itemPoints.size(), 8u) << "no mesh: nothing changes";
}

}  // namespace
