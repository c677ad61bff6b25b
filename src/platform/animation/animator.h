#pragma once
// The animation player: a component holding named states (clips). Each clip has a length, a
// loop flag, key-framed local poses of named children and events at set times that call a
// method of the object's behaviours registered by name (RegisterMethod). The player advances in
// frame step 6, in game time times its speed, also headless, and keeps a list of the states it
// was asked to play so tests can read what was shown.

#include "platform/core/behaviour.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One key of a track: at `time` seconds the child has these local values (each optional; a
/// value a key leaves out is not animated by that track).
struct AnimationKey {
    float time = 0;
    std::optional<glm::vec3> localPosition;
    std::optional<glm::vec3> localEulerAngles;
    std::optional<glm::vec3> localScale;
};

/// The keys of one child, found by its path of names below the player's object ("Lid" or
/// "Body/Door"; empty for the object itself). Between keys values are interpolated linearly
/// (angles through rotations, so 350° to 10° turns by 20°).
struct AnimationTrack {
    std::string childPath;
    std::vector<AnimationKey> keys;
};

/// A method called by name when playback passes `time` (kept within the clip's length): on
/// every behaviour of the player's object that registered one under that name, once per
/// playback (once per pass of a looping clip), in time order even when one frame passes
/// several. An event that destroys the player or plays another state ends the rest of the
/// frame's events.
struct AnimationEvent {
    float time = 0;
    std::string methodName;
};

struct AnimationClip {
    std::string name;
    /// Seconds at speed 1 (at least 0; a clip of length 0 ends on the frame it starts).
    float length = 1;
    /// Starts over at its end (a clip of length 0 never does).
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    /// A clip that turns one child from one local angle to another over `length` seconds
    /// (a lid or a door opening or closing).
    static AnimationClip Turn(std::string name, std::string childPath, glm::vec3 fromEuler, glm::vec3 toEuler,
                              float length);
};

class Animator final : public Behaviour {
public:
    /// Multiplies the game time step; 0 (or less) holds the pose.
    float speed = 1;

    /// Adds or replaces a state (its keys and events are put in time order).
    void AddState(AnimationClip clip);
    bool HasState(std::string_view name) const;
    const std::vector<AnimationClip>& States() const { return states_; }

    /// Plays a state from its start, showing its first pose at once (a clip of length 0 its
    /// end pose); a state that is playing already and has not ended goes on as it is. A
    /// finished state starts again. An unknown name logs one line and changes nothing.
    void Play(std::string_view name);
    /// The state playing or last played ("" before the first Play).
    const std::string& CurrentState() const { return current_; }
    /// Playback position as a fraction of the clip's length (1 once a clip that does not loop
    /// has ended; looping clips keep counting up: 2.5 is halfway through the third pass).
    float NormalizedTime() const;
    /// True while a state plays and has not reached its end (a looping clip never ends).
    bool IsPlaying() const;
    /// Every state Play was asked for, in order (for tests and headless runs).
    const std::vector<std::string>& PlayedStates() const { return played_; }

    /// Internal: frame step 6 advances every enabled player by the game time step.
    void Advance(float deltaTime);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const AnimationClip* Find(std::string_view name) const;
    void ApplyPose(const AnimationClip& clip, float time);
    void FireEvents(const AnimationClip& clip, double from, double to);

    std::vector<AnimationClip> states_;
    std::vector<std::string> played_;
    std::string current_;
    /// Seconds into the current state's playback (not wrapped for looping clips).
    double time_ = 0;
    bool playing_ = false;
    /// Nothing of this playback has been advanced yet (its events at 0 are still to fire).
    bool fresh_ = false;
    /// Counts playbacks begun, so events can tell that one of them started another.
    std::uint64_t playback_ = 0;
    bool registered_ = false;
    /// Child paths already logged as missing (each once).
    std::vector<std::string> missingPaths_;
};

}  // namespace engine
