#include "platform/input/input_script.h"

#include "platform/app/application.h"
#include "platform/app/log.h"
#include "platform/app/screen.h"
#include "platform/core/behaviour.h"
#include "platform/core/context.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/on_screen_joystick.h"
#include "platform/input/touch_pad.h"
#include "platform/math/rotation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer_bounds.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

using Line = InputScriptLine;
using Verb = InputScriptLine::Verb;
using Place = InputScriptLine::Place;

//-----------------------------------------------------------------------------
// [SECTION] Reading
//-----------------------------------------------------------------------------

// A drag of the look pad without a time takes this long.
constexpr double kDefaultLookDragSeconds = 0.25;

constexpr std::array<std::pair<std::string_view, KeyCode>, 13> kKeyNames{{
    {"W", KeyCode::W},
    {"A", KeyCode::A},
    {"S", KeyCode::S},
    {"D", KeyCode::D},
    {"Up", KeyCode::Up},
    {"Down", KeyCode::Down},
    {"Left", KeyCode::Left},
    {"Right", KeyCode::Right},
    {"Space", KeyCode::Space},
    {"Escape", KeyCode::Escape},
    {"Return", KeyCode::Return},
    {"Backspace", KeyCode::Backspace},
    {"LeftShift", KeyCode::LeftShift},
}};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (true) {
        text = Trim(text);
        if (text.empty()) return words;
        std::size_t end = 0;
        while (end < text.size() && !IsBlank(text[end])) ++end;
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
}

// The text after the first `count` words.
std::string_view RestAfter(std::string_view text, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        text = Trim(text);
        std::size_t end = 0;
        while (end < text.size() && !IsBlank(text[end])) ++end;
        text.remove_prefix(end);
    }
    return Trim(text);
}

std::optional<double> Number(std::string_view word) {
    double value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<KeyCode> KeyNamed(std::string_view word) {
    for (const auto& [name, key] : kKeyNames)
        if (name == word) return key;
    return std::nullopt;
}

// Reads one command's words into `line`; the reason it can't, or "" when it can.
std::string ReadCommand(const std::vector<std::string_view>& words, std::string_view text, bool& pressed,
                        Line& line) {
    const std::string_view verb = words[0];
    const std::size_t count = words.size();
    auto seconds = [](std::string_view word, bool positive, double& out) {
        const std::optional<double> value = Number(word);
        if (!value || *value < 0 || (positive && *value == 0)) return false;
        out = *value;
        return true;
    };
    // A point (two numbers), "centre" or an element's name (the rest of the line).
    auto place = [&]() -> std::string {
        if (count < 2) return "needs X Y, an element's name or centre";
        if (Number(words[1])) {
            const std::optional<double> y = count == 3 ? Number(words[2]) : std::nullopt;
            if (!y) return "needs two numbers X Y";
            line.place = Place::Point;
            line.amount = {static_cast<float>(*Number(words[1])), static_cast<float>(*y)};
        } else if (count == 2 && (words[1] == "centre" || words[1] == "center")) {
            line.place = Place::Centre;
        } else {
            line.place = Place::Element;
            line.name = std::string(RestAfter(text, 1));
        }
        return "";
    };

    if (verb == "wait") {
        line.verb = Verb::Wait;
        if (count != 2 || !seconds(words[1], false, line.seconds)) return "needs a number of seconds";
    } else if (verb == "tap" || verb == "press") {
        line.verb = verb == "tap" ? Verb::Tap : Verb::Press;
        if (pressed) return "the pointer is still pressed (release it first)";
        if (std::string problem = place(); !problem.empty()) return problem;
        pressed = line.verb == Verb::Press;
    } else if (verb == "hold") {
        line.verb = Verb::Hold;
        if (count != 2 || !seconds(words[1], false, line.seconds)) return "needs a number of seconds";
        if (!pressed) return "nothing is pressed (press first)";
    } else if (verb == "release") {
        line.verb = Verb::Release;
        if (count != 1) return "takes nothing after it";
        if (!pressed) return "nothing is pressed (press first)";
        pressed = false;
    } else if (verb == "drag") {
        if (count < 4 || (words[1] != "look" && words[1] != "stick"))
            return "needs look or stick, then DX DY";
        const bool look = words[1] == "look";
        line.verb = look ? Verb::DragLook : Verb::DragStick;
        const std::optional<double> dx = Number(words[2]), dy = Number(words[3]);
        if (!dx || !dy) return "needs two numbers DX DY";
        line.amount = {static_cast<float>(*dx), static_cast<float>(*dy)};
        if (look) {
            line.seconds = kDefaultLookDragSeconds;
            if (count > 5 || (count == 5 && !seconds(words[4], true, line.seconds)))
                return "takes DX DY in pixels and an optional positive number of seconds";
        } else {
            if (count != 5 || !seconds(words[4], true, line.seconds))
                return "takes DX DY and a positive number of seconds";
            if (std::abs(*dx) > 1 || std::abs(*dy) > 1)
                return "DX and DY are fractions of the stick's radius, -1 to 1";
        }
    } else if (verb == "key") {
        if (count != 3) return "needs down K, up K, or K and a number of seconds";
        if (words[1] == "down" || words[1] == "up") {
            line.verb = words[1] == "down" ? Verb::KeyDown : Verb::KeyUp;
            const std::optional<KeyCode> key = KeyNamed(words[2]);
            if (!key) return fmt::format("unknown key '{}'", words[2]);
            line.key = *key;
        } else {
            line.verb = Verb::KeyHold;
            const std::optional<KeyCode> key = KeyNamed(words[1]);
            if (!key) return fmt::format("unknown key '{}'", words[1]);
            line.key = *key;
            if (!seconds(words[2], false, line.seconds)) return "needs a number of seconds after the key";
        }
    } else if (verb == "type") {
        line.verb = Verb::Type;
        line.name = std::string(RestAfter(text, 1));
        if (line.name.empty()) return "needs the text to type";
    } else if (verb == "background") {
        line.verb = Verb::Background;
        if (count != 2 || !seconds(words[1], false, line.seconds)) return "needs a number of seconds";
    } else if (verb == "look-at") {
        line.verb = Verb::LookAt;
        line.name = std::string(RestAfter(text, 1));
        if (line.name.empty()) return "needs an object's name";
    } else {
        return fmt::format("unknown command '{}'", verb);
    }
    return "";
}

}  // namespace

