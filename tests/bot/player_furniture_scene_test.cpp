// The bot's furniture task through a player's input: a furniture carton carried, opened, and its
// piece walked to the first free spot, turned to face the room and placed on a green preview; a
// spot where the preview stays red (a carton lies there) is left for the next one.

#include "support/play_driver.h"

#include "platform/core/engine.h"
#include "state/save_data.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/gameplay.h"
#include "store/furniture/items_container.h"

#include <glm/geometric.hpp>

namespace {

constexpr int kSmallShelf = 84;
constexpr int kCereal = 1;

class PlayerFurnitureTest : public testsupport::PlayTest {};

TEST_F(PlayerFurnitureTest, PiecesGoToTheFirstSpotsWhosePreviewTurnsGreen) {
    OwningFirstLicense();
    StartShop(0);
    QV_Gameplay& store = *QV_Gameplay::Instance();
    // Cartons on the three spots in front of the floor sections: their previews stay red.
    for (const glm::vec2 spot : {glm::vec2(-2.2f, 11.8f), glm::vec2(2.6f, 11.8f), glm::vec2(-5.0f, 11.8f)})
        ASSERT_NE(DropCarton(kCereal, {spot.x, 0.3f, spot.y}), nullptr);
    StepSeconds(1);
    // Beside the first pieces along the left wall, turned to face the room.
    const glm::vec2 expected[] = {{-6.4f, 7.0f}, {-6.4f, 9.6f}};
    for (const glm::vec2 spot : expected) {
        SCOPED_TRACE(testing::Message() << "spot " << spot.x << ", " << spot.y);
        const std::size_t before = SaveData::Instance().containerData.size();
        QV_DeliveryBox* box = DropCarton(kSmallShelf, {-1.5f, 0.3f, 2.5f});
        ASSERT_NE(box, nullptr);
        StepSeconds(1);
        ASSERT_TRUE(CarryCarton("carry the piece", *box));
        ASSERT_TRUE(Checked(Driver().PlaceCarriedFurniture("place the piece")));
        EXPECT_EQ(store.GameState(), GameStates::Free);
        ASSERT_EQ(SaveData::Instance().containerData.size(), before + 1);
        const ItemContainerData& record = SaveData::Instance().containerData.back();
        EXPECT_NEAR(glm::distance(glm::vec2(record._Position.x, record._Position.z), spot), 0, 0.1f);
        EXPECT_NEAR(record._Rotation.y, 90, 0.5f) << "facing the room";
    }
    EXPECT_TRUE(bot::Player::HasFurnitureSpot());
}

}  // namespace
