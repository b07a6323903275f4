/*
 * Runs the coroutines and timed calls that components own. StartRoutine takes over the coroutine
 * frame and runs it at once to its first suspension; Resume then copies the innermost frame's wait
 * into the entry, and RunRoutines tests that wait on later passes. Stopping a routine destroys its
 * frame but leaves a dead entry, so loops over the list stay valid until CompactRoutines erases
 * it. RunInvokes works alike with cancelled flags and erases flagged entries after its loop.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"

namespace lumar::detail
{

// ---------------------------------------------------------------- routines

Routine::Handle World::Leaf(Routine::Handle top)
{
    // Follows nested routines down to the innermost one, which is the frame that has to be
    // resumed.
    Routine::Handle h = top;
    while (h.promise().child)
        h = h.promise().child;
    return h;
}

RoutineHandle World::StartRoutine(Component& owner, Routine routine)
{
    if (!routine.valid() || routine.done())
        return {};
    if (owner.destroyed_ || !owner.gameObject_ || !owner.gameObject_->activeInHierarchy())
    {
        Log::Warning("StartCoroutine: {} is not active; the routine does not run",
                     Describe(owner, "component"));
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId++;
    entry->owner = &owner;
    // From here the entry owns the frame, and FinishRoutine destroys it.
    entry->top = routine.Release();
    entry->top.promise().owner = &owner;
    entry->leaf = entry->top;
    // Entries live on the heap, so this reference holds even if the routine starts others and the
    // vector grows.
    RoutineEntry& ref = *entry;
    routineById[ref.id] = &ref;
    routines.push_back(std::move(entry));
    ++owner.routineCount_;
    RoutineHandle handle(ref.id);
    // Count and id are registered before this first run, because the routine may finish in it and
    // FinishRoutine undoes both. The handle returned may thus name a routine that is already over.
    Resume(ref);
    return handle;
}

void World::Resume(RoutineEntry& entry)
{
    Routine::Handle leaf = entry.leaf;
    // The old wait is cleared first, so it cannot be taken for the one set at the next suspension.
    leaf.promise().waitKind = WaitKind::None;
    leaf.promise().predicate = nullptr;
    // Destroying a coroutine while it executes is undefined. While this flag is set, FinishRoutine
    // just marks the entry as stopped, and the test after resume completes the job.
    entry.running = true;
    leaf.resume();
    entry.running = false;
    if (entry.stopped || entry.top.done() || entry.top.promise().failed)
    {
        FinishRoutine(entry);
        return;
    }
    // The run may have entered or left a nested routine, so the innermost frame is looked up
    // again.
    entry.leaf = Leaf(entry.top);
    const Routine::promise_type& wait = entry.leaf.promise();
    entry.waitKind = wait.waitKind;
    entry.waitFrame = wait.waitFrame;
    // The meaning depends on the kind: a point in time for GameTime and RealTime, a frame number
    // for EndOfFrame.
    entry.waitTarget = wait.waitTarget;
}

void World::FinishRoutine(RoutineEntry& entry)
{
    if (entry.dead)
        return;
    if (entry.running)
    {
        entry.stopped = true; // finished once it suspends
        return;
    }
    entry.dead = true;
    routineHoles = true;
    routineById.erase(entry.id);
    if (entry.owner)
        --entry.owner->routineCount_;
    Routine::Handle top = entry.top;
    // The entry is marked dead and its handle cleared before destroy, which runs the destructors
    // of the coroutine's locals; one that leads back here finds nothing left to do.
    entry.top = {};
    if (top)
        top.destroy(); // nested frames are owned by their parents and go with it
}

void World::StopRoutine(RoutineEntry& entry)
{
    entry.stopped = true;
    FinishRoutine(entry);
}

void World::StopRoutinesOf(Component& owner)
{
    if (owner.routineCount_ == 0)
        return;
    // Stopping flags entries without removing them, so the indices stay valid throughout.
    for (std::size_t i = 0; i < routines.size(); ++i)
    {
        RoutineEntry& e = *routines[i];
        if (!e.dead && e.owner == &owner)
            StopRoutine(e);
    }
}

void World::CancelInvokesOf(Component& owner)
{
    if (owner.invokeCount_ == 0)
        return;
    for (auto& inv : invokes)
    {
        if (!inv->cancelled && inv->owner == &owner)
        {
            // Flagged here and erased by RunInvokes, which may be in the middle of its loop when a
            // callback gets here.
            inv->cancelled = true;
            --owner.invokeCount_;
        }
    }
}

bool World::WaitSatisfied(const RoutineEntry& e)
{
    // A wait cannot end in the frame it began: with waitFrame 10, frame 11 is the earliest.
    if (frameCount <= e.waitFrame)
        return false;
    switch (e.waitKind)
    {
    case WaitKind::None:
    case WaitKind::NextFrame:
        return true;
    case WaitKind::GameTime:
        return time >= e.waitTarget;
    case WaitKind::RealTime:
        return Realtime() >= e.waitTarget;
    case WaitKind::Until:
    {
        const std::function<bool()>& predicate = e.leaf.promise().predicate;
        // Without a predicate, Until goes on waiting, while While below ends at once.
        return predicate && predicate();
    }
    case WaitKind::While:
    {
        const std::function<bool()>& predicate = e.leaf.promise().predicate;
        return !predicate || !predicate();
    }
    case WaitKind::EndOfFrame:
    case WaitKind::Child:
        return false;
    }
    return false;
}

void World::RunRoutines(bool endOfFrame)
{
    // Routines started during this pass have already had their first run and are not tested until
    // the next pass.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        RoutineEntry& e = *routines[i];
        if (e.dead || e.stopped)
            continue;
        // The owner is looked at only for a routine that may go on: a predicate runs, or the wait is over.
        const auto ownerDestroyed = [&e] { return e.owner && e.owner->destroyed_; };
        bool ready = false;
        if (endOfFrame)
        {
            // With a target of 12, the end-of-frame passes of frames 10 and 11 leave the routine
            // waiting.
            ready = e.waitKind == WaitKind::EndOfFrame && frameCount >= static_cast<int>(e.waitTarget);
        }
        else if (e.waitKind != WaitKind::EndOfFrame)
        {
            if ((e.waitKind == WaitKind::Until || e.waitKind == WaitKind::While) && ownerDestroyed())
                continue;
            try
            {
                ready = WaitSatisfied(e);
            }
            catch (...)
            {
                Log::CurrentException(e.owner ? Describe(*e.owner, "wait predicate of a routine")
                                              : "wait predicate");
                // A predicate that throws ends its routine; otherwise it would be asked again on
                // every pass.
                StopRoutine(e);
                continue;
            }
        }
        // Asked after the predicate, which may itself have destroyed the owner.
        if (ready && !ownerDestroyed())
            Resume(e);
    }
}

void World::RunInvokes()
{
    const std::size_t count = invokes.size();
    bool holes = false;
    for (std::size_t i = 0; i < count; ++i)
    {
        InvokeEntry& inv = *invokes[i];
        if (inv.cancelled)
        {
            holes = true;
            continue;
        }
        // Even with no delay, a call made in frame 5 fires in frame 6 at the earliest.
        if (frameCount <= inv.createdFrame || time < inv.due || inv.owner->destroyed_)
            continue;
        if (inv.rate > 0.0f)
        {
            // With due 2.0, rate 0.5 and time 3.2, the sum 2.5 is already past, so the next call
            // is due at 3.7.
            inv.due += inv.rate;
            if (inv.due <= time)
                inv.due = time + inv.rate; // a long frame fires once, no catching up
        }
        else
        {
            // A single call is retired before it runs, so CancelInvokesOf from inside the callback
            // does not lower invokeCount_ a second time.
            inv.cancelled = true;
            holes = true;
            --inv.owner->invokeCount_;
        }
        try
        {
            inv.call(); // entries are only flagged during this loop, never freed
        }
        catch (...)
        {
            Log::CurrentException(Describe(*inv.owner, "Invoke"));
        }
    }
    if (holes)
    {
        std::erase_if(invokes, [](const auto& inv) { return inv->cancelled; });
    }
}

void World::CompactRoutines()
{
    if (!routineHoles)
        return;
    routineHoles = false;
    // This frees the entries, so it must not run while RunRoutines or Resume still holds a
    // reference to one.
    std::erase_if(routines, [](const auto& e) { return e->dead; });
}

} // namespace lumar::detail