std::string InputScript::Message(std::string_view file, const InputScriptLine& line,
                                 std::string_view reason) {
    return fmt::format("{}:{}: \"{}\": {}", file, line.number, line.text, reason);
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view file,
                                              std::string& error) {
    InputScript script;
    script.file = std::string(file);
    bool pressed = false;
    int number = 0;
    while (!text.empty()) {
        const std::size_t cut = text.find('\n');
        const std::string_view raw = Trim(text.substr(0, cut));
        text.remove_prefix(cut == std::string_view::npos ? text.size() : cut + 1);
        ++number;
        if (raw.empty() || raw.front() == '#') continue;
        Line line;
        line.number = number;
        line.text = std::string(raw);
        if (std::string problem = ReadCommand(Words(raw), raw, pressed, line); !problem.empty()) {
            error = Message(file, line, problem);
            return std::nullopt;
        }
        script.lines.push_back(std::move(line));
    }
    return script;
}

//-----------------------------------------------------------------------------
// [SECTION] Places on the screen
//-----------------------------------------------------------------------------

namespace {

// Screen pixels per reference-canvas unit: the top-most root canvas's scale, or with no canvas
// the default canvas's (1920 x 1080 matched half by width, half by height).
float CanvasScale() {
    const Canvas* top = nullptr;
    for (const Canvas* canvas : FindObjectsOfType<Canvas>())
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas() &&
            (!top || canvas->sortingOrder > top->sortingOrder))
            top = canvas;
    if (top) return top->ScaleFactor();
    return std::sqrt(static_cast<float>(Screen::Width()) / 1920.0f * static_cast<float>(Screen::Height()) /
                     1080.0f);
}

glm::vec2 ScreenCentre() {
    return {Screen::Width() * 0.5f, Screen::Height() * 0.5f};
}

// Whether the top-most interface element under a point is the look pad (or inside it).
bool PadOnTop(const TouchPad& pad, glm::vec2 point) {
    return UiSystem::IsOnTop(pad.GetGameObject(), point);
}

// Whether a press at that point would also reach an object of the scene that takes taps: the
// look pad passes presses through, so a grip over an armed object would act on it.
bool ReachesTapTarget(glm::vec2 point) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(point), hit, 1000.0f, Physics::kDefaultRaycastLayers))
        return false;
    const GameObject* object = hit.GetGameObject();
    if (!object) return false;
    for (const auto& component : object->Components())
        if (dynamic_cast<const Behaviour*>(component.get())) return true;
    return false;
}

