#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace lumar::ui
{

// A list of listeners called in the order they were added (a UI event such as a button's onClick).
// Invoke calls a snapshot, so listeners may add or remove listeners while it runs.
template <class... Args> class UiEvent
{
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    // Listeners belong to the object they were added on: a copied component starts without them.
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    // Returns an id for RemoveListener.
    int AddListener(Listener listener)
    {
        listeners.emplace_back(nextId, std::move(listener));
        return nextId++;
    }
    void RemoveListener(int id)
    {
        std::erase_if(listeners, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    bool Empty() const { return listeners.empty(); }
    std::size_t Count() const { return listeners.size(); }

    void Invoke(Args... args) const
    {
        const auto snapshot = listeners;
        for (const auto& [id, listener] : snapshot)
        {
            if (listener)
                listener(args...);
        }
    }

private:
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
};

} // namespace lumar::ui
