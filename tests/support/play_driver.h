#pragma once
// Plays the real game headless through a player's input only: taps at the screen centre (where
// the dot aims) and on named buttons, look-pad drags to turn the view, the W key to walk,
// typed text into a focused field. The scene is read to decide what to do next (where a
// carton, a block, a customer or a button is, which objective is current); nothing here writes
// the game's state. Each helper names its step: when it gets stuck it adds a failure
// "<step>: <what did not happen>" and answers false, so a test stops with ASSERT_TRUE. The
// computer's fixture underneath puts the catalogue back after each test.

#include "shop/shop_fixture.h"
#include "store/objectives/game_objectives.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QV_Customer;
class QV_ShelfBlock;

namespace testsupport {

class PlayTest : public ShopTest {
protected:
    // [SECTION] Gestures

    /// Waits (at most `seconds`) for a shown, interactable button of that name (under an
    /// object named `under`, when given) that is on top at its centre, then taps it.
    bool Tap(std::string_view step, std::string_view name, std::string_view under = {}, double seconds = 5);
    /// Waits, as a player does, while an ad's notice or an ad covers the game (an interstitial
    /// after a sale, say); false when one stays up past 30 s.
    bool WaitOutAd(std::string_view step);
    /// Plays an input script given as text to its end (at most `seconds`); a line that fails
    /// fails the step with the script's message.
    bool Play(std::string_view step, const std::string& script, double seconds = 30);
    /// Drags the scroll list that holds `row` up by half its height, so the rows below come up.
    void DragList(const engine::GameObject& row);
    /// Drags the look pad until the view's centre points at `point` (within half a degree).
    bool TurnTo(std::string_view step, glm::vec3 point);
    /// Turns towards each floor point in turn (level) and holds W until the player stands
    /// within `within` metres of it.
    bool Walk(std::string_view step, const std::vector<glm::vec2>& path, float within = 0.25f);
    /// Taps the named input field, clears it with Backspace and types `text`, then Return.
    bool TypeInto(std::string_view step, std::string_view field, const std::string& text);
    /// Runs frames until `done` holds, at most `seconds`; else fails "<step>: <what>".
    bool Await(std::string_view step, std::string_view what, const std::function<bool()>& done,
               double seconds);
    /// Turns to the object's aim centre (its collider's, else its renderers') and fails unless
    /// the store then aims at it (`armed`).
    bool AimAt(std::string_view step, const engine::GameObject& target, const std::function<bool()>& armed);

    // [SECTION] Store tasks

    /// Walks up to the carton, aims at it and taps it; true once it is in the player's hands.
    bool CarryCarton(std::string_view step, QV_DeliveryBox& box);
    /// Opens the carried carton and places every product on free blocks of its kind, walking
    /// from block to block.
    bool StockCarriedCarton(std::string_view step);
    /// Walks to the bin, aims at it and throws the carried (empty) carton in.
    bool BinCarriedCarton(std::string_view step);
    /// Aims at a stocked block, opens its price, one cent down (free of energy), and Done.
    bool SetPriceOn(std::string_view step, const QV_ShelfBlock& block);
    /// Walks to the computer and taps it; true once its screen shows.
    bool OpenComputer(std::string_view step);
    /// With the computer's screen up: buys the licence of that index on the licences tab.
    bool BuyLicence(std::string_view step, int index);
    /// With the computer's screen up: one pack of the product into the cart on the products
    /// tab, then Buy, then the cross.
    bool OrderPack(std::string_view step, int itemID);
    /// Walks to the store's sign and taps it.
    bool TapSign(std::string_view step);
    /// Walks round the counter to its serving side, aims at it and taps it: the view moves over
    /// the counter.
    bool StepBehindCounter(std::string_view step);
    /// Behind the counter: waits for the head of the queue to lay its products out, scans them,
    /// takes the money and pays it in (the card's total on the keypad, or the change counted).
    bool ServeHead(std::string_view step, double seconds = 60);
    /// The checkout button: back to walking.
    bool LeaveCounter(std::string_view step);

    // [SECTION] Reading the store

    /// The carton in the player's hands, or null.
    static QV_DeliveryBox* CarriedCarton();
    /// A placed block of that storage kind that can take the product (empty, or holding it with
    /// room), or null.
    static QV_ShelfBlock* FreeBlockFor(int shelfType, int itemID);
    /// The first block holding products, or null.
    static QV_ShelfBlock* StockedBlock();
    /// The cartons lying in the store (not carried).
    static std::vector<QV_DeliveryBox*> LyingCartons();
    /// Whether the objective chain stands at an objective of that type.
    static bool AtObjective(ObjectiveType type);

    /// The walk from wherever the player stands to a floor point in the open middle of the
    /// store, then on to `to`: the legs that keep clear of the counter and the service corner.
    std::vector<glm::vec2> RouteTo(glm::vec2 to) const;
};

}  // namespace testsupport
