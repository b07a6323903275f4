/*
 * Limits the calling thread to one core, then two, then all it was given, and checks for each set
 * which core a thread order gets and that every thread's body runs with the whole set. Two helpers
 * turn affinity masks into core lists and back, because lists can be compared and printed in
 * assertions. The first mask is saved at the start and put back at the end.
 */
#include <sched.h>

#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "game/devtools/PoolCores.h"

namespace ExpansionMap::DevtoolsTest
{
namespace
{

// Cores come out in ascending order, so two lists are equal exactly when their masks are.
std::vector<int> CoresOf(const cpu_set_t& set)
{
    std::vector<int> cores;
    for (int core = 0; core < CPU_SETSIZE; ++core)
    {
        if (CPU_ISSET(core, &set))
            cores.push_back(core);
    }
    return cores;
}

cpu_set_t SetOf(const std::vector<int>& cores)
{
    cpu_set_t set;
    // The mask is uninitialised until cleared; CPU_SET only adds bits.
    CPU_ZERO(&set);
    for (const int core : cores)
        CPU_SET(core, &set);
    return set;
}

TEST(PoolCoresTest, ThreadsBeginOnTheCreatorsOtherCoresInTurnAndThenRunOnItsWholeSet)
{
    // Restoring in a destructor also covers an assertion that leaves the test early. A pid of 0
    // means the calling thread.
    struct Restore
    {
        cpu_set_t set{};
        ~Restore() { sched_setaffinity(0, sizeof set, &set); }
    } original;
    ASSERT_EQ(sched_getaffinity(0, sizeof original.set, &original.set), 0);
    const std::vector<int> available = CoresOf(original.set);
    // The creator on one core (nothing to spread over), on two, and on all it may use.
    std::vector<std::vector<int>> sets = {{available.front()}};
    if (available.size() >= 2)
        sets.push_back({available[0], available[1]});
    // With exactly two cores the pair above is already the full set.
    if (available.size() > 2)
        sets.push_back(available);

    for (const std::vector<int>& cores : sets)
    {
        const cpu_set_t set = SetOf(cores);
        ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
        // If the thread changed cores between the two readings, it is unknown which one
        // OfCallingThread saw, so the check against the creator's own core is skipped.
        const int before = sched_getcpu();
        const PoolCores spread = PoolCores::OfCallingThread();
        const bool moved = sched_getcpu() != before;

        const int others = static_cast<int>(cores.size()) - 1;
        if (others == 0)
        {
            EXPECT_EQ(spread.CoreFor(0), -1);
        }
        else
        {
            std::set<int> seen;
            // Two rounds show the wrap: with four cores there are three others, and order 4 must
            // get the same core as order 1.
            for (int order = 0; order < 2 * others; ++order)
            {
                const int core = spread.CoreFor(order);
                EXPECT_TRUE(CPU_ISSET(core, &set)) << core;
                EXPECT_EQ(core, spread.CoreFor(order % others)) << order;
                if (!moved)
                {
                    EXPECT_NE(core, before) << "the creator's own core";
                }
                seen.insert(core);
            }
            EXPECT_EQ(seen.size(), static_cast<size_t>(others));
        }

        // Each thread runs its body once, with the creator's whole set.
        constexpr int kThreads = 4;
        // Sized before the threads start, so each thread writes its own element without a lock and
        // nothing is reallocated.
        std::vector<cpu_set_t> ran(kThreads);
        std::vector<int> runs(kThreads, 0);
        std::vector<std::thread> threads;
        for (int order = 0; order < kThreads; ++order)
        {
            threads.push_back(spread.Start(order,
                                           [&, order]
                                           {
                                               ++runs[static_cast<size_t>(order)];
                                               sched_getaffinity(0, sizeof(cpu_set_t),
                                                                 &ran[static_cast<size_t>(order)]);
                                           }));
        }
        // The results may be read only after the joins, which make the threads' writes visible
        // here.
        for (std::thread& thread : threads)
            thread.join();
        for (int order = 0; order < kThreads; ++order)
        {
            EXPECT_EQ(runs[static_cast<size_t>(order)], 1) << order;
            EXPECT_EQ(CoresOf(ran[static_cast<size_t>(order)]), cores)
                << cores.size() << " cores, thread " << order;
        }
    }
}

} // namespace
} // namespace ExpansionMap::DevtoolsTest
