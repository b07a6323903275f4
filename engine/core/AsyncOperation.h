#pragma once

#include <functional>
#include <memory>

namespace lumar
{
// Progress of a scene load or unload. Poll isDone(), or `co_await operation` in a Routine.
// Copies share one state. A default-constructed operation is done.
class AsyncOperation
{
public:
    AsyncOperation();
    bool isDone() const;
    float progress() const; // 0..1
    // Called once when the operation completes (at once if it already has).
    void OnCompleted(std::function<void()> callback);

    // For the engine: marks the operation complete and runs its callbacks.
    void Complete();
    static AsyncOperation Pending();

private:
    struct State;
    explicit AsyncOperation(std::shared_ptr<State> state);
    std::shared_ptr<State> state_;
};
} // namespace lumar
