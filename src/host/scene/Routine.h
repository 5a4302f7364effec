#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace host {

/// What a suspended routine waits for. Every condition must hold.
struct Wait {
    int frame = 0;
    double time = 0.0;
    bool (*isOver)(void* condition) = nullptr;
    void* condition = nullptr;
};

/// A coroutine that waits across frames; `Script::StartRoutine` runs it. It may `co_await` a `NextFrame`, `Seconds`,
/// `While`, `Until` or another routine, which then runs inside it and is stopped with it.
///
/// Take parameters by value: the caller is long gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Wait wait;
        Routine* nested = nullptr;
        std::exception_ptr error;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame outer) { outer.promise().nested = this; }
    void await_resume() const {}

    /// Runs on until it has to wait, or until `stopped` turns true; true once it has ended. Throws what it throws.
    bool Advance(const bool& stopped);

private:
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Names a started routine or timer; false when it names none.
template <class Tag>
struct Ticket {
    explicit operator bool() const { return number != 0; }
    bool operator==(const Ticket&) const = default;

    std::uint64_t number = 0;
};

using RoutineId = Ticket<Routine>;
using TimerId = Ticket<struct Timer>;

/// Waits for a span of game time, and at least until the next frame.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(float duration) : duration(duration) {}
    void await_suspend(Routine::Frame frame) const;

private:
    float duration;
};

class NextFrame : public Seconds {
public:
    NextFrame() : Seconds(0.0f) {}
};

/// Waits until a condition holds, asking once a frame; does not wait when it holds already.
template <class Condition, bool awaited = true>
class Until {
public:
    explicit Until(Condition condition) : condition(std::move(condition)) {}

    bool await_ready() { return static_cast<bool>(condition()) == awaited; }
    void await_suspend(Routine::Frame frame) {
        frame.promise().wait = {.isOver = [](void* self) { return static_cast<Until*>(self)->await_ready(); },
                                .condition = this};
    }
    void await_resume() const {}

private:
    Condition condition;
};

/// Waits for as long as a condition holds.
template <class Condition>
class While : public Until<Condition, false> {
public:
    explicit While(Condition condition) : Until<Condition, false>(std::move(condition)) {}
};

} // namespace host
