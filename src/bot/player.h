#pragma once
// Plays the real game headless through a player's input only: taps at the screen centre (where
// the dot aims) and on named buttons, look-pad drags to turn the view, the W key to walk,
// typed text into a focused field. The scene is read to decide what to do next (where a
// carton, a block, a customer or a button is, which objective is current); nothing here writes
// the game's state. Each helper names its step: when it gets stuck it keeps the failure
// "<step>: <what did not happen>" (the first one since the last ClearFailure) and answers false.
// The player steps frames itself through the step function it is given, so the bot and the
// tests' fixtures decide what else a frame does (move the wall clock, watch for faults).

#include "platform/core/ref.h"
#include "store/objectives/game_objectives.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class QV_Customer;
class QV_DeliveryBox;
class QV_ShelfBlock;

namespace bot {

class Player {
public:
    /// The length of one frame the player counts waits in (the headless loop's default step).
    static constexpr double kStep = 1.0 / 60.0;

    /// `stepFrame` runs one frame; `log` is the game's log so far (lines are only read).
    Player(std::function<void()> stepFrame, const std::vector<std::string>& log);

    /// The first failure since the last ClearFailure, or "".
    const std::string& Failure() const { return failure_; }
    void ClearFailure() { failure_.clear(); }
    /// Keeps a failure of the caller's own (when none is kept yet); always false.
    bool Fail(std::string_view text);

    // [SECTION] Frames

    void StepFrames(int count = 1);
    /// Runs frames until `seconds` of game time have passed.
    void StepSeconds(double seconds);
    /// Runs frames until the predicate holds, at most `maxSeconds`; returns whether it held.
    bool StepUntil(const std::function<bool()>& predicate, double maxSeconds = 30);

    // [SECTION] Touches

    /// A tap at a screen point; runs a frame after the finger goes down and after it lifts.
    void TapPoint(glm::vec2 screenPoint);
    /// A tap at the centre of the screen, where the aim is.
    void TapAim();
    /// A tap on a HUD element's centre, once the panels' entrances have shown it.
    void TapButton(const engine::Button& button);
    /// Runs frames (at most 4 s) while a shown panel's entrance is still popping its items in,
    /// as a player waits for a button to appear before tapping it.
    void WaitForEntrances();
    /// Counts `cents` of change onto the tray with the note and coin buttons, largest first;
    /// false when the buttons cannot make that amount.
    bool CountChange(long cents);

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
    bool DragList(const engine::GameObject& row);
    /// Scrolls a computer list until the button of one of its rows can be tapped (on top, clear
    /// of the banner), then taps it; `what` names it in a failure.
    bool TapListButton(std::string_view step, std::string_view what,
                       const engine::Ref<engine::Button>& button);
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
    /// The same, turning to `point` of the target instead of its centre.
    bool AimAt(std::string_view step, const engine::GameObject& target, glm::vec3 point,
               const std::function<bool()>& armed);

    // [SECTION] Store tasks

    /// Walks up to the carton, aims at it and taps it; true once it is in the player's hands (a
    /// gift carton after its rewarded ad).
    bool CarryCarton(std::string_view step, QV_DeliveryBox& box);
    /// Opens the carried carton and places every product on free blocks of its kind, walking
    /// from block to block. With `whatFits` the products that find no free block stay in it.
    bool StockCarriedCarton(std::string_view step, bool whatFits = false);
    /// Throws the carried carton (one that is not empty) the way the view looks.
    bool ThrowCarriedCarton(std::string_view step);
    /// Walks to the bin, aims at it and throws the carried (empty) carton in.
    bool BinCarriedCarton(std::string_view step);
    /// Aims at a stocked block, opens its price, one cent down (free of energy), and Done. With
    /// `sliderAt` (0 to 1) the price is instead tapped at that point of the slider.
    bool SetPriceOn(std::string_view step, const QV_ShelfBlock& block, float sliderAt = -1);
    /// Walks to the computer and taps it; true once its screen shows.
    bool OpenComputer(std::string_view step);
    /// With the computer's screen up: the tab of that name on its page (the order or manage
    /// page), the page first when the tab is not on the screen.
    bool OpenTab(std::string_view step, std::string_view page, std::string_view tab);
    /// With the computer's screen up: buys the licence of that index on the licences tab.
    bool BuyLicence(std::string_view step, int index);
    /// With the computer's screen up: buys the floor section of that index on the sections tab.
    bool BuySection(std::string_view step, int index);
    /// With the computer's screen up: taps the button of that card on the services tab; when a
    /// rewarded ad comes up, watches it to its end and its grant.
    bool UseService(std::string_view step, std::string_view card);
    /// With the computer's screen up: one pack of the product (or one furniture piece) into the
    /// cart on the products (or furniture) tab, then Buy, then the cross.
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

    // [SECTION] Furniture (player_furniture.cpp)

    /// Opens the carried furniture carton and places the piece on the first free spot that
    /// takes it: walks to the spot's front, turns the piece, aims at the spot's floor, waits for
    /// the green preview and taps Place. A spot whose preview stays red is left for the next.
    bool PlaceCarriedFurniture(std::string_view step);
    /// Whether a new piece of furniture has a free spot to stand on.
    static bool HasFurnitureSpot();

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
    /// The point the aim meets on an object: its collider's centre, else its renderers'.
    static glm::vec3 AimPoint(const engine::GameObject& target);
    /// Whether the computer's screen is up.
    static bool ComputerShown();
    static engine::GameObject* Object(std::string_view name);
    /// The text of the named HUD object's Text, or "" when there is none.
    static std::string TextOf(std::string_view name);
    /// Whole cents of a shown amount ("$3.35", "9.65"); 0 when it is no amount.
    static long Cents(std::string text);
    /// The value on a note or coin button's label ("$20" or "25¢"), in cents; 0 without one.
    static long ButtonValue(std::string_view buttonName);

    /// The walk from wherever the player stands to a floor point in the open middle of the
    /// store, then on to `to`: the legs that keep clear of the counter and the service corner.
    std::vector<glm::vec2> RouteTo(glm::vec2 to) const;

private:
    // Collects one failure's text and keeps it when the statement ends.
    class FailureText {
    public:
        explicit FailureText(std::string& into) : into_(into) {}
        FailureText(const FailureText&) = delete;
        FailureText& operator=(const FailureText&) = delete;
        ~FailureText() {
            if (into_.empty()) into_ = text_.str();
        }
        template <class T>
        FailureText& operator<<(const T& value) {
            text_ << value;
            return *this;
        }

    private:
        std::string& into_;
        std::ostringstream text_;
    };
    FailureText Fail() { return FailureText(failure_); }
    /// Aims at a shelf block until `armed` holds: at its centre, else at other parts of it.
    bool AimAtBlock(std::string_view step, const QV_ShelfBlock& block, const std::function<bool()>& armed);

    std::function<void()> stepFrame_;
    const std::vector<std::string>& log_;
    std::string failure_;
};

}  // namespace bot
