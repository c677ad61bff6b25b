/*
 * Plays the store through touches, drags and keys, stepping the game frame by frame and reading
 * the scene to see what came of them. The low gestures (TapPoint, Play, TurnTo) carry Walk, AimAt
 * and Tap, and the store tasks further down are built from these. A task that fails returns false
 * and gives its reason through Fail(); code that tries several ways saves failure_ first and puts
 * it back between tries. Frames run only inside the Step functions, so what was read from the
 * scene before a step may have changed or gone after it.
 */
#include "bot/player.h"

#include "bot/scene_reads.h"
#include "effects/ui_animations_manager.h"
#include "platform/app/screen.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/math/rotation.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer_bounds.h"
#include "platform/services/ad_screen.h"
#include "platform/services/ad_views.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "shop/shop.h"
#include "shop/shop_rows.h"
#include "state/catalogue.h"
#include "state/item_data.h"
#include "state/save_data.h"
#include "state/section_data.h"
#include "store/aim/item.h"
#include "store/aim/raycast_item.h"
#include "store/cartons/delivery_box.h"
#include "store/controller/gameplay.h"
#include "store/customers/customer.h"
#include "store/daycycle/store_badge.h"
#include "store/furniture/items_container.h"
#include "store/player/player_movement.h"
#include "store/player/third_person_camera.h"
#include "store/stocking/shelf_block.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace bot {
namespace {

// The open middle of the store every walk passes through: clear of the counter and the queue
// (east, by the entrance), the service corner (west) and the furniture further in.
constexpr glm::vec2 kHub{0.5f, 4.5f};
// Round the counter: the serving side is reached along the east wall, south of the counter.
constexpr glm::vec2 kCounterSouthWest{3.3f, 0.9f}, kCounterSouthEast{6.4f, 0.9f}, kCounterEast{6.4f, 3.0f},
    kServingSpot{5.4f, 3.0f};
// Degrees the view may be off and still count as turned; TurnTo holds yaw and pitch against it
// separately.
constexpr float kLookTolerance = 0.5f;
// Within this many metres of a point of a walk the view need not settle on it.
constexpr float kNearTurn = 1.5f;
// Degrees a walk's view may be off its point when the view won't settle.
constexpr float kWalkOff = 10.0f;
// The farthest a carton is aimed at from (the aim's ray reaches further, other cartons may not
// let it).
constexpr float kReach = 3.0f;
// The farthest from the bin a carton is thrown into it from.
constexpr float kBinReach = 2.5f;
// How far from a block's centre the player stands when it cannot aim at the block from near.
constexpr float kStepBack = 2.1f;
// Look strokes TurnTo makes before it gives up on a point.
constexpr int kLookAttempts = 10;
// A walk that gains less than this in a stride is blocked; it steps this far aside, at most
// this many times on the way to one point.
constexpr float kNoProgress = 0.1f;
constexpr float kSidestep = 1.0f;
constexpr int kSidesteps = 2;
// The most one look stroke drags, in pixels (a stroke stays on the look pad).
constexpr float kMaxStroke = 250.0f;

// Dereferences the instance without a test, so it may be called only while a store exists.
// AtObjective, which must also answer without one, asks Instance() itself.
QV_Gameplay& Store() {
    return *QV_Gameplay::Instance();
}

// The point the aim meets on an object: its collider's centre, else its renderers'.
glm::vec3 AimCentre(const engine::GameObject& target) {
    // The collider's centre is given in the object's own space, so it has to go through the
    // transform; the renderers' bounds below are used as they come.
    if (const auto* box = target.GetComponent<engine::BoxCollider>())
        return target.GetTransform().TransformPoint(box->center);
    if (const std::optional<engine::Bounds> bounds = engine::RendererBounds::OfObject(target))
        return bounds->center;
    return target.GetTransform().Position();
}

// A shown button a tap at its centre reaches: on top of the interface, and no ad's view (the
// banner at the bottom of the screen) over it.
bool Reachable(const engine::Ref<engine::Button>& button) {
    // The lines below dereference the handle, so a button that is not shown has to leave here.
    if (!ButtonShown(button)) return false;
    const glm::vec2 centre = engine::UiSystem::ScreenPositionOf(*button);
    return engine::UiSystem::IsOnTop(button->GetGameObject(), centre) && !engine::AdViews::ViewAt(centre);
}

// Starts at the parent: the object's own name does not count, but an ancestor at any height does.
bool UnderNamed(const engine::Transform& t, std::string_view under) {
    for (const engine::Transform* p = t.Parent(); p; p = p->Parent())
        if (p->GetGameObject().Name() == under) return true;
    return false;
}

// A shown, interactable button of that name that a tap at its centre reaches.
engine::Button* TappableButton(std::string_view name, std::string_view under) {
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        const engine::GameObject& object = button->GetGameObject();
        if (object.Name() != name || !button->IsInteractable()) continue;
        // An empty under accepts the button wherever it hangs. A name is needed where several
        // buttons are called the same, as with the service cards in UseService.
        if (!under.empty() && !UnderNamed(button->GetTransform(), under)) continue;
        const glm::vec2 centre = engine::UiSystem::ScreenPositionOf(object);
        // A covered button is passed over and the search goes on, since another of the same name
        // may lie free and a tap here would hit whatever is on top.
        if (!engine::UiSystem::IsOnTop(object, centre) || engine::AdViews::ViewAt(centre)) continue;
        return button;
    }
    return nullptr;
}

}  // namespace

// Play looks for lines added to this log while a script runs, so it must be the log the engine's
// messages reach, and it must outlive the player.
Player::Player(std::function<void()> stepFrame, const std::vector<std::string>& log)
    : stepFrame_(std::move(stepFrame)), log_(log) {}

// Returns false so that a caller can fail and return in one statement, as TapListButton does.
bool Player::Fail(std::string_view text) {
    Fail() << text;
    return false;
}

// [SECTION] Frames

void Player::StepFrames(int count) {
    for (int i = 0; i < count; ++i) stepFrame_();
}

void Player::StepSeconds(double seconds) {
    // Rounds to whole frames of kStep, so a time shorter than half a frame steps none.
    StepFrames(static_cast<int>(std::llround(seconds / kStep)));
}

// Tests before the first frame, so a state already reached costs no time, and once more after the
// last one, so a change made by that frame still counts. With maxSeconds at 0 it is a single test.
bool Player::StepUntil(const std::function<bool()>& predicate, double maxSeconds) {
    for (double t = 0; t < maxSeconds; t += kStep) {
        if (predicate()) return true;
        StepFrames(1);
    }
    return predicate();
}

