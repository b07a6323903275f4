/*
 * Shares one completion flag and callback list among all copies of an operation, so completing one
 * copy completes them all. The state has no lock of its own.
 */
#include "engine/core/AsyncOperation.h"

#include <vector>

#include "engine/core/Log.h"

namespace lumar
{
struct AsyncOperation::State
{
    bool done = false;
    std::vector<std::function<void()>> callbacks;
};

AsyncOperation::AsyncOperation() : state_(std::make_shared<State>())
{
    state_->done = true;
}

AsyncOperation::AsyncOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}

AsyncOperation AsyncOperation::Pending()
{
    return AsyncOperation(std::make_shared<State>());
}

bool AsyncOperation::isDone() const
{
    return state_->done;
}

float AsyncOperation::progress() const
{
    return state_->done ? 1.0f : 0.0f;
}

void AsyncOperation::OnCompleted(std::function<void()> callback)
{
    if (!callback)
        return;
    if (state_->done)
        callback();
    else
        state_->callbacks.push_back(std::move(callback));
}

void AsyncOperation::Complete()
{
    if (state_->done)
        return;
    // Set before the callbacks run: one that registers another gets it called at once, and a
    // nested Complete() returns immediately.
    state_->done = true;
    auto callbacks = std::move(state_->callbacks);
    for (auto& callback : callbacks)
    {
        // Caught per callback, so one that throws does not keep the rest from running.
        try
        {
            callback();
        }
        catch (...)
        {
            Log::CurrentException("completion callback of a scene operation");
        }
    }
}
} // namespace lumar
