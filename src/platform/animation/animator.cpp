#include "platform/animation/animator.h"

#include "platform/animation/animation_pose.h"
#include "platform/animation/animator_system.h"
#include "platform/app/log.h"
#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace engine {
namespace {

// Calls the method registered under `method` on every behaviour of the object that has one.
void CallEvent(const GameObject& object, const std::string& method, const std::string& state) {
    std::vector<std::pair<Ref<Behaviour>, std::function<void(Behaviour&)>>> targets;
    for (const auto& component : object.Components())
        if (auto* b = dynamic_cast<Behaviour*>(component.get()); b && !b->IsDestroying())
            if (const detail::NamedMethod* m = detail::FindNamedMethod(typeid(*b), method))
                targets.emplace_back(b, m->call);
    if (targets.empty()) {
        Debug::LogWarningf(
            "animation event '{}' of state '{}' on '{}': no behaviour has a method registered "
            "under that name",
            method, state, object.Name());
        return;
    }
    const std::string what = "animation event '" + method + "'";
    // Named members, not a structured binding: clang 14 (the fuzz build) can't capture bindings.
    for (auto& target : targets) {
        auto& call = target.second;
        if (Behaviour* b = target.first.Get(); b && !b->IsDestroying()) SafeCallback(what, [&] { call(*b); });
    }
}

bool Loops(const AnimationClip& clip) {
    return clip.loop && clip.length > 0;
}

}  // namespace

AnimationClip AnimationClip::Turn(std::string name, std::string childPath, glm::vec3 fromEuler,
                                  glm::vec3 toEuler, float length) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = std::max(0.0f, length);
    AnimationKey from, to;
    from.localEulerAngles = fromEuler;
    to.time = clip.length;
    to.localEulerAngles = toEuler;
    clip.tracks.push_back({std::move(childPath), {from, to}});
    return clip;
}

// [SECTION] States

void Animator::AddState(AnimationClip clip) {
    if (!std::isfinite(clip.length) || clip.length < 0) clip.length = 0;
    for (AnimationTrack& track : clip.tracks)
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    // Events fire within the clip: one before its start fires at 0, one after its end at the end.
    for (AnimationEvent& event : clip.events)
        event.time = std::isfinite(event.time) ? std::clamp(event.time, 0.0f, clip.length) : 0.0f;
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (AnimationClip& state : states_)
        if (state.name == clip.name) {
            state = std::move(clip);
            return;
        }
    states_.push_back(std::move(clip));
}

bool Animator::HasState(std::string_view name) const {
    return Find(name) != nullptr;
}

const AnimationClip* Animator::Find(std::string_view name) const {
    for (const AnimationClip& state : states_)
        if (state.name == name) return &state;
    return nullptr;
}

// [SECTION] Playback

void Animator::Play(std::string_view name) {
    const AnimationClip* clip = Find(name);
    if (!clip) {
        Debug::LogWarningf("the animator of '{}' has no state '{}'; nothing played", GetGameObject().Name(),
                           name);
        return;
    }
    played_.emplace_back(name);
    if (current_ == name && IsPlaying()) return;
    current_ = std::string(name);
    time_ = 0;
    playing_ = true;
    fresh_ = true;
    ++playback_;
    // Seen at once; a clip of length 0 shows its end here, since its keys all sit at 0.
    ApplyPose(*clip, 0);
}

float Animator::NormalizedTime() const {
    const AnimationClip* clip = current_.empty() ? nullptr : Find(current_);
    if (!clip) return 0;
    if (!Loops(*clip) && !playing_) return 1;
    if (clip->length <= 0) return 0;
    return static_cast<float>(time_ / clip->length);
}

bool Animator::IsPlaying() const {
    return playing_;
}

void Animator::Advance(float deltaTime) {
    if (!playing_) return;
    const AnimationClip* clip = Find(current_);
    if (!clip) {
        playing_ = false;
        return;
    }
    const double step = static_cast<double>(deltaTime) * speed;
    const double advance = std::isfinite(step) ? std::max(0.0, step) : 0.0;
    if (advance <= 0 && !fresh_) return;

    // Events at 0 fire on a playback's first advance: start just before it.
    const double from = fresh_ ? -1.0 : time_;
    double to = time_ + advance;
    const bool loops = Loops(*clip);
    if (!loops && to >= clip->length) {
        to = clip->length;
        playing_ = false;  // ended before its events run, so an event may play it again
    }
    time_ = to;
    fresh_ = false;
    ApplyPose(*clip, static_cast<float>(loops ? std::fmod(to, static_cast<double>(clip->length)) : to));
    FireEvents(*clip, from, to);
}

void Animator::ApplyPose(const AnimationClip& clip, float time) {
    Transform& root = GetTransform();
    for (const AnimationTrack& track : clip.tracks) {
        Transform* target = track.childPath.empty() ? &root : root.Find(track.childPath);
        if (!target) {
            if (std::find(missingPaths_.begin(), missingPaths_.end(), track.childPath) ==
                missingPaths_.end()) {
                missingPaths_.push_back(track.childPath);
                Debug::LogWarningf("the animator of '{}' finds no child '{}' (state '{}')",
                                   GetGameObject().Name(), track.childPath, clip.name);
            }
            continue;
        }
        const detail::TrackPose pose = detail::SampleTrack(track, time);
        if (pose.localPosition) target->SetLocalPosition(*pose.localPosition);
        if (pose.localRotation) target->SetLocalRotation(*pose.localRotation);
        if (pose.localScale) target->SetLocalScale(*pose.localScale);
    }
}

// Fires, in order, every event whose time in the playback lies in (from, to]: a looping clip's
// events once for each pass the span touches. An event that destroys this player or starts
// another playback ends the rest.
void Animator::FireEvents(const AnimationClip& clip, double from, double to) {
    if (clip.events.empty()) return;
    // Copies: an event may add or replace states, which moves the clip.
    const std::vector<AnimationEvent> events = clip.events;
    const std::string state = clip.name;
    const double length = clip.length;
    const bool loops = Loops(clip);
    const auto firstPass = loops && from > 0 ? static_cast<long long>(std::floor(from / length)) : 0LL;
    const auto lastPass = loops ? static_cast<long long>(std::floor(to / length)) : 0LL;

    const Ref<Animator> self(this);
    const std::uint64_t playback = playback_;
    for (long long pass = firstPass; pass <= lastPass; ++pass)
        for (const AnimationEvent& event : events) {
            const double at = static_cast<double>(pass) * length + event.time;
            if (at <= from || at > to) continue;
            CallEvent(GetGameObject(), event.methodName, state);
            if (!self.IsAlive() || IsDestroying() || playback_ != playback) return;
        }
}

// [SECTION] Lifecycle

void Animator::Awake() {
    AnimatorSystem::Current().Add(*this);
    registered_ = true;
}

void Animator::OnDestroy() {
    if (!registered_) return;
    registered_ = false;
    if (AnimatorSystem* system = Ctx().FindModule<AnimatorSystem>()) system->Remove(*this);
}

}  // namespace engine
