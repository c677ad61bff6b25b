/*
 * Both overloads log a warning and give up when there is no behaviour, and otherwise start a
 * coroutine that waits and then makes the call.
 */
#include "effects/my_utility.h"

#include "platform/app/log.h"

void MyUtility::Invoke(engine::Behaviour* mb, std::function<void()> a, float delay) {
    if (!mb) {
        engine::Debug::LogWarning("a delayed call was asked for with no behaviour to carry it");
        return;
    }
    mb->StartRoutine(InvokeRoutine(std::move(a), delay));
}

void MyUtility::Invoke(engine::Behaviour* mb, engine::SceneEvent e, float delay) {
    if (!mb) {
        engine::Debug::LogWarning("a delayed event was asked for with no behaviour to carry it");
        return;
    }
    mb->StartRoutine(InvokeRoutine(std::move(e), delay));
}

// The wait comes first, so even a delay of 0 runs the call on a later frame.
engine::Routine MyUtility::InvokeRoutine(std::function<void()> a, float delay) {
    co_await engine::WaitForSeconds{delay};
    // Calling an empty std::function would throw, so it is skipped.
    if (a) a();
}

// The event is taken by value so that the coroutine's own frame holds it through the wait.
engine::Routine MyUtility::InvokeRoutine(engine::SceneEvent e, float delay) {
    co_await engine::WaitForSeconds{delay};
    e.Invoke();
}
