// The player's furniture task: where a new piece may stand, and carrying the unpacked piece
// there, turning it and placing it through the HUD's buttons and the aim, as a player does.

#include "bot/player.h"

#include "bot/scene_reads.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "shop/shop.h"
#include "shop/shop_rows.h"
#include "state/section_data.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/gameplay.h"
#include "store/furniture/items_container.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <vector>

namespace bot {
namespace {

// A floor spot a new piece may take: its centre, the quarter turns to the right from the way an
// unpacked piece faces (-Z), the floor section it lies in (-1: the first floor) and the points
// walked through, after the middle of the store, to its front.
struct Spot {
    glm::vec2 centre;
    int quarterTurns;
    int section;
    std::vector<glm::vec2> way;
};

// The player stands this far in front of a spot's centre to aim at it.
constexpr float kFront = 2.0f;
// A placed piece closer than this to a spot's centre takes it.
constexpr float kTaken = 2.2f;
// The corridor along the sections' front edge, reached up the middle aisle.
constexpr glm::vec2 kAisle{0.2f, 10.6f}, kAisleBack{0.2f, 13.0f};

// The spots keep the ways to the counter, the computer, the bin, the sign and the deliveries
// clear, and leave the middle aisle open to the floor sections at the back: a row facing the
// entrance in front of the sections, the side walls beside the first pieces, then one spot in
// the middle of each bought section.
std::vector<Spot> MakeSpots() {
    std::vector<Spot> spots{
        {{-2.2f, 11.8f}, 0, -1, {{-1.2f, 7.5f}}},
        {{2.6f, 11.8f}, 0, -1, {{2.6f, 6.8f}}},
        {{-5.0f, 11.8f}, 0, -1, {{-5.0f, 6.8f}}},
        {{-6.4f, 7.0f}, 3, -1, {}},
        {{-6.4f, 9.6f}, 3, -1, {{-4.4f, 7.0f}}},
        {{6.4f, 8.0f}, 1, -1, {{2.6f, 6.8f}}},
        {{5.4f, 11.8f}, 0, -1, {{2.6f, 6.8f}, {5.0f, 7.0f}}},
    };
    const QV_Shop* shop = QV_Shop::Instance();
    const int sections = shop ? static_cast<int>(shop->sectionList.size()) : 0;
    for (int i = 0; i < sections; ++i) {
        const float x = -7.0f + 14.0f / static_cast<float>(sections) * (static_cast<float>(i) + 0.5f);
        spots.push_back({{x, 16.6f}, 0, i, {kAisle, kAisleBack, {x, kAisleBack.y}}});
    }
    return spots;
}

// The way the front of a piece turned that many quarters faces.
glm::vec2 FrontOf(int quarterTurns) {
    const float yaw = glm::radians(180.0f + 90.0f * static_cast<float>(quarterTurns));
    return {std::sin(yaw), std::cos(yaw)};
}

bool SectionBought(int index) {
    const QV_Shop* shop = QV_Shop::Instance();
    if (index < 0) return true;
    if (!shop || index >= static_cast<int>(shop->sectionList.size())) return false;
    const QV_SectionSlot* row = shop->sectionList[static_cast<std::size_t>(index)].Get();
    return row && row->sectionData && row->sectionData->isPurchased;
}

bool SpotFree(const Spot& spot) {
    if (!SectionBought(spot.section)) return false;
    const QV_Gameplay& store = *QV_Gameplay::Instance();
    const QV_ItemsContainer* carried =
        store.GameState() == GameStates::AdjustFurniture ? store.itemContainer.Get() : nullptr;
    for (const engine::Ref<QV_ItemsContainer>& piece : store.itemsContainers)
        if (piece && piece.Get() != carried &&
            glm::distance(Floor(piece->GetTransform().Position()), spot.centre) < kTaken)
            return false;
    return true;
}

}  // namespace

bool Player::HasFurnitureSpot() {
    for (const Spot& spot : MakeSpots())
        if (SpotFree(spot)) return true;
    return false;
}

bool Player::PlaceCarriedFurniture(std::string_view step) {
    QV_Gameplay& store = *QV_Gameplay::Instance();
    const QV_DeliveryBox* carton = CarriedCarton();
    if (!carton || !carton->IsFurnitureBox())
        return Fail(fmt::format("{}: no furniture carton in the hands", step));
    if (!Tap(step, "OpenBtn")) return false;
    if (!Await(
            step, "the carton did not turn into a piece",
            [&] { return store.GameState() == GameStates::AdjustFurniture && store.itemContainer; }, 2))
        return false;
    const engine::Ref<QV_ItemsContainer> piece = store.itemContainer;
    const std::string before = failure_;
    for (const Spot& spot : MakeSpots()) {
        if (!piece) break;
        if (!SpotFree(spot)) continue;
        const glm::vec2 stand = spot.centre + FrontOf(spot.quarterTurns) * kFront;
        std::vector<glm::vec2> path = RouteTo(spot.way.empty() ? stand : spot.way.front());
        for (std::size_t i = 1; i < spot.way.size(); ++i) path.push_back(spot.way[i]);
        if (!spot.way.empty()) path.push_back(stand);
        if (!Walk(step, path)) {
            failure_ = before;
            continue;
        }
        // Right turns until the piece faces the spot's way.
        const int wanted = 180 + 90 * spot.quarterTurns;
        for (int turn = 0; turn < 4 && piece; ++turn) {
            const int yaw = QV_Gameplay::ExactAngle(piece->GetTransform().LocalEulerAngles().y);
            if (((yaw - wanted) % 360 + 360) % 360 == 0) break;
            if (!Tap(step, "RotRightBtn")) return false;
        }
        if (!TurnTo(step, {spot.centre.x, 0, spot.centre.y})) {
            failure_ = before;
            continue;
        }
        // The preview's colour follows the physics steps; a customer walking through it turns it
        // red for a moment.
        StepFrames(3);
        const auto green = [&] { return piece && !piece->redZone && ButtonShown(store.uiElements.placeBtn); };
        if (!StepUntil(green, 4)) continue;
        if (!Tap(step, "PlaceBtn")) return false;
        if (Await(
                step, "the piece was not placed", [&] { return store.GameState() == GameStates::Free; }, 2)) {
            StepSeconds(0.5);
            return true;
        }
        return false;
    }
    return Fail(fmt::format("{}: no free spot took the piece", step));
}

}  // namespace bot
