#pragma once
// Input scripts: a text file of a player's input (taps, presses, look-pad and stick drags, keys,
// typed text) replayed into a run at given game times, for tests, bug reports and screenshots.
// The script only queues input through engine::Input, as the front end does; it never touches
// the game's state. The parser reads the whole text before anything runs; the player runs the
// lines frame by frame from a hook placed first in the frame's input step, so the events a line
// queues are the state of the very frame it runs in.
//
// One command a line, run in order; blank lines and lines starting with '#' are skipped:
//   wait S                  wait S seconds of game time
//   tap X Y | NAME | centre pointer down, and up on the next frame
//   press X Y | NAME | centre   pointer down and kept down
//   hold S                  keep the pressed pointer down S seconds
//   release                 let the pressed pointer go
//   drag look DX DY [S]     drag the look pad by DX, DY screen pixels over S seconds (0.25)
//   drag stick DX DY S      hold the on-screen stick displaced by DX, DY (fractions of its
//                           radius, -1..1) for S seconds, then let go
//   key down K | key up K | key K S   a key pressed, let go, or held S seconds
//   type TEXT...            the rest of the line as typed text
//   look-at NAME            drag the look pad until the view points at the object's centre
// X Y are points of the 1920 x 1080 reference canvas as it is scaled to the screen, origin at
// the bottom-left (as screen positions are); NAME is an active object's name (for tap and
// press, an interface element, tapped at its centre). A line that waits or acts takes its
// time; a line that queues input takes at least one frame, so the next one starts on the
// frame after.

#include "platform/input/input.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One command of a script, as read.
struct InputScriptLine {
    enum class Verb {
        Wait,
        Tap,
        Press,
        Hold,
        Release,
        DragLook,
        DragStick,
        KeyDown,
        KeyUp,
        KeyHold,
        Type,
        LookAt,
        Background
    };
    /// Where a tap or a press lands.
    enum class Place { Point, Element, Centre };

    Verb verb = Verb::Wait;
    Place place = Place::Point;
    /// A canvas point (tap, press), a drag in pixels (look) or a displacement (stick).
    glm::vec2 amount{0};
    /// Game seconds waited, held, or taken by a drag; real seconds in the background.
    double seconds = 0;
    KeyCode key = KeyCode::None;
    /// An element's or object's name, or the text typed.
    std::string name;
    /// Its line number in the file, from 1, and the line as written (for messages).
    int number = 0;
    std::string text;
};

/// A parsed script: its commands in order and the file they came from.
struct InputScript {
    std::string file;
    std::vector<InputScriptLine> lines;

    /// Reads a script's text. At the first line it can't read, `error` gets one message naming
    /// the file, the line number and the line, and the answer is none.
    static std::optional<InputScript> Parse(std::string_view text, std::string_view file, std::string& error);
    /// The message for a line that failed: `file:number: "line": reason`.
    static std::string Message(std::string_view file, const InputScriptLine& line, std::string_view reason);
};

/// Plays a script into the current engine context, one frame at a time.
class InputScriptPlayer {
public:
    /// Pointer ids the script's pointers use, clear of the front end's mouse and fingers.
    static constexpr int kTapPointer = 100;
    static constexpr int kLookPointer = 101;
    static constexpr int kStickPointer = 102;
    /// How far off the view may point when a look-at ends (degrees of yaw and of pitch), and
    /// how many frames it may take.
    static constexpr float kLookTolerance = 0.5f;
    static constexpr int kLookFrameLimit = 600;

    /// Plays `script` from the next frame on (replacing one still playing). Its step is put
    /// first in the input hooks, before the step that turns queued events into the frame's
    /// input. A line that fails (an element or object that isn't there, a look-at that doesn't
    /// arrive) logs one error line and asks the run to quit with exit code 1.
    static void Install(InputScript script);
    /// Whether the current context's script has run its last line or stopped on a failure
    /// (true when none was installed).
    static bool Finished();
};

}  // namespace engine
