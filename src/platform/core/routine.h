#pragma once
// Routines: C++20 coroutines owned by a behaviour. A routine waits with
//   co_await WaitForSeconds{s};          game time
//   co_await WaitForSecondsRealtime{s};  real time
//   co_await NextFrame{};                the next frame's routine step
//   co_await EndOfFrame{};               after this frame's rendering
//   co_await WaitUntil{predicate};       checked once a frame, from the next frame on
//   co_await OtherRoutine(args);         runs the other routine to its end
// Every wait but EndOfFrame resumes no earlier than the next frame. Routines take their
// parameters by value and are never capturing lambdas (a capture dies with the lambda).

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

namespace detail {
struct RoutineEntry;
}

class Routine {
public:
    struct promise_type {
        detail::RoutineEntry* entry = nullptr;  ///< the top-level routine this frame runs in
        std::coroutine_handle<> continuation;   ///< the routine awaiting this one, if any
        std::exception_ptr error;
        bool finished = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsFinished() const { return !handle_ || handle_.promise().finished; }

    // Awaiting a routine from another: the child's first step runs at once, and the parent
    // goes on when the child ends (an error in the child is rethrown in the parent).
    bool await_ready() const noexcept { return !handle_ || handle_.promise().finished; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
        handle_.promise().entry = parent.promise().entry;
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume();

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    Handle handle_;
};

/// A handle to a started routine, for StopRoutine. Stale handles are harmless.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsNull() const { return id == 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

namespace detail {
enum class WaitKind { None, NextFrame, GameTime, RealTime, EndOfFrame, Until };
// Records the wait on the routine entry that the suspending coroutine runs in.
void SetWait(RoutineEntry* entry, std::coroutine_handle<> leaf, WaitKind kind, double until,
             std::function<bool()> predicate);
double GameClock();
double RealClock();

template <WaitKind Kind>
struct TimedWait {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        const double now = Kind == WaitKind::GameTime ? GameClock() : RealClock();
        SetWait(h.promise().entry, h, Kind, now + seconds, {});
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of game time (scaled; frozen at time scale 0).
struct WaitForSeconds : detail::TimedWait<detail::WaitKind::GameTime> {};
/// Waits `seconds` of real time.
struct WaitForSecondsRealtime : detail::TimedWait<detail::WaitKind::RealTime> {};

/// Waits for the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::SetWait(h.promise().entry, h, detail::WaitKind::NextFrame, 0, {});
    }
    void await_resume() const noexcept {}
};

/// Waits for the end of this frame, after rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::SetWait(h.promise().entry, h, detail::WaitKind::EndOfFrame, 0, {});
    }
    void await_resume() const noexcept {}
};

/// Waits until the predicate holds; it is checked once a frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::SetWait(h.promise().entry, h, detail::WaitKind::Until, 0, predicate);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
