// Timed routines: coroutines that wait game time, a frame, or the end of the frame, owned by a component.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>  // where the browser build's C++ library still keeps them
#endif
#include <exception>
#include <utility>

namespace zenvi::platform {

namespace coro {
#if __has_include(<coroutine>)
using std::coroutine_handle;
using std::suspend_always;
#else
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
#endif
}  // namespace coro

// What a suspended routine waits for.
enum class WakeKind { Seconds, NextFrame, EndOfFrame };

struct Wake {
    WakeKind kind = WakeKind::NextFrame;
    float seconds = 0.0f;
};

// A routine of a component, written as a coroutine returning Routine:
//     Routine Spin() { turn(); co_await WaitSeconds{0.1f}; ... }
// It runs at once up to its first wait when started, and ends with its component's scene object.
class Routine {
public:
    struct promise_type {
        Wake wake;
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { release(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    // Runs the routine up to its next wait; returns what it now waits for.
    Wake resume() {
        handle_.resume();
        return handle_.promise().wake;
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void release() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WakeAwaiter {
    Wake wake;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wake = wake; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of game time (scaled by the time scale); resumes in a later frame.
struct WaitSeconds {
    float seconds;
    detail::WakeAwaiter operator co_await() const noexcept { return {{WakeKind::Seconds, seconds}}; }
};

// Waits until the next frame.
struct WaitFrame {
    detail::WakeAwaiter operator co_await() const noexcept { return {{WakeKind::NextFrame, 0.0f}}; }
};

// Waits until the current frame has been drawn completely.
struct WaitEndOfFrame {
    detail::WakeAwaiter operator co_await() const noexcept { return {{WakeKind::EndOfFrame, 0.0f}}; }
};

}  // namespace zenvi::platform