// [SECTION] Touches

void Player::TapPoint(glm::vec2 screenPoint) {
    // The press gets one frame and the release the next, so the game sees the finger down before
    // it is up. On return both have been played.
    engine::Input::QueuePointerDown(screenPoint);
    StepFrames(1);
    engine::Input::QueuePointerUp(screenPoint);
    StepFrames(1);
}

void Player::TapAim() {
    // The store aims through the middle of the screen, so the view must already be on its target;
    // each caller here has an AimAt succeed first.
    TapPoint({engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f});
}

void Player::TapButton(const engine::Button& button) {
    // The wait comes before the position is read, so that the tap is not aimed at a button still
    // popping in. The button is held by plain reference and must survive those frames.
    WaitForEntrances();
    TapPoint(engine::UiSystem::ScreenPositionOf(button));
}

void Player::WaitForEntrances() {
    // Tells whether one item's entrance is still to finish. An empty handle has nothing to wait
    // for.
    const auto popping = [](const engine::Ref<engine::GameObject>& ref) {
        const engine::GameObject* item = ref.Get();
        if (!item) return false;
        // An inactive item has not had its turn yet, so it counts as still coming even without a
        // tween.
        if (!item->ActiveSelf()) return true;
        for (const engine::Tween* tween : item->GetComponents<engine::Tween>())
            if (tween->Kind() == engine::TweenKind::scale) return true;
        return false;
    };
    const auto running = [&] {
        for (const UIAnimationsManager* entrance : engine::FindObjectsOfType<UIAnimationsManager>()) {
            if (!entrance->IsActiveAndEnabled()) continue;
            for (const auto& item : entrance->scaleAbleItems)
                if (popping(item)) return true;
            for (const auto& item : entrance->nonScaleAbleItems)
                if (popping(item)) return true;
        }
        return false;
    };
    // The cap matters because an item that stays inactive for good would otherwise hold the wait
    // forever. After 240 frames the caller goes ahead anyway.
    for (int frame = 0; frame < 240 && running(); ++frame) StepFrames(1);
}

