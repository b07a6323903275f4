#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ExpansionMap
{

// The worker threads of a table manager's loads. They wait between batches and end with the pool,
// after the tasks still queued.
class TableLoadPool
{
public:
    // Starts up to `workers` threads (fewer when the system gives fewer).
    explicit TableLoadPool(int workers);
    ~TableLoadPool();
    TableLoadPool(const TableLoadPool&) = delete;
    TableLoadPool& operator=(const TableLoadPool&) = delete;

    int Workers() const { return static_cast<int>(threads.size()); }
    // Queues a task for the first free worker (runs it here when there is no worker); it must not
    // throw.
    void Post(std::function<void()> task);

private:
    void Work();

    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    bool stopping = false;
    std::vector<std::thread> threads;
};

} // namespace ExpansionMap
