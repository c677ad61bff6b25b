#pragma once
// engine::Event<Args...>: a multicast broadcast without return values. Raising iterates over a
// snapshot of the subscribers: one added during a raise is not called by it, and one removed
// (or whose owner is destroyed) before its turn is skipped.

#include "platform/core/lifecycle.h"
#include "platform/core/ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// What Event::Add returns; Remove takes it back. A stale or null one is harmless.
struct Subscription {
    std::uint64_t id = 0;
    bool IsNull() const { return id == 0; }
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Subscribes a handler.
    Subscription Add(Handler handler) { return AddEntry(ObjectId{}, false, std::move(handler)); }
    /// Subscribes a handler that is skipped (and dropped) once its owner is destroyed.
    Subscription Add(const Ref<Object>& owner, Handler handler) {
        return AddEntry(owner.Id(), true, std::move(handler));
    }
    void Remove(Subscription subscription) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->id == subscription.id) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
    }
    void RemoveAll() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    std::size_t Count() const { return entries_.size(); }

    /// Calls every subscriber in the order they subscribed.
    void Invoke(Args... args) {
        const auto snapshot = entries_;
        bool pruned = false;
        for (const auto& e : snapshot) {
            if (e->removed) continue;
            if (e->owned && !detail::ResolveObject(e->owner)) {
                e->removed = true;
                pruned = true;
                continue;
            }
            SafeCallback("an event handler", [&] { e->handler(args...); });
        }
        if (pruned) std::erase_if(entries_, [](const auto& e) { return e->removed; });
    }

private:
    struct Entry {
        std::uint64_t id;
        ObjectId owner;
        bool owned;
        bool removed = false;
        Handler handler;
    };
    Subscription AddEntry(ObjectId owner, bool owned, Handler handler) {
        const std::uint64_t id = ++nextId_;
        entries_.push_back(std::make_shared<Entry>(Entry{id, owner, owned, false, std::move(handler)}));
        return {id};
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 0;
};

/// One subscription an object keeps to an event that belongs to another object: subscribing
/// again while subscribed does nothing, and it is removed once. The event is handed in at each
/// call (looked up then, since its owner may be gone), so no pointer to it is kept.
template <class... Args>
class EventSubscription {
public:
    bool IsSubscribed() const { return subscribed_; }
    /// Subscribes unless already subscribed; a null event is ignored.
    void Subscribe(Event<Args...>* event, const Ref<Object>& owner,
                   typename Event<Args...>::Handler handler) {
        if (!event || subscribed_) return;
        subscription_ = event->Add(owner, std::move(handler));
        subscribed_ = true;
    }
    /// Removes the subscription from the event (when there still is one).
    void Unsubscribe(Event<Args...>* event) {
        if (event && subscribed_) event->Remove(subscription_);
        subscribed_ = false;
    }

private:
    Subscription subscription_;
    bool subscribed_ = false;
};

}  // namespace engine