// Counts out an amount greedily: the values are read from the buttons' labels, sorted from the
// largest down, and each button is tapped while its value still fits. With 1000, 500, 100, 50 and
// 25 on offer, 1675 cents takes one tap of each. A rest that no button fits is a failure, though
// the taps made so far stay made.
bool Player::CountChange(long cents) {
    std::vector<std::pair<std::string, long>> money;
    for (const char* kind : {"NoteBtn_", "CoinBtn_"})
        for (int i = 0; i < 5; ++i) {
            const std::string name = kind + std::to_string(i);
            money.emplace_back(name, ButtonValue(name));
        }
    std::sort(money.begin(), money.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // ButtonValue gives 0 for a button that is missing or has no readable label. The test for
    // value > 0 skips it; without that test the inner loop would subtract 0 forever.
    for (const auto& [name, value] : money)
        while (value > 0 && cents >= value) {
            // Looked up anew for each tap, because TapButton steps frames in which the object
            // could go.
            const engine::Button* button = nullptr;
            if (const engine::GameObject* object = Object(name))
                button = object->GetComponent<engine::Button>();
            if (!button) break;
            TapButton(*button);
            cents -= value;
        }
    if (cents == 0) return true;
    Fail() << "count the change: " << cents << " cents cannot be counted out";
    return false;
}

// [SECTION] Reading texts

engine::GameObject* Player::Object(std::string_view name) {
    return engine::GameObject::Find(name);
}

// A missing object, an object without a text and an empty text all give an empty string, so a
// caller cannot tell them apart.
std::string Player::TextOf(std::string_view name) {
    engine::GameObject* object = Object(name);
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? std::string(text->text) : std::string();
}

// Reads "$12.34" as 1234: the leading sign is dropped, the number parsed and the product rounded
// to the nearest cent. A text that does not start with a number gives 0, which end shows by not
// having moved.
long Player::Cents(std::string text) {
    if (!text.empty() && text.front() == '$') text.erase(0, 1);
    char* end = nullptr;
    const double amount = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? 0 : std::lround(amount * 100);
}

long Player::ButtonValue(std::string_view buttonName) {
    engine::GameObject* object = Object(buttonName);
    const auto* label = object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
    const std::string text = label ? std::string(label->text) : std::string();
    if (text.empty()) return 0;
    // The leading sign decides the unit: "$20" is a note worth 2000 cents, "25" a coin worth 25.
    // atol reads the whole digits at the front and ignores what follows them.
    const bool note = text.front() == '$';
    return std::atol(note ? text.c_str() + 1 : text.c_str()) * (note ? 100 : 1);
}

glm::vec3 Player::AimPoint(const engine::GameObject& target) {
    return AimCentre(target);
}

bool Player::ComputerShown() {
    const QV_Shop* shop = QV_Shop::Instance();
    // The screen is looked for only while a shop exists; without one the computer counts as not
    // shown.
    const engine::GameObject* screen = shop ? engine::GameObject::Find("MainPanel") : nullptr;
    return screen && screen->ActiveInHierarchy();
}

// [SECTION] Gestures

bool Player::Await(std::string_view step, std::string_view what, const std::function<bool()>& done,
                   double seconds) {
    // The message goes on with the time, so what must name the state that is still wrong ("the
    // carton did not open after 2 s") and not the one hoped for.
    if (StepUntil(done, seconds)) return true;
    Fail() << step << ": " << what << " after " << seconds << " s";
    return false;
}

bool Player::WaitOutAd(std::string_view step) {
    // Both the ad and the store's own notice panel must be gone. When neither is up the wait
    // returns without stepping a frame, so gestures can call it every time.
    const auto clear = [this] {
        const engine::GameObject* notice = Store().uiElements.adPanel.Get();
        return !engine::AdScreen::IsOpen() && !(notice && notice->ActiveInHierarchy());
    };
    return Await(step, "an ad or its notice is still up", clear, 30);
}

bool Player::Tap(std::string_view step, std::string_view name, std::string_view under, double seconds) {
    if (!WaitOutAd(step)) return false;
    engine::Button* button = nullptr;
    // Stores the button as it tests. StepUntil steps no further frame once this is true, so the
    // pointer is still fresh when TapButton gets it.
    const auto found = [&] { return (button = TappableButton(name, under)) != nullptr; };
    if (StepUntil(found, seconds)) {
        TapButton(*button);
        return true;
    }
    // What a player sees instead: no such button, or one that something covers.
    std::string seen = "none shows";
    // This search only words the message. If several buttons match, the last one decides what is
    // reported.
    for (const engine::Button* shown : engine::FindObjectsOfType<engine::Button>()) {
        if (shown->GetGameObject().Name() != name) continue;
        if (!under.empty() && !UnderNamed(shown->GetTransform(), under)) continue;
        const engine::Graphic* top = engine::UiSystem::RaycastTop(engine::UiSystem::ScreenPositionOf(*shown));
        seen = !shown->IsInteractable() ? "it is not interactable"
               : top                    ? fmt::format("{} covers it", top->GetGameObject().Name())
                                        : "an ad covers it";
    }
    Fail() << step << ": no button " << name << " to tap after " << seconds << " s (" << seen << ")";
    return false;
}

bool Player::Play(std::string_view step, const std::string& script, double seconds) {
    std::string error;
    // The step's name is also the script's name, and that is how its failed lines are recognised
    // in the log below.
    std::optional<engine::InputScript> parsed = engine::InputScript::Parse(script, step, error);
    if (!parsed) {
        Fail() << step << ": " << error;
        return false;
    }
    // Only lines logged from here on are searched, so an earlier failure under the same step name
    // is not taken for this one.
    const std::size_t logged = log_.size();
    engine::InputScriptPlayer::Install(std::move(*parsed));
    const bool ended = StepUntil([] { return engine::InputScriptPlayer::Finished(); }, seconds);
    // A failed line logs "<step>:<line number>: "<line>": <reason>".
    const std::string failed = std::string(step) + ":";
    // A digit must follow the step's name and colon: "walk:3: ..." is a failed script line, while
    // "walk: ..." is some other message. The log is read before ended is looked at, so the line's
    // own reason wins over the general time-out text.
    for (std::size_t i = logged; i < log_.size(); ++i)
        if (const std::string& line = log_[i];
            line.rfind(failed, 0) == 0 && line.size() > failed.size() &&
            std::isdigit(static_cast<unsigned char>(line[failed.size()]))) {
            Fail() << line;
            return false;
        }
    if (!ended) Fail() << step << ": the input did not end within " << seconds << " s";
    return ended;
}

bool Player::DragList(const engine::GameObject& row) {
    const auto* list = row.GetComponentInParent<engine::ScrollRect>();
    if (!list) {
        Fail() << row.Name() << " is in no scroll list";
        return false;
    }
    // A finger low on the list, drawn up by half its height: the rows further down come up.
    const engine::UiRect area = list->Viewport().PixelRect();
    // On a list 600 pixels high the finger starts 120 above the lower edge and ends at 420, so it
    // stays inside the list all the way.
    const glm::vec2 from{area.Center().x, area.Min().y + area.height * 0.2f};
    const glm::vec2 by{0, area.height * 0.5f};
    engine::Input::QueuePointerDown(from);
    StepFrames(1);
    // Ten moves with a frame each make this a drag the list can follow, not one jump.
    for (int i = 1; i <= 10; ++i) {
        engine::Input::QueuePointerMove(from + by * (static_cast<float>(i) / 10.0f));
        StepFrames(1);
    }
    engine::Input::QueuePointerUp(from + by);
    StepFrames(2);
    return true;
}

// Turns by measuring and correcting: each round compares the view with the direction to the point,
// drags by what is left and measures again. It returns true only from a measurement, not from
// having dragged.
bool Player::TurnTo(std::string_view step, glm::vec3 point) {
    for (int attempt = 0; attempt < kLookAttempts; ++attempt) {
        // An ad (after a sale the cashier made, say) stops the store's frames; a player waits it out.
        if (!WaitOutAd(step)) return false;
        const engine::Camera* camera = engine::Camera::Main();
        const ThirdPersonCamera* look = Store()._ThirdPersonCamera.Get();
        if (!camera || !look) {
            Fail() << step << ": no view to turn";
            return false;
        }
        const engine::Transform& eye = camera->GetTransform();
        const glm::vec2 view = engine::YawPitch(eye.Forward());
        const glm::vec2 wanted = engine::YawPitch(point - eye.Position());
        // Yaw is wrapped so that the view takes the short way: from 170 to -170 degrees is a turn
        // of 20, not of -340. Pitch covers no full circle, so its plain difference will do.
        const glm::vec2 off{engine::WrapDegrees(wanted.x - view.x), wanted.y - view.y};
        if (std::abs(off.x) <= kLookTolerance && std::abs(off.y) <= kLookTolerance) return true;
        // Dragging right turns right; dragging up looks up.
        const float perPixel = look->degreesPerPixel * look->sensitivity;
        // At 0.1 degrees a pixel, 40 degrees would need 400 pixels. The stroke is cut to 250,
        // which turns 25 degrees, and the next round makes up the other 15.
        const glm::vec2 stroke = glm::clamp(off / perPixel, -kMaxStroke, kMaxStroke);
        if (!Play(step, fmt::format("drag look {:.2f} {:.2f} 0.1", stroke.x, stroke.y))) return false;
    }
    const engine::Camera* camera = engine::Camera::Main();
    const glm::vec3 eye = camera ? camera->GetTransform().Position() : glm::vec3(0);
    const glm::vec2 view = camera ? engine::YawPitch(camera->GetTransform().Forward()) : glm::vec2(0);
    Fail() << step << ": the view did not turn to (" << point.x << ", " << point.y << ", " << point.z
           << ") from (" << eye.x << ", " << eye.y << ", " << eye.z << "), looking " << view.x << "° round, "
           << view.y << "° up";
    return false;
}

// Visits the floor points in order, where a point's second number is the world's z. For each it
// measures the distance, turns, holds W for one stride and measures again until it is no farther
// off than within. Each point starts with a fresh count of strides and sidesteps.
bool Player::Walk(std::string_view step, const std::vector<glm::vec2>& path, float within) {
    QV_Gameplay& store = Store();
    const PlayerMovement* legs = store.myPlayer->GetGameObject().GetComponent<PlayerMovement>();
    const float speed = legs ? legs->walkSpeed : 3.0f;
    // Turns towards a floor point and holds W for as long as the walk there takes.
    const auto stride = [&](glm::vec2 to, float distance) {
        // The point is put at the eye's own height, so the view ends level and does not tip
        // towards the floor.
        const float eyeHeight = store.cameraTransform->Position().y;
        // Kept so that a failed turn the walk can live with leaves no failure text behind.
        const std::string before = failure_;
        if (!TurnTo(step, {to.x, eyeHeight, to.y})) {
            // Close to the point the view swings round the player's shoulder with every turn
            // and may not settle, and a push may keep it a little off; a view that leads
            // near enough is walked along, and a walk that gets nowhere fails as stuck.
            const glm::vec3 eye = engine::Camera::Main()->GetTransform().Position();
            const float off =
                engine::WrapDegrees(engine::YawPitch({to.x - eye.x, 0, to.y - eye.z}).x -
                                    engine::YawPitch(engine::Camera::Main()->GetTransform().Forward()).x);
            // At 3 m and 12 degrees off the walk gives up. At 3 m and 6 degrees, or at 1 m and 40
            // degrees, it goes ahead.
            if (distance > kNearTurn && std::abs(off) > kWalkOff) return false;
            failure_ = before;
        }
        // Walking 4.5 m at 3 m/s holds the key for 1.5 s. The lower bound keeps a very short
        // stride from becoming a press of no length.
        if (!Play(step, fmt::format("key W {:.3f}", std::max(distance / speed, 1.0f / 30.0f)))) return false;
        StepFrames(1);
        return true;
    };
    for (const glm::vec2 to : path) {
        int sidesteps = 0;
        for (int attempt = 0;; ++attempt) {
            const glm::vec2 at = Floor(store.myPlayer->Position());
            const float distance = glm::distance(at, to);
            if (distance <= within) break;
            // Allows six strides towards one point: four, and one more for each sidestep. The
            // steps aside are taken within a round and are not counted themselves.
            if (attempt >= 4 + kSidesteps) {
                Fail() << step << ": stuck at (" << at.x << ", " << at.y << ") on the way to (" << to.x
                       << ", " << to.y << ")";
                return false;
            }
            if (!stride(to, distance)) return false;
            // Something in the way (a carton, a customer): a step to one side, then on.
            const glm::vec2 now = Floor(store.myPlayer->Position());
            // Coming from 5.00 m to 4.95 m gains only 0.05 and so counts as blocked. The last test
            // keeps normalize away from a vector of almost no length.
            if (distance - glm::distance(now, to) < kNoProgress && sidesteps < kSidesteps &&
                glm::distance(now, to) > 0.01f) {
                const glm::vec2 ahead = glm::normalize(to - now);
                // The direction ahead is turned by a quarter, so (1, 0) becomes (0, 1). The second
                // sidestep goes to the opposite side, in case the first one was closed as well.
                const float side = sidesteps % 2 == 0 ? 1.0f : -1.0f;
                ++sidesteps;
                if (!stride(now + glm::vec2(-ahead.y, ahead.x) * side * kSidestep, kSidestep)) return false;
            }
        }
    }
    return true;
}

bool Player::TypeInto(std::string_view step, std::string_view field, const std::string& text) {
    WaitForEntrances();
    engine::GameObject* object = Object(field);
    if (!object || !object->ActiveInHierarchy()) {
        Fail() << step << ": no field " << field;
        return false;
    }
    // The text becomes part of a script with one command a line, so it must not hold a line break
    // itself.
    std::string script = fmt::format("tap {}\n", field);
    // Empties the field before typing, which is enough for an old text of up to 40 characters.
    for (int i = 0; i < 40; ++i) script += "key down Backspace\nkey up Backspace\n";
    script += "type " + text + "\nkey down Return\nkey up Return\n";
    return Play(step, script);
}

bool Player::AimAt(std::string_view step, const engine::GameObject& target,
                   const std::function<bool()>& armed) {
    return AimAt(step, target, AimCentre(target), armed);
}

bool Player::AimAt(std::string_view step, const engine::GameObject& target, glm::vec3 point,
                   const std::function<bool()>& armed) {
    if (!TurnTo(step, point)) return false;
    // Gives the store a frame to work out its aim from the turned view before armed is asked.
    // Pointing the right way is not enough, since something else may lie in the line.
    StepFrames(1);
    if (armed()) return true;
    const QV_RaycastItem* aimed = Store().detectedItem.Get();
    Fail() << step << ": the view points at " << target.Name()
           << " but the store does not aim at it (it aims at "
           << (aimed ? aimed->GetGameObject().Name() : std::string("nothing"))
           << (CarriedCarton() ? ", a carton in the hands)" : ")");
    return false;
}

// [SECTION] Store tasks

std::vector<glm::vec2> Player::RouteTo(glm::vec2 to) const {
    std::vector<glm::vec2> path;
    // From the serving spot (5.4, 3.0) the way is (6.4, 3.0), (6.4, 0.9), (3.3, 0.9), then the hub
    // and the target. From anywhere outside that corner it is just the hub and the target.
    const glm::vec2 at = Floor(Store().myPlayer->Position());
    // Behind the counter the way out runs round its south end.
    if (at.x > 4.8f && at.y < 5.0f) path = {{kCounterEast.x, at.y}, kCounterSouthEast, kCounterSouthWest};
    // The hub is visited even when the target is near, because a straight line between two spots
    // could run through furniture.
    path.push_back(kHub);
    path.push_back(to);
    return path;
}

bool Player::CarryCarton(std::string_view step, QV_DeliveryBox& box) {
    // The carton may go while frames run, so the waits below test this handle and do not rely on
    // the reference.
    const engine::Ref<QV_DeliveryBox> carton(&box);
    const glm::vec2 spot = Floor(box.GetTransform().Position());
    glm::vec2 away = kHub - spot;
    // A carton lying right on the hub gives no direction to normalise, so a fixed one stands in.
    away = glm::length(away) > 0.01f ? glm::normalize(away) : glm::vec2(0, 1);
    // Other cartons may lie in the way: the side facing the middle of the store first, then the
    // others. Where a walk stops short, the aim may still reach the carton from there.
    const std::string before = failure_;
    bool aimed = false;
    // Last, straight at it until something stops the walk.
    for (const float turn : {0.0f, 90.0f, -90.0f, 180.0f, 360.0f}) {
        // Turns away by the angle: (0, 1) turned by 90 degrees gives (-1, 0). The first four tries
        // stand 1.5 m from the carton on its four sides; 360 is no further side but marks the last
        // try.
        const float c = std::cos(glm::radians(turn)), s = std::sin(glm::radians(turn));
        const glm::vec2 side{away.x * c - away.y * s, away.x * s + away.y * c};
        if (turn < 360.0f)
            Walk(step, RouteTo(spot + side * 1.5f));
        else
            Walk(step, RouteTo(spot), 1.0f);
        // Walk's result is not used, only the place it got to. Its failure text is removed here,
        // and that of AimAt after the test, so a later success leaves none.
        failure_ = before;
        if (glm::distance(Floor(Store().myPlayer->Position()), spot) <= kReach &&
            AimAt(step, box.GetGameObject(),
                  [&] { return carton && Store().deliveryBox.Get() == carton.Get(); }))
            aimed = true;
        failure_ = before;
        if (aimed || !carton) break;
    }
    if (!aimed) {
        Fail() << step << ": no side of the carton at (" << spot.x << ", " << spot.y
               << ") could be reached and aimed at";
        return false;
    }
    // Read before the tap, so the choice below does not depend on what the tap does to the carton.
    const bool gift = box.giftBox == GiftBox::Yes;
    TapAim();
    // A gift carton is taken through its rewarded offer: the ad plays, then it is in the hands.
    if (gift) {
        // The result is left unread: if no ad opens within 2 s, WaitOutAd passes at once and the
        // last wait decides whether the carton was taken.
        StepUntil([] { return engine::AdScreen::IsOpen(); }, 2);
        if (!WaitOutAd(step)) return false;
    }
    return Await(
        step, "the carton is not in the hands", [&] { return carton && CarriedCarton() == carton.Get(); }, 2);
}

// Empties the carried carton block by block: find a free block, walk to it, aim, and place until
// the block is full or the carton empty. When no block is free, whatFits decides: true ends with
// success and products left over, false makes it a failure.
bool Player::StockCarriedCarton(std::string_view step, bool whatFits) {
    QV_Gameplay& store = Store();
    const engine::Ref<QV_DeliveryBox> carton(CarriedCarton());
    if (!carton) {
        Fail() << step << ": no carton in the hands";
        return false;
    }
    if (!carton->IsOpen() && !Tap(step, "OpenBtn")) return false;
    if (!Await(
            step, "the carton did not open", [&] { return carton && carton->IsOpen(); }, 2))
        return false;
    // Product and shelf type are copied once, so the search for a block does not have to go
    // through the carton.
    const int itemID = carton->itemID;
    const int kind = static_cast<int>(carton->shelfType);
    while (carton && !carton->ItemList().empty()) {
        QV_ShelfBlock* block = FreeBlockFor(kind, itemID);
        if (!block && whatFits) break;
        if (!block) {
            const QV_ItemData* product = store.GetItem(itemID);
            Fail() << step << ": no free block for " << (product ? product->productName : "product");
            return false;
        }
        const engine::Ref<QV_ShelfBlock> target(block);
        const QV_ItemsContainer* piece = block->GetComponentInParent<QV_ItemsContainer>();
        // The open side of a block is taken from the forward direction of its furniture piece; a
        // block under no piece is taken to face -z.
        const glm::vec3 front = piece ? piece->GetTransform().Forward() : glm::vec3(0, 0, -1);
        const glm::vec2 spot = Floor(AimCentre(block->GetGameObject())) + glm::normalize(Floor(front)) * 1.3f;
        if (!Walk(step, RouteTo(spot))) return false;
        // The shown button alone would not do, since it could stand for a neighbouring block; the
        // store must aim at this very one.
        if (!AimAtBlock(step, *block, [&] {
                return target && store.shelfBlock.Get() == target.Get() &&
                       ButtonShown(store.uiElements.placeBtn);
            }))
            return false;
        // One tap a product; each flies onto the next free spot of the block.
        while (carton && !carton->ItemList().empty() && target &&
               (target->ItemList().empty() || target->CanAddItem())) {
            // The count before the tap is the proof of success: a lower count, or a carton that is
            // gone, means a product was taken. Each of up to five taps has one second to show
            // this.
            const std::size_t left = carton->ItemList().size();
            // A tap now and then does nothing (the aim blinks off the block while a product
            // flies across the view); a player taps again.
            bool took = false;
            for (int tries = 0; tries < 5 && !took; ++tries) {
                if (!Tap(step, "PlaceBtn")) return false;
                took = StepUntil([&] { return !carton || carton->ItemList().size() < left; }, 1);
            }
            if (!took) {
                Fail() << step << ": the place did not take a product (the prompt says \""
                       << TextOf("InstructionTxt") << "\", " << left << " left, the block holds "
                       << (target ? target->ItemList().size() : 0) << ", aimed block "
                       << (store.shelfBlock ? store.shelfBlock->GetGameObject().Name() : "none") << " / "
                       << (target ? target->GetGameObject().Name() : "none") << ", aimed "
                       << (store.detectedItem ? store.detectedItem->GetGameObject().Name() : "none") << ")";
                return false;
            }
        }
    }
    StepSeconds(1);  // the last products land
    return true;
}

bool Player::BinCarriedCarton(std::string_view step) {
    const engine::Ref<QV_DeliveryBox> carton(CarriedCarton());
    const engine::GameObject* bin = Object("Bin");
    if (!carton || !bin) {
        Fail() << step << ": no carton in the hands, or no bin";
        return false;
    }
    const glm::vec2 binSpot = Floor(bin->GetTransform().Position());
    // Comes level with the bin at z 4.0 first and then walks straight in along z, so the second
    // walk needs no route of its own.
    if (!Walk(step, RouteTo({binSpot.x, 4.0f}))) return false;
    // Cartons lying by the bin may keep the player off its spot in front; the bin is aimed at
    // from where the walk stops.
    const std::string before = failure_;
    if (!Walk(step, {{binSpot.x, binSpot.y + 1.5f}}) &&
        glm::distance(Floor(Store().myPlayer->Position()), binSpot) > kBinReach)
        return false;
    failure_ = before;
    // The store's aim is compared with the raycast item on the bin's own object, so an aim that
    // ends on a carton lying in front does not pass.
    const engine::Ref<QV_RaycastItem> binTarget(bin->GetComponent<QV_RaycastItem>());
    if (!AimAt(step, *bin, [&] { return Store().detectedItem.Get() == binTarget.Get(); })) return false;
    if (!Tap(step, "ThrowBtn")) return false;
    // Success here means that the carton's object no longer exists. ThrowCarriedCarton is content
    // when it has left the hands.
    return Await(
        step, "the carton is not in the bin", [&] { return !carton; }, 3);
}

bool Player::ThrowCarriedCarton(std::string_view step) {
    const engine::Ref<QV_DeliveryBox> carton(CarriedCarton());
    if (!carton) {
        Fail() << step << ": no carton in the hands";
        return false;
    }
    if (!Tap(step, "ThrowBtn")) return false;
    if (!Await(
            step, "the carton is still in the hands",
            [&] { return !carton || CarriedCarton() != carton.Get(); }, 2))
        return false;
    StepSeconds(1.5);  // it lands
    return true;
}

bool Player::AimAtBlock(std::string_view step, const QV_ShelfBlock& block,
                        const std::function<bool()>& armed) {
    // The line to a block's centre can cross a price tag on a board's front edge, or, looking
    // down at a low block, the block above it: a player then looks at the block's lower or upper
    // part, or at the middle or lower part of its open front, and at last steps back to look
    // from further away.
    const auto* box = block.GetComponent<engine::BoxCollider>();
    const QV_ItemsContainer* piece = block.GetComponentInParent<QV_ItemsContainer>();
    const glm::vec3 front = piece ? piece->GetTransform().Forward() : glm::vec3(0, 0, -1);
    // Saved so that each new try starts without the text of the one before it.
    const std::string before = failure_;
    // The first round aims from where the player already stands, so callers walk to the block
    // beforehand; the second aims from kStepBack away. Each round has the centre and four other
    // points, ten aims at most.
    for (const float back : {0.0f, kStepBack}) {
        if (back > 0) {
            failure_ = before;
            if (!Walk(step, {Floor(AimCentre(block.GetGameObject())) + glm::normalize(Floor(front)) * back}))
                return false;
        }
        failure_ = before;
        if (AimAt(step, block.GetGameObject(), armed)) return true;
        // Without a collider there is no size to take parts of, so only the centre is tried, from
        // both distances.
        if (!box) continue;
        const glm::vec3 size = box->size.Get();
        // The offsets are in the block's own space. For a box 0.4 high and 0.5 deep they lie 0.12
        // below the centre, 0.12 above it, 0.2 to the front, and 0.2 to the front and 0.12 down.
        const glm::vec3 parts[] = {{0, -0.3f * size.y, 0},
                                   {0, 0.3f * size.y, 0},
                                   {0, 0, 0.4f * size.z},
                                   {0, -0.3f * size.y, 0.4f * size.z}};
        for (const glm::vec3 offset : parts) {
            failure_ = before;
            if (AimAt(step, block.GetGameObject(),
                      block.GetTransform().TransformPoint(box->center.Get() + offset), armed))
                return true;
        }
    }
    // The text of the last failed aim is left in place, so the caller's failure has a reason.
    return false;
}

bool Player::SetPriceOn(std::string_view step, const QV_ShelfBlock& block, float sliderAt) {
    QV_Gameplay& store = Store();
    const QV_ItemsContainer* piece = block.GetComponentInParent<QV_ItemsContainer>();
    const glm::vec3 front = piece ? piece->GetTransform().Forward() : glm::vec3(0, 0, -1);
    const glm::vec2 spot = Floor(AimCentre(block.GetGameObject())) + glm::normalize(Floor(front)) * 1.3f;
    // A player already within 0.3 m of the spot stays put, which spares the detour through the hub
    // that RouteTo would add.
    if (glm::distance(Floor(store.myPlayer->Position()), spot) > 0.3f && !Walk(step, RouteTo(spot)))
        return false;
    if (!AimAtBlock(step, block, [&] { return ButtonShown(store.uiElements.setPriceBtn); })) return false;
    if (!Tap(step, "SetPriceBtn")) return false;
    if (!Await(
            step, "the price panel did not open", [&] { return IsUp(store.uiElements.itemPricePanel); }, 2))
        return false;
    // A negative sliderAt taps the minus button once. Anything else is a share of the slider's
    // width, 0 at its left end and 1 at its right, with larger values cut to 1.
    if (sliderAt < 0) {
        if (!Tap(step, "PriceMinusBtn")) return false;
    } else {
        // A tap along the slider puts the price there.
        const engine::GameObject* slider = Object("PriceSlider");
        const auto* rect = slider ? slider->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) {
            Fail() << step << ": no price slider";
            return false;
        }
        // TapPoint does not wait for entrances as TapButton does, so the wait is made here, before
        // the slider's rectangle is read.
        WaitForEntrances();
        const engine::UiRect area = rect->PixelRect();
        // A slider 400 pixels wide that starts at x 100 is tapped at 300 for a sliderAt of 0.5.
        TapPoint({area.Min().x + area.width * std::clamp(sliderAt, 0.0f, 1.0f), area.Center().y});
    }
    if (!Tap(step, "PriceConfirmBtn")) return false;
    return Await(
        step, "the price panel did not close", [&] { return !IsUp(store.uiElements.itemPricePanel); }, 2);
}

