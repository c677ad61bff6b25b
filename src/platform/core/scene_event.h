#pragma once
// engine::SceneEvent: what an editor wires (a button's click, an objective's completion) — an
// ordered list of calls, each bound to its target object's handle, so a call to a destroyed
// target is skipped. Runtime listeners may be added too; they run after the wired calls.

#include "platform/core/lifecycle.h"
#include "platform/core/ref.h"

#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class SceneEventOf {
public:
    using Call = std::function<void(Args...)>;

    /// A wired call on `target` (set up by a scene builder).
    void AddCall(const Ref<Object>& target, Call call) { calls_.push_back({target.Id(), true, std::move(call)}); }
    /// A listener added at run time, not tied to an object.
    void AddListener(Call call) { listeners_.push_back({ObjectId{}, false, std::move(call)}); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t CallCount() const { return calls_.size(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const auto calls = calls_;
        const auto listeners = listeners_;
        for (const auto* list : {&calls, &listeners})
            for (const auto& c : *list) {
                if (c.bound && !detail::ResolveObject(c.target)) continue;
                SafeCallback("a scene event call", [&] { c.call(args...); });
            }
    }

private:
    struct Entry {
        ObjectId target;
        bool bound;
        Call call;
    };
    std::vector<Entry> calls_;
    std::vector<Entry> listeners_;
};

using SceneEvent = SceneEventOf<>;

}  // namespace engine