// Where a finger goes down on the look pad for a stroke: so that the stroke stays on the pad
// when it can, never on a button over it, and, where the pad allows, not over a scene object
// that takes taps (a look must not tap). None when no part of the pad is uncovered.
std::optional<glm::vec2> GripPoint(const TouchPad& pad, glm::vec2 stroke) {
    const UiRect area = pad.GetRectTransform().PixelRect();
    if (area.width < 2 || area.height < 2) return std::nullopt;
    const glm::vec2 low = area.Min() + 1.0f, high = area.Max() - 1.0f;
    const glm::vec2 preferred = glm::clamp(area.Center() - stroke * 0.5f, low, high);
    if (PadOnTop(pad, preferred) && !ReachesTapTarget(preferred)) return preferred;
    constexpr int kSteps = 12;
    std::optional<glm::vec2> best, bestTapping;
    const auto closer = [&](const std::optional<glm::vec2>& current, glm::vec2 p) {
        return !current || glm::distance(p, preferred) < glm::distance(*current, preferred);
    };
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j) {
            const glm::vec2 p = glm::mix(low, high, glm::vec2(i, j) / float(kSteps));
            if (!PadOnTop(pad, p)) continue;
            std::optional<glm::vec2>& slot = ReachesTapTarget(p) ? bestTapping : best;
            if (closer(slot, p)) slot = p;
        }
    return best ? best : bestTapping;
}

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] Playing
//-----------------------------------------------------------------------------