bool Player::OpenComputer(std::string_view step) {
    const engine::GameObject* computer = Object("Computer");
    if (!computer) {
        Fail() << step << ": no computer";
        return false;
    }
    const glm::vec2 spot = Floor(computer->GetTransform().Position());
    if (!Walk(step, RouteTo({spot.x, spot.y + 1.3f}))) return false;
    const engine::Ref<QV_RaycastItem> laptop(computer->GetComponent<QV_RaycastItem>());
    if (!AimAt(step, *computer, [&] { return Store().detectedItem.Get() == laptop.Get(); })) return false;
    // The computer is opened with a tap on the aimed object, not with a button, hence the aim
    // check just before.
    TapAim();
    return Await(step, "the computer's screen did not show", ComputerShown, 2);
}

bool Player::OpenTab(std::string_view step, std::string_view page, std::string_view tab) {
    // The page's own button is not tappable while its page shows.
    WaitForEntrances();
    // The tab is tried first: if its page is open already, going through the page's button would
    // time out and fail the step.
    if (!TappableButton(tab, {}) && !Tap(step, page)) return false;
    return Tap(step, tab);
}

bool Player::TapListButton(std::string_view step, std::string_view what,
                           const engine::Ref<engine::Button>& button) {
    if (!button) return Fail(fmt::format("{}: {} is missing", step, what));
    const auto reachable = [&] { return Reachable(button); };
    // Further down the list the row is scrolled up into view with drags on the list.
    for (int drag = 0; drag < 20 && !reachable(); ++drag)
        if (!DragList(button->GetGameObject())) return false;
    // Gives the list up to 2 s to come to rest after the drags. A row that 20 drags did not bring
    // up fails here.
    if (!Await(step, fmt::format("{} is not reachable", what), reachable, 2)) return false;
    TapButton(*button);
    return true;
}

