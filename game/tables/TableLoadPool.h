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
    // Starts up to `workers` threads (fewer when the system gives fewer); the first starts the others.
    explicit TableLoadPool(int workers);
    ~TableLoadPool();
    TableLoadPool(const TableLoadPool&) = delete;
    TableLoadPool& operator=(const TableLoadPool&) = delete;

    int Workers() const;
    // Queues a task for the first free worker (runs it here when there is no worker); it must not
    // throw.
    void Post(std::function<void()> task);

private:
    // Starts `count` more workers (on the first worker).
    void Launch(int count);
    void Work();

    mutable std::mutex lock;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    bool stopping = false;
    bool started = false;             // the first worker runs; set before any task is posted
    std::vector<std::thread> threads; // under lock while the first worker adds the others
};

} // namespace ExpansionMap
