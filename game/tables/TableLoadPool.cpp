#include "game/tables/TableLoadPool.h"

#include <system_error>

namespace ExpansionMap
{

TableLoadPool::TableLoadPool(int workers)
{
    for (int i = 0; i < workers; ++i)
    {
        try
        {
            threads.emplace_back([this] { Work(); });
        }
        catch (const std::system_error&)
        {
            break; // fewer workers; the calling thread takes what is left
        }
    }
}

TableLoadPool::~TableLoadPool()
{
    {
        std::lock_guard guard(lock);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads)
        thread.join();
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
    if (threads.empty())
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