bool Player::BuyLicence(std::string_view step, int index) {
    QV_Shop* shop = QV_Shop::Instance();
    if (!OpenTab(step, "ManageTab", "LicensesTab")) return false;
    // Lets the opened tab run two frames before its rows are read.
    StepFrames(2);
    // The index comes from the caller, so both ends are tested before it is used; a row inside the
    // list may still be an empty handle.
    if (index < 0 || index >= static_cast<int>(shop->linceseList.size()) || !shop->linceseList[index]) {
        Fail() << step << ": no licence row " << index;
        return false;
    }
    const engine::Ref<QV_LicenseSlot> row = shop->linceseList[static_cast<std::size_t>(index)];
    if (!TapListButton(step, "the licence's Buy", row->purchaseBtn)) return false;
    // The shop's own record decides, because a tap that reached the button does not prove a
    // purchase.
    return Await(
        step, "the licence was not bought", [&] { return shop->LicensePurchased(index); }, 2);
}

bool Player::BuySection(std::string_view step, int index) {
    QV_Shop* shop = QV_Shop::Instance();
    if (!OpenTab(step, "ManageTab", "SectionsTab")) return false;
    StepFrames(2);
    if (index < 0 || index >= static_cast<int>(shop->sectionList.size()) || !shop->sectionList[index]) {
        Fail() << step << ": no section row " << index;
        return false;
    }
    // Copied as a handle, since the drags and taps that follow step frames in which the row could
    // go.
    const engine::Ref<QV_SectionSlot> row = shop->sectionList[static_cast<std::size_t>(index)];
    if (!TapListButton(step, "the section's Buy", row->purchaseBtn)) return false;
    // Row and data are tested on each frame; if either goes away the wait runs out and the
    // purchase counts as failed.
    return Await(
        step, "the section was not bought",
        [&] { return row && row->sectionData && row->sectionData->isPurchased; }, 2);
}

