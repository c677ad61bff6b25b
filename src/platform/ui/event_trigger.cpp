/*
 * Keeps an entry per pointer event type, made on first request. Making one, even without
 * listeners, makes the element receive that type; raising a type without an entry does nothing.
 */
#include "platform/ui/event_trigger.h"

namespace engine {

EventTrigger::Entry& EventTrigger::GetEntry(EventTriggerType type) {
    auto& entry = entries_[Index(type)];
    if (!entry) entry = std::make_unique<Entry>();
    return *entry;
}

void EventTrigger::AddListener(EventTriggerType type, std::function<void(const PointerEventData&)> listener) {
    GetEntry(type).AddListener(std::move(listener));
}

void EventTrigger::Raise(EventTriggerType type, const PointerEventData& data) const {
    if (const auto& entry = entries_[Index(type)]) entry->Invoke(data);
}

}  // namespace engine