namespace {

// Look-at: the first drag, before the view's response to the pad is known, and the most a
// frame drags (a quick flick, not a jump).
constexpr float kProbePixels = 10.0f;
constexpr float kMaxPixelsPerFrame = 60.0f;
// Game time reached a line's moment when it is this close.
constexpr double kTimeSlack = 1e-6;

enum class Progress { Running, Done, Failed };

// What the running line has done so far.
struct Activity {
    int frame = 0;                // frames the line has run before this one
    std::optional<double> start;  // game time at which it began
    glm::vec2 from{0};            // where its pointer went down
    glm::vec2 at{0};              // where its pointer is
    bool down = false;            // its pointer is down
    bool strokeOver = false;
    // Look-at: the view's yaw and pitch last frame, the drag then, and degrees per pixel seen.
    glm::vec2 lastView{0};
    glm::vec2 lastDrag{0};
    glm::vec2 response{0};
};

struct PlayerState {
    bool hooked = false;
    bool finished = true;
    InputScript script;
    std::size_t next = 0;
    Activity activity;
    glm::vec2 pressedAt{0};  // where a press holds the pointer
    std::string failure;     // set by a line that failed
    // While the script keeps the game in the background: until when, in real time.
    std::optional<double> backgroundUntil;
};

// What holds the application's pause while the script keeps the game in the background.
constexpr const char* kBackgroundHolder = "input script";

PlayerState& State() {
    return Ctx().Module<PlayerState>();
}

Progress Fail(PlayerState& s, std::string reason) {
    s.failure = std::move(reason);
    return Progress::Failed;
}

std::optional<glm::vec2> PlaceOf(PlayerState& s, const Line& line) {
    switch (line.place) {
        case Place::Point:
            return line.amount * CanvasScale();
        case Place::Centre:
            return ScreenCentre();
        case Place::Element:
            break;
    }
    const GameObject* element = GameObject::Find(line.name);
    if (!element) {
        Fail(s, fmt::format("no active object named '{}'", line.name));
        return std::nullopt;
    }
    if (!element->GetComponent<RectTransform>()) {
        Fail(s, fmt::format("'{}' is not an interface element", line.name));
        return std::nullopt;
    }
    return UiSystem::ScreenPositionOf(*element);
}

bool Reached(const Activity& a, double seconds, double now) {
    return now + kTimeSlack >= *a.start + seconds;
}

Progress DragLook(PlayerState& s, const Line& line, double now) {
    Activity& a = s.activity;
    if (a.frame == 0) {
        const TouchPad* pad = FindObjectOfType<TouchPad>();
        if (!pad) return Fail(s, "no look pad on the screen");
        const std::optional<glm::vec2> grip = GripPoint(*pad, line.amount);
        if (!grip) return Fail(s, "the look pad is covered");
        a.from = a.at = *grip;
        Input::QueuePointerDown(a.from, InputScriptPlayer::kLookPointer);
        return Progress::Running;
    }
    // The last movement is read in the frame it happens; the finger lifts on the next.
    if (a.strokeOver) {
        Input::QueuePointerUp(a.at, InputScriptPlayer::kLookPointer);
        return Progress::Done;
    }
    const double t = std::clamp((now - *a.start) / line.seconds, 0.0, 1.0);
    a.at = a.from + line.amount * static_cast<float>(t);
    Input::QueuePointerMove(a.at, InputScriptPlayer::kLookPointer);
    a.strokeOver = t >= 1.0 - kTimeSlack;
    return Progress::Running;
}

Progress DragStick(PlayerState& s, const Line& line, double now) {
    Activity& a = s.activity;
    if (a.frame == 0) {
        const OnScreenJoystick* stick = FindObjectOfType<OnScreenJoystick>();
        if (!stick) return Fail(s, "no on-screen stick on the screen");
        const UiRect area = stick->GetRectTransform().PixelRect();
        a.from = area.Center();
        a.at = a.from + line.amount * area.Size() * 0.5f;
        Input::QueuePointerDown(a.from, InputScriptPlayer::kStickPointer);
        return Progress::Running;
    }
    if (a.frame == 1) Input::QueuePointerMove(a.at, InputScriptPlayer::kStickPointer);
    if (a.frame == 1 || !Reached(a, line.seconds, now)) return Progress::Running;
    Input::QueuePointerUp(a.at, InputScriptPlayer::kStickPointer);
    return Progress::Done;
}

// Turns the view by dragging the look pad: each frame it measures how far off the main
// camera's forward is from the object, and drags by that many degrees over the degrees per
// pixel the last drag turned it (a small probe first). The finger lifts and takes a new grip
// when the stroke would leave the pad.
Progress LookAt(PlayerState& s, const Line& line) {
    Activity& a = s.activity;
    const GameObject* target = GameObject::Find(line.name);
    if (!target) return Fail(s, fmt::format("no active object named '{}'", line.name));
    const Camera* camera = Camera::Main();
    if (!camera) return Fail(s, "no main camera");
    const std::optional<Bounds> bounds = RendererBounds::OfObject(*target);
    const glm::vec3 centre = bounds ? bounds->center : target->GetTransform().Position();
    const Transform& eye = camera->GetTransform();
    if (glm::distance(centre, eye.Position()) < 1e-4f) return Fail(s, "the camera is at the object's centre");

    const glm::vec2 view = YawPitch(eye.Forward());
    const glm::vec2 wanted = YawPitch(centre - eye.Position());
    const glm::vec2 off{WrapDegrees(wanted.x - view.x), wanted.y - view.y};
    if (a.frame > 0) {
        const glm::vec2 turned{WrapDegrees(view.x - a.lastView.x), view.y - a.lastView.y};
        for (int axis = 0; axis < 2; ++axis)
            if (std::abs(a.lastDrag[axis]) >= 0.5f &&
                std::abs(turned[axis]) > 1e-4f * std::abs(a.lastDrag[axis]))
                a.response[axis] = turned[axis] / a.lastDrag[axis];
    }
    a.lastView = view;
    a.lastDrag = {0, 0};

    if (std::abs(off.x) <= InputScriptPlayer::kLookTolerance &&
        std::abs(off.y) <= InputScriptPlayer::kLookTolerance) {
        if (a.down) Input::QueuePointerUp(a.at, InputScriptPlayer::kLookPointer);
        return Progress::Done;
    }
    if (a.frame >= InputScriptPlayer::kLookFrameLimit)
        return Fail(
            s, fmt::format("the view did not turn to '{}' within {} frames ({:.1f} degrees of yaw and {:.1f} "
                           "of pitch off)",
                           line.name, InputScriptPlayer::kLookFrameLimit, off.x, off.y));
    const TouchPad* pad = FindObjectOfType<TouchPad>();
    if (!pad) return Fail(s, "no look pad on the screen");
    if (!a.down) {
        const std::optional<glm::vec2> grip = GripPoint(*pad, {0, 0});
        if (!grip) return Fail(s, "the look pad is covered");
        a.at = *grip;
        a.down = true;
        Input::QueuePointerDown(a.at, InputScriptPlayer::kLookPointer);
        return Progress::Running;
    }
    glm::vec2 drag{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(off[axis]) <= InputScriptPlayer::kLookTolerance) continue;
        const float pixels =
            a.response[axis] != 0 ? off[axis] / a.response[axis] : std::copysign(kProbePixels, off[axis]);
        drag[axis] = std::clamp(pixels, -kMaxPixelsPerFrame, kMaxPixelsPerFrame);
    }
    const glm::vec2 next = a.at + drag;
    const UiRect area = pad->GetRectTransform().PixelRect();
    if (!area.Contains(next)) {
        Input::QueuePointerUp(a.at, InputScriptPlayer::kLookPointer);
        a.down = false;
        return Progress::Running;
    }
    a.at = next;
    a.lastDrag = drag;
    Input::QueuePointerMove(a.at, InputScriptPlayer::kLookPointer);
    return Progress::Running;
}