bool Player::UseService(std::string_view step, std::string_view card) {
    if (!OpenTab(step, "ManageTab", "ServicesTab")) return false;
    // The button's name is plain "Button", so the card's name, as its ancestor, picks the right
    // one.
    if (!Tap(step, "Button", card)) return false;
    // An ad is not required. If none opens within 2 s the step still succeeds, so true means that
    // the button was tapped and an opened ad is over, not that the service is running.
    if (StepUntil([] { return engine::AdScreen::IsOpen(); }, 2)) {
        if (!WaitOutAd(step)) return false;
        StepSeconds(1);  // the reward and its grant
    }
    return true;
}

bool Player::OrderPack(std::string_view step, int itemID) {
    // Furniture and products are listed under different tabs, and the ID alone tells which one to
    // open.
    const bool furniture = Catalogue::IsFurnitureID(itemID);
    if (!OpenTab(step, "OrderTab", furniture ? "FurnitureTab" : "ProductsTab")) return false;
    StepFrames(2);
    engine::Ref<QV_OrderSlot> row;
    for (QV_OrderSlot* r : engine::FindObjectsOfType<QV_OrderSlot>(true))
        if (r->itemData && r->itemData->itemID == itemID) row = r;
    if (!row) {
        Fail() << step << ": no product row for " << itemID;
        return false;
    }
    // The payment is recognised by the money falling below this amount, so it has to be read
    // before anything is bought.
    const float before = SaveData::Instance().GameCurrency;
    if (!TapListButton(step, "the product's Add to cart", row->cartBtn)) return false;
    if (!Tap(step, "BuyBtn")) return false;
    if (!Await(
            step, "the cart was not paid", [&] { return SaveData::Instance().GameCurrency < before; }, 2))
        return false;
    // Asks for the button under "Header", so a close button elsewhere is not taken by mistake.
    if (!Tap(step, "CloseBtn", "Header")) return false;
    return Await(
        step, "the computer did not close", [] { return !ComputerShown(); }, 2);
}

