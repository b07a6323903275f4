/*
 * Lists the cores open to the calling thread, deals them out in turn and binds threads to them.
 */
#include "game/devtools/PoolCores.h"

#include <pthread.h>

namespace ExpansionMap
{

PoolCores PoolCores::OfCallingThread()
{
    PoolCores spread;
    // The list is still empty here, so CoreFor answers -1 and Start creates an unbound thread.
    if (sched_getaffinity(0, sizeof spread.whole, &spread.whole) != 0)
        return spread;
    const int current = sched_getcpu();
    for (int core = 0; core < CPU_SETSIZE; ++core)
    {
        if (core != current && CPU_ISSET(core, &spread.whole))
            spread.cores.push_back(core);
    }
    return spread;
}

int PoolCores::CoreFor(int order) const
{
    if (cores.empty() || order < 0)
        return -1;
    // With cores {1, 2, 3}, order 4 gives 4 % 3 = 1, so core 2.
    return cores[static_cast<size_t>(order) % cores.size()];
}

bool PoolCores::Bind(std::thread& thread, int core)
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    return pthread_setaffinity_np(thread.native_handle(), sizeof one, &one) == 0;
}

} // namespace ExpansionMap