Progress RunLine(PlayerState& s, const Line& line, double now) {
    Activity& a = s.activity;
    switch (line.verb) {
        case Verb::Wait:
        case Verb::Hold:
            return Reached(a, line.seconds, now) ? Progress::Done : Progress::Running;
        case Verb::Tap:
            if (a.frame == 0) {
                const std::optional<glm::vec2> point = PlaceOf(s, line);
                if (!point) return Progress::Failed;
                a.at = *point;
                Input::QueuePointerDown(a.at, InputScriptPlayer::kTapPointer);
                return Progress::Running;
            }
            Input::QueuePointerUp(a.at, InputScriptPlayer::kTapPointer);
            return Progress::Done;
        case Verb::Press: {
            const std::optional<glm::vec2> point = PlaceOf(s, line);
            if (!point) return Progress::Failed;
            s.pressedAt = *point;
            Input::QueuePointerDown(s.pressedAt, InputScriptPlayer::kTapPointer);
            return Progress::Done;
        }
        case Verb::Release:
            Input::QueuePointerUp(s.pressedAt, InputScriptPlayer::kTapPointer);
            return Progress::Done;
        case Verb::DragLook:
            return DragLook(s, line, now);
        case Verb::DragStick:
            return DragStick(s, line, now);
        case Verb::KeyDown:
        case Verb::KeyUp:
            Input::QueueKey(line.key, line.verb == Verb::KeyDown);
            return Progress::Done;
        case Verb::KeyHold:
            if (a.frame == 0) {
                Input::QueueKey(line.key, true);
                return Progress::Running;
            }
            if (!Reached(a, line.seconds, now)) return Progress::Running;
            Input::QueueKey(line.key, false);
            return Progress::Done;
        case Verb::Type:
            Input::QueueText(line.name);
            return Progress::Done;
        case Verb::LookAt:
            return LookAt(s, line);
        case Verb::Background:
            // As the window minimised: no frames until the real seconds have passed (the
            // paused step lets go), then the line ends on the first frame back.
            if (a.frame == 0) {
                s.backgroundUntil = Time::RealtimeSinceStartup() + line.seconds;
                FrameLoop::HoldPause(kBackgroundHolder, true);
                return Progress::Running;
            }
            return s.backgroundUntil ? Progress::Running : Progress::Done;
    }
    return Progress::Done;
}

// The paused step: brings the game back once its time in the background is over.
void PausedStep(double /*realStep*/) {
    PlayerState& s = State();
    if (!s.backgroundUntil || Time::RealtimeSinceStartup() < *s.backgroundUntil) return;
    s.backgroundUntil.reset();
    FrameLoop::HoldPause(kBackgroundHolder, false);
}

// The input hook: runs the script's lines for this frame, before the frame's input is read.
void Step() {
    PlayerState& s = State();
    if (s.finished) return;
    const double now = Time::GameTime();
    while (s.next < s.script.lines.size()) {
        const Line& line = s.script.lines[s.next];
        if (!s.activity.start) s.activity.start = now;
        const Progress progress = RunLine(s, line, now);
        if (progress == Progress::Failed) {
            Debug::LogError(InputScript::Message(s.script.file, line, s.failure));
            s.finished = true;
            Application::Quit(1);
            return;
        }
        if (progress == Progress::Running) {
            ++s.activity.frame;
            return;
        }
        // A wait hands its end time on to the next line, so waits add up exactly; a line that
        // queued input lets its events be read before the next line runs (on the next frame).
        const bool waited = line.verb == Verb::Wait || line.verb == Verb::Hold;
        const double end = *s.activity.start + line.seconds;
        ++s.next;
        s.activity = Activity{};
        if (!waited) break;
        s.activity.start = end;
    }
    if (s.next >= s.script.lines.size()) {
        s.finished = true;
        Debug::Logf("{}: the input script ended at {:.2f} s of game time", s.script.file, now);
    }
}

}  // namespace

void InputScriptPlayer::Install(InputScript script) {
    PlayerState& s = State();
    s.script = std::move(script);
    s.next = 0;
    s.activity = Activity{};
    s.failure.clear();
    s.finished = false;
    if (s.hooked) return;
    s.hooked = true;
    Ctx().hooks.input.push_front(Step);
    Ctx().hooks.pausedStep.push_back(PausedStep);
}

bool InputScriptPlayer::Finished() {
    const PlayerState* s = Ctx().FindModule<PlayerState>();
    return !s || s->finished;
}

}  // namespace engine