bool Player::TapSign(std::string_view step) {
    QV_Gameplay& store = Store();
    QV_StoreBadge* badge = store.storeBadge.Get();
    // The sign need not be up yet when this is called; it has 3 s to appear, and walking there
    // waits for that.
    if (!Await(
            step, "the sign does not show",
            [&] { return badge && IsUp(engine::Ref<engine::GameObject>(&badge->GetGameObject())); }, 3))
        return false;
    const engine::GameObject& sign = store.storeBadge->GetGameObject();
    const glm::vec2 spot = Floor(sign.GetTransform().Position());
    if (!Walk(step, RouteTo({spot.x - 0.5f, spot.y + 1.5f}))) return false;
    const engine::Ref<QV_RaycastItem> target(sign.GetComponent<QV_RaycastItem>());
    if (!AimAt(step, sign, [&] { return store.detectedItem.Get() == target.Get(); })) return false;
    TapAim();
    // Returns as soon as the sign is tapped; what the tap sets off is for the caller to await.
    return true;
}

bool Player::StepBehindCounter(std::string_view step) {
    QV_Gameplay& store = Store();
    const engine::GameObject* counter = Object("CashCounter");
    if (!counter) {
        Fail() << step << ": no counter";
        return false;
    }
    const glm::vec2 at = Floor(store.myPlayer->Position());
    if (glm::distance(at, kServingSpot) > 0.3f) {
        std::vector<glm::vec2> path{kHub, kCounterSouthWest, kCounterSouthEast, kCounterEast, kServingSpot};
        // From inside the serving corner the long way round is skipped: a player at (5.0, 2.0)
        // goes to (6.4, 2.0), (6.4, 3.0) and then (5.4, 3.0).
        if (at.x > 4.8f && at.y < 5.0f) path = {{kCounterEast.x, at.y}, kCounterEast, kServingSpot};
        if (!Walk(step, path)) return false;
    }
    const engine::Ref<QV_RaycastItem> target(counter->GetComponent<QV_RaycastItem>());
    if (!AimAt(step, *counter, [&] { return store.detectedItem.Get() == target.Get(); })) return false;
    TapAim();
    // The tap has worked only when the game state says CheckOut; the time after it lets the camera
    // finish its move before positions on the screen are used.
    if (!StepUntil([&] { return store.GameState() == GameStates::CheckOut; }, 2)) {
        Fail() << step << ": the view did not move over the counter after 2 s (the prompt says \""
               << TextOf("InstructionTxt") << "\"" << (CarriedCarton() ? ", a carton in the hands)" : ")");
        return false;
    }
    StepSeconds(0.6);  // the view's glide
    return true;
}

