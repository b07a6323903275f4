/*
 * Suspends routines and records in their promises what they wait for. Each wait's await_transform
 * turns a co_await into a wait kind, a start frame and a target or predicate, which the scheduler
 * is left to check. Nested routines skip that: ChildAwaiter passes control straight into the
 * child, and FinalAwaiter passes it straight back to the parent.
 */
#include "engine/core/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace lumar
{
using detail::WaitKind;
using detail::World;

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept
{
    promise_type& p = h.promise();
    if (p.parent && !p.failed)
    {
        promise_type& parent = p.parent.promise();
        // The wait is cleared before the parent resumes, since the parent may set its next wait at
        // once. The child's frame is freed later, by the ChildAwaiter in the parent.
        parent.child = {};
        parent.waitKind = WaitKind::None;
        return p.parent; // the awaiting routine goes on at once
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept
{
    Log::CurrentException(owner ? World::Describe(*owner, "routine") : std::string("routine"));
    // A failed child does not resume its parent, so the whole chain is marked here: if C throws
    // inside B inside A, all three end up failed.
    for (promise_type* p = this; p; p = p->parent ? &p->parent.promise() : nullptr)
        p->failed = true;
}

namespace
{
Routine::WaitAwaiter SetWait(Routine::promise_type& p, WaitKind kind, double target = 0.0)
{
    World* w = World::current;
    p.waitKind = kind;
    p.waitFrame = w ? w->frameCount : 0;
    p.waitTarget = target;
    return {};
}
} // namespace

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait)
{
    World* w = World::current;
    return SetWait(*this, WaitKind::GameTime, (w ? w->time : 0.0) + static_cast<double>(wait.seconds));
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait)
{
    World* w = World::current;
    return SetWait(*this, WaitKind::RealTime, (w ? w->Realtime() : 0.0) + static_cast<double>(wait.seconds));
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame)
{
    return SetWait(*this, WaitKind::NextFrame);
}

// The target is a frame number, not a time: during frame 7 it is 7, or 8 once the end-of-frame
// phase has begun.
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame)
{
    World* w = World::current;
    const int frame = w ? w->frameCount : 0;
    // Awaited during the end of a frame: the next frame's end.
    return SetWait(*this, WaitKind::EndOfFrame, (w && w->inEndOfFramePhase) ? frame + 1 : frame);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait)
{
    predicate = std::move(wait.predicate);
    return SetWait(*this, WaitKind::Until);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait)
{
    predicate = std::move(wait.predicate);
    return SetWait(*this, WaitKind::While);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const AsyncOperation& operation)
{
    predicate = [operation] { return operation.isDone(); };
    return SetWait(*this, WaitKind::Until);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& started)
{
    predicate = [started] { return !started.isRunning(); };
    return SetWait(*this, WaitKind::Until);
}

Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& nested)
{
    return ChildAwaiter(nested.Release(), true);
}

// Empties the named Routine too, so awaiting it a second time finds no child and goes on without
// suspending.
Routine::ChildAwaiter Routine::promise_type::await_transform(Routine& nested)
{
    return ChildAwaiter(nested.Release(), true);
}

Routine::ChildAwaiter::~ChildAwaiter()
{
    // Runs when the co_await expression ends, or when a suspended parent's frame is destroyed,
    // which frees nested frames down the chain.
    if (owned && child)
        child.destroy();
}

bool Routine::ChildAwaiter::await_ready() const noexcept
{
    return !child || child.done();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept
{
    promise_type& p = parent.promise();
    p.child = child;
    p.waitKind = WaitKind::Child;
    // Linked before the child starts, since it may finish without suspending and FinalAwaiter then
    // needs the parent.
    child.promise().parent = parent;
    child.promise().owner = p.owner;
    return child; // starts the nested routine now
}

Routine::Routine(Routine&& other) noexcept : handle_(other.handle_)
{
    other.handle_ = {};
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other)
    {
        if (handle_)
            handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine()
{
    if (handle_)
        handle_.destroy();
}

Routine::Handle Routine::Release() noexcept
{
    Handle h = handle_;
    handle_ = {};
    return h;
}

bool RoutineHandle::isRunning() const
{
    World* w = World::current;
    if (!w || id_ == 0)
        return false;
    auto it = w->routineById.find(id_);
    // A routine marked stopped or dead counts as ended even while it is still in the map.
    return it != w->routineById.end() && !it->second->stopped && !it->second->dead;
}
} // namespace lumar
