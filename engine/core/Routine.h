#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace lumar
{
class Component;
class AsyncOperation;
class RoutineHandle;

// Awaitables for use inside a Routine (co_await WaitForSeconds{1.5f}).
// Waits are checked once per frame after Update (end-of-frame waits at the end of the frame);
// a routine never resumes in the frame in which it started waiting.
struct WaitForSeconds // game time: follows Time::timeScale, frozen at scale 0
{
    float seconds = 0.0f;
};
struct WaitForSecondsRealtime // unscaled real time
{
    float seconds = 0.0f;
};
struct NextFrame
{
};
struct WaitForEndOfFrame // after LateUpdate and rendering of this frame
{
};
struct WaitUntil // resumes in the first frame the predicate returns true
{
    std::function<bool()> predicate;
};
struct WaitWhile // resumes in the first frame the predicate returns false
{
    std::function<bool()> predicate;
};

namespace detail
{
enum class WaitKind : std::uint8_t
{
    None,
    NextFrame,
    GameTime,
    RealTime,
    EndOfFrame,
    Until,
    While,
    Child
};
} // namespace detail

// A resumable routine: a C++20 coroutine run by a component's StartCoroutine.
//
//   Routine Blink(Light& light) {
//       while (true) { light.on = !light.on; co_await WaitForSeconds{0.5f}; }
//   }
//   component.StartCoroutine(Blink(light));
//
// `co_await OtherRoutine(...)` runs the nested routine to completion first (it starts at once).
// `co_await operation` waits for an AsyncOperation; `co_await handle` for another started routine.
// Other asynchronous work (requests, loads) can hand out an AsyncOperation: AsyncOperation::Pending(),
// then Complete() when done; or be awaited with WaitUntil{[&] { return work.done(); }}.
// A Routine object owns its coroutine frame until StartCoroutine takes it. An exception escaping
// the routine is logged as an exception and ends the routine (and the routines waiting on it).
class Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter
    {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct WaitAwaiter
    {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter
    {
        Handle child;
        bool owned = false; // destroys the child frame when done
        ChildAwaiter(Handle c, bool own) : child(c), owned(own) {}
        ChildAwaiter(ChildAwaiter&& o) noexcept : child(o.child), owned(o.owned)
        {
            o.child = {};
            o.owned = false;
        }
        ChildAwaiter(const ChildAwaiter&) = delete;
        ~ChildAwaiter();
        bool await_ready() const noexcept;
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type
    {
        detail::WaitKind waitKind = detail::WaitKind::None;
        int waitFrame = 0;       // frame in which the current wait began
        double waitTarget = 0.0; // time the current timed wait ends
        std::function<bool()> predicate;
        Handle child;  // nested routine being awaited
        Handle parent; // routine awaiting this one
        Component* owner = nullptr;
        bool failed = false; // an exception ended this routine or a nested one

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        WaitAwaiter await_transform(WaitForSeconds wait);
        WaitAwaiter await_transform(WaitForSecondsRealtime wait);
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitForEndOfFrame);
        WaitAwaiter await_transform(WaitUntil wait);
        WaitAwaiter await_transform(WaitWhile wait);
        WaitAwaiter await_transform(const AsyncOperation& operation);
        WaitAwaiter await_transform(const RoutineHandle& started);
        ChildAwaiter await_transform(Routine&& nested);
        ChildAwaiter await_transform(Routine& nested);
    };

    Routine() = default;
    explicit Routine(Handle h) noexcept : handle_(h) {}
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    // Hands the frame over to the caller (the scheduler); this Routine becomes empty.
    Handle Release() noexcept;

private:
    Handle handle_;
};

// The handle StartCoroutine returns; cheap to copy. Empty when the routine could not start.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    // True while the routine has neither finished nor been stopped.
    bool isRunning() const;
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    std::uint64_t id_ = 0;
};
} // namespace lumar