// Takes the first customer through the whole sale: wait for the products, scan them all, tap the
// money, then enter the card total or count out the change. seconds limits only the first wait,
// for a customer to lay everything out; the later waits have their own limits.
bool Player::ServeHead(std::string_view step, double seconds) {
    QV_Gameplay& store = Store();
    engine::Ref<QV_Customer> head;
    // True only when as many products lie on the counter as the customer holds in the list, so
    // that no half-laid order is begun. It also sets head, which keeps the rest of the sale on
    // this customer.
    const auto laidOut = [&] {
        if (store.checkingCustomer.empty() || !store.checkingCustomer.front()) return false;
        head = store.checkingCustomer.front();
        return store.itemsCount > 0 && store.itemsCount == static_cast<int>(head->ItemsList().size());
    };
    if (!Await(step, "nobody laid products out on the counter", laidOut, seconds)) return false;
    StepSeconds(1);  // the products' flights land
    // Laid products can overlap on the counter: a tap at one product's centre may scan the one in
    // front of it instead, as it would for a player. Any product scanned is progress; a round of
    // taps on every unscanned product that scans none is a failure.
    const std::vector<engine::Ref<QV_Item>> laid = head->ItemsList();
    // Counts over laid, a copy of the customer's list. A product whose object is gone no longer
    // counts as open.
    const auto unscanned = [&laid] {
        int count = 0;
        for (const engine::Ref<QV_Item>& item : laid)
            if (item && !item->IsScanned()) ++count;
        return count;
    };
    while (unscanned() > 0) {
        // The first tap that lowers the count ends the round, and the next one starts with a new
        // count. With three left, a tap that leaves two breaks off, whichever product it hit.
        const int before = unscanned();
        for (const engine::Ref<QV_Item>& item : laid) {
            if (!WaitOutAd(step)) return false;
            if (!item || item->IsScanned()) continue;
            const glm::vec3 p = engine::Camera::Main()->WorldToScreenPoint(AimCentre(item->GetGameObject()));
            TapPoint({p.x, p.y});
            if (StepUntil([&] { return unscanned() < before; }, 1)) break;
        }
        if (unscanned() == before) {
            Fail() << step << ": taps on the laid products scanned none of them";
            return false;
        }
    }
    // May be null when the customer has no money position. The wait then runs out with its
    // message, and the dereference further down is not reached.
    engine::GameObject* money = head && head->currencyPos ? &head->currencyPos->GetGameObject() : nullptr;
    if (!Await(
            step, "the customer holds out no money", [&] { return money && money->ActiveInHierarchy(); }, 3))
        return false;
    StepSeconds(0.5);  // the arm's reach
    if (!WaitOutAd(step)) return false;
    const glm::vec3 p = engine::Camera::Main()->WorldToScreenPoint(AimCentre(*money));
    TapPoint({p.x, p.y});
    const GameplayUI& ui = store.uiElements;
    if (!Await(
            step, "the tap on the money opened no payment",
            [&] { return IsUp(ui.cardPaymentPanel) || IsUp(ui.cashPaymentPanel); }, 2))
        return false;
    if (IsUp(ui.cardPaymentPanel)) {
        std::string script;
        // Drops the first character of the total and taps a key for each of the rest: "$12.34"
        // gives KeyBtn_1, KeyBtn_2, KeyBtn_., KeyBtn_3 and KeyBtn_4.
        for (const char key : TextOf("TotalAmount").substr(1)) script += fmt::format("tap KeyBtn_{}\n", key);
        if (!Play(step, script)) return false;
        if (!Tap(step, "CardSubmitBtn")) return false;
    } else {
        // With no change due CountChange succeeds without a tap, and the payment is just
        // submitted.
        if (!CountChange(Cents(TextOf("ChangeAmount")))) return false;
        if (!Tap(step, "CashSubmitBtn")) return false;
    }
    // The sale is over when the queue's front is another customer or the queue is empty.
    return Await(
        step, "the payment was not taken",
        [&] { return store.checkingCustomer.empty() || store.checkingCustomer.front() != head; }, 2);
}

bool Player::LeaveCounter(std::string_view step) {
    if (!Tap(step, "CheckoutBtn")) return false;
    // Waits for the Free state and the player's controls together, so the next task does not start
    // halfway through the return.
    return Await(
        step, "the view did not come back",
        [] { return Store().GameState() == GameStates::Free && IsUp(Store().uiElements.playerControls); }, 2);
}

// [SECTION] Reading the store

QV_DeliveryBox* Player::CarriedCarton() {
    // A carton counts as carried when its parent is the store's itemPoint; no flag is read, so the
    // answer follows the scene itself.
    const engine::Transform* hands = Store().itemPoint.Get();
    for (QV_DeliveryBox* box : engine::FindObjectsOfType<QV_DeliveryBox>())
        if (box->GetTransform().Parent() == hands) return box;
    return nullptr;
}

// The counterpart of CarriedCarton: every carton found whose parent is not the hands, including
// one still in flight after a throw.
std::vector<QV_DeliveryBox*> Player::LyingCartons() {
    std::vector<QV_DeliveryBox*> lying;
    const engine::Transform* hands = Store().itemPoint.Get();
    for (QV_DeliveryBox* box : engine::FindObjectsOfType<QV_DeliveryBox>())
        if (box->GetTransform().Parent() != hands) lying.push_back(box);
    return lying;
}

QV_ShelfBlock* Player::FreeBlockFor(int shelfType, int itemID) {
    // Takes the first block in the store's order that has the right shelf type and either belongs
    // to no product (ID 0) or already to this one and is empty or has room. A block marked for
    // another product is passed over even when it is empty.
    for (const engine::Ref<QV_ItemsContainer>& piece : Store().itemsContainers)
        if (piece)
            for (const engine::Ref<QV_ShelfBlock>& block : piece->blocksList)
                if (block && static_cast<int>(block->shelfType) == shelfType &&
                    (block->ItemID() == 0 ||
                     (block->ItemID() == itemID && (!block->HasItems() || block->CanAddItem()))))
                    return block.Get();
    return nullptr;
}

QV_ShelfBlock* Player::StockedBlock() {
    // The first block with anything on it, whatever the product; null when all shelves are empty.
    for (const engine::Ref<QV_ItemsContainer>& piece : Store().itemsContainers)
        if (piece)
            for (const engine::Ref<QV_ShelfBlock>& block : piece->blocksList)
                if (block && block->HasItems()) return block.Get();
    return nullptr;
}

bool Player::AtObjective(ObjectiveType type) {
    const QV_Gameplay* store = QV_Gameplay::Instance();
    // Answers false while there is no store, so it can be polled at any time.
    return store && store->CurrentObjective() == type;
}

}  // namespace bot
