#pragma once

#include <sched.h>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace ExpansionMap
{

// Where the balance pool's threads start. The kernel queues a new thread on a core it picks when the
// thread is created, and on a loaded machine it often picks a busy one, where the thread waits for the
// next balancing tick (milliseconds) while other cores of the process are idle. So each pool thread is
// created bound to a core of its own among the process's, other than its creator's, and takes the whole
// set back as its first act; from then on the scheduler moves it as it likes.
class PoolCores
{
public:
    // The cores the calling thread may run on, less the one it runs on now.
    static PoolCores OfCallingThread();

    // The core for the pool thread started `order`-th (0 first), taking the cores in turn; -1 when there
    // is no core to spread over.
    int CoreFor(int order) const;
    // Starts `body` on a new thread that begins on CoreFor(order) and then runs with the whole set.
    template <class Body> std::thread Start(int order, Body body) const;

    // Binds a thread to `core`; false when the system refused.
    static bool Bind(std::thread& thread, int core);

private:
    cpu_set_t whole{};
    std::vector<int> cores;
};

template <class Body> std::thread PoolCores::Start(int order, Body body) const
{
    const int core = CoreFor(order);
    if (core < 0)
        return std::thread(std::move(body));
    // The thread waits until it is bound, so that it cannot take the whole set back before the binding
    // (its wake-up then lands on its core).
    auto bound = std::make_shared<std::atomic<bool>>(false);
    std::thread thread(
        [whole = whole, bound, body = std::move(body)]() mutable
        {
            bound->wait(false, std::memory_order_acquire);
            sched_setaffinity(0, sizeof whole, &whole);
            body();
        });
    Bind(thread, core);
    bound->store(true, std::memory_order_release);
    bound->notify_one();
    return thread;
}

} // namespace ExpansionMap
