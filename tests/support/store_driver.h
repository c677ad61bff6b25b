#pragma once
// Drives the store scene headless: loads "Gameplay", puts the player in front of a named object
// and aims the view at it, taps the aimed object, a screen point or a button, reads texts.

#include "support/game_fixture.h"

#include "bot/player.h"

#include "state/catalogue.h"
#include "state/save_data.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class QV_DeliveryBox;
class QV_Gameplay;
class QV_ItemsContainer;

namespace testsupport {

class StoreTest : public GameTest {
protected:
    /// The store shows its first-run panels (language, name, profile, what's new) only when set
    /// before it loads.
    bool playFirstRun = false;
    /// Loads the store scene now; its objects have had Awake, not Start. Null when it failed.
    QV_Gameplay* LoadStore();
    /// Loads the store scene and runs its first frames, so the world is rebuilt from the save.
    QV_Gameplay* StartStore();
    /// A carton of that product (or furniture piece) lying at `position`, made as a delivery
    /// makes one: laid out and filled for the pack, shown, and its record created.
    QV_DeliveryBox* DropCarton(int itemID, glm::vec3 position, bool open = false);
    /// Aims at the carton from 1.6 m, taps it and runs frames until it is in the player's hands
    /// (at most 2 s); returns whether it got there.
    bool PickUpCarton(QV_DeliveryBox& box);
    /// Aims at a furniture piece's body and holds a press on it for 2.1 s (the objectives must
    /// be far enough on for furniture to move), then lifts the finger.
    void PickUpPiece(const QV_ItemsContainer& piece);
    /// The placed furniture piece of that kind (the first one), or null.
    static QV_ItemsContainer* Piece(int shelfType);
    /// Stands the player `distance` metres in front of the named object and aims the view at
    /// its centre, then runs one frame so the aim step sees it.
    void AimAt(std::string_view objectName, float distance = 2.0f);
    /// The same for an object found otherwise (one block of one piece, say). With `from` the
    /// player stands on that side of it instead (a world direction from the object).
    void AimAtObject(const engine::GameObject& target, float distance = 2.0f,
                     std::optional<glm::vec3> from = std::nullopt);
    /// Stands the player at `stand` (on the floor) and aims the view at a world point, then
    /// runs one frame.
    void AimAtPoint(glm::vec3 point, glm::vec3 stand);
    /// Aims the view at open floor nearby (nothing to select).
    void AimAtNothing();
    /// A tap at the centre of the screen, where the aim is; runs a frame.
    void TapAim();
    /// A tap at a screen point; runs a frame.
    void TapPoint(glm::vec2 screenPoint);
    /// A tap on a HUD element's centre, once the panels' entrances have shown it; runs a frame.
    void TapButton(const engine::Button& button);
    /// Runs frames (at most 4 s) while a shown panel's entrance is still popping its items in,
    /// as a player waits for a button to appear before tapping it.
    void WaitForEntrances();
    /// A tap on the shown button of that name (under the object named `under`, when given);
    /// fails the test when there is none.
    void TapButton(std::string_view name, std::string_view under = {});
    /// Whole cents of a shown amount ("$3.35", "9.65").
    static long Cents(std::string text);
    /// The value on a note or coin button's label ("$20" or "25¢"), in cents.
    static long ButtonValue(std::string_view buttonName);
    /// Counts `cents` of change onto the tray with the note and coin buttons, largest first.
    void CountChange(long cents);
    /// Puts a finger down at a screen point (the centre by default) and runs a frame.
    void Press(std::optional<glm::vec2> screenPoint = std::nullopt);
    /// Keeps it down for `seconds` of real time.
    void Hold(double seconds);
    /// Lifts it and runs a frame.
    void Release();
    /// The save record as it is stored now (parsed from the stored settings), not as it is in
    /// memory: what a restart would load.
    static SaveData StoredSave();
    static engine::GameObject* Object(std::string_view name);
    /// A saved furniture record: a piece of that kind at a floor position, turned `yaw` degrees,
    /// with one slot per block.
    static ItemContainerData FurnitureRecord(int id, ShelfType type, glm::vec3 position, float yaw,
                                             std::vector<ContainerSlot> slots);
    /// The text of the named HUD object's Text, or "" when there is none.
    static std::string TextOf(std::string_view name);

    /// The bot's player on this test's frames and log: the gestures above are its own.
    bot::Player& Driver();
    /// Turns the player's failure, when `ok` is false, into a test failure; returns `ok`.
    bool Checked(bool ok);

private:
    glm::vec2 pressPoint_{0};
    std::optional<bot::Player> driver_;
};

}  // namespace testsupport
