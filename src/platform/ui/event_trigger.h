#pragma once
// Raises scene events for pointer events on its element: pointer enter, exit, down, up,
// click, the start, steps and end of a drag, and the mouse wheel. It takes only the types it
// has an entry for, so it does not keep drags from a scroll view or clicks from a button
// further up.

#include "platform/core/scene_event.h"
#include "platform/ui/ui_behaviour.h"

#include <array>
#include <functional>
#include <memory>

namespace engine {

using EventTriggerType = PointerEventType;

class EventTrigger final : public UiBehaviour {
public:
    using Entry = SceneEventOf<const PointerEventData&>;

    /// The entry for a type, made when missing.
    Entry& GetEntry(EventTriggerType type);
    bool HasEntry(EventTriggerType type) const { return entries_[Index(type)] != nullptr; }
    /// Adds a run-time listener to the entry of a type.
    void AddListener(EventTriggerType type, std::function<void(const PointerEventData&)> listener);

protected:
    bool ReceivesPointerEvent(PointerEventType type) const override { return HasEntry(type); }
    void OnPointerEnter(const PointerEventData& data) override {
        Raise(PointerEventType::PointerEnter, data);
    }
    void OnPointerExit(const PointerEventData& data) override { Raise(PointerEventType::PointerExit, data); }
    void OnPointerPressed(const PointerEventData& data) override {
        Raise(PointerEventType::PointerDown, data);
    }
    void OnPointerReleased(const PointerEventData& data) override {
        Raise(PointerEventType::PointerUp, data);
    }
    void OnPointerClick(const PointerEventData& data) override {
        Raise(PointerEventType::PointerClick, data);
    }
    void OnBeginDrag(const PointerEventData& data) override { Raise(PointerEventType::BeginDrag, data); }
    void OnDrag(const PointerEventData& data) override { Raise(PointerEventType::Drag, data); }
    void OnEndDrag(const PointerEventData& data) override { Raise(PointerEventType::EndDrag, data); }
    void OnScroll(const PointerEventData& data) override { Raise(PointerEventType::Scroll, data); }

private:
    static std::size_t Index(EventTriggerType type) { return static_cast<std::size_t>(type); }
    void Raise(EventTriggerType type, const PointerEventData& data) const;

    std::array<std::unique_ptr<Entry>, kPointerEventTypeCount> entries_;
};

}  // namespace engine
