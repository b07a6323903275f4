#include "game/tables/TableLoadPool.h"

#include <system_error>

namespace ExpansionMap
{

TableLoadPool::TableLoadPool(int workers)
{
    if (workers <= 0)
        return;
    // The first worker starts the others, so that the caller may post and read at once; the room is
    // taken now, so the first thread never moves while they are added.
    threads.reserve(static_cast<size_t>(workers));
    std::lock_guard guard(lock); // the first worker adds the others only after it is in place
    try
    {
        threads.emplace_back(
            [this, workers]
            {
                Launch(workers - 1);
                Work();
            });
        started = true;
    }
    catch (const std::system_error&)
    {
        // no worker; Post runs each task on the calling thread
    }
}

void TableLoadPool::Launch(int count)
{
    for (int i = 0; i < count; ++i)
    {
        {
            std::lock_guard guard(lock);
            if (stopping)
                return;
        }
        std::thread worker;
        try
        {
            worker = std::thread([this] { Work(); });
        }
        catch (const std::system_error&)
        {
            return; // fewer workers; the others take what is left
        }
        std::lock_guard guard(lock);
        threads.push_back(std::move(worker)); // within the room taken: the first thread stays in place
    }
}

int TableLoadPool::Workers() const
{
    std::lock_guard guard(lock);
    return static_cast<int>(threads.size());
}

TableLoadPool::~TableLoadPool()
{
    {
        std::lock_guard guard(lock);
        stopping = true;
    }
    wake.notify_all();
    if (!started)
        return;
    // The first one ends after it has started the rest.
    threads.front().join();
    for (size_t i = 1; i < threads.size(); ++i)
        threads[i].join();
}

void TableLoadPool::Work()
{
    while (true)
    {
        std::function<void()> task;
        {
            std::unique_lock guard(lock);
            wake.wait(guard, [this] { return stopping || !tasks.empty(); });
            if (tasks.empty())
                return;
            task = std::move(tasks.front());
            tasks.pop_front();
        }
        task();
    }
}

void TableLoadPool::Post(std::function<void()> task)
{
    if (!started)
    {
        task(); // no worker could be started
        return;
    }
    {
        std::lock_guard guard(lock);
        tasks.push_back(std::move(task));
    }
    wake.notify_one();
}

} // namespace ExpansionMap
