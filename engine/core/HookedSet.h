#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineBinding.h"

namespace lumar
{

// The items a module steps every frame, in a dense list, with the module's frame hook installed on
// the running engine while the set is not empty. Removal swaps the last item into the gap, so
// order is not kept. Keys are the items' identities (usually the component pointer).
template <class Key, class Value = Key> class HookedSet
{
public:
    HookedSet(FramePhase phase, int order, std::function<void()> step)
        : phase_(phase), order_(order), step_(std::move(step))
    {
    }

    // Adds the item once; false when its key is already in.
    bool Add(Key key, Value value)
    {
        if (index_.contains(key))
            return false;
        index_[key] = values_.size();
        values_.push_back(std::move(value));
        keys_.push_back(key);
        if (Engine* engine = binding_.BindIfNew())
            hook_ = engine->AddFrameHook(phase_, step_, order_);
        return true;
    }
    bool Add(Key key) { return Add(key, key); }

    // Removes the item; the hook goes with the last one. False when the key was not in.
    bool Remove(Key key)
    {
        auto it = index_.find(key);
        if (it == index_.end())
            return false;
        const std::size_t i = it->second;
        index_.erase(it);
        if (i + 1 != values_.size())
        {
            values_[i] = std::move(values_.back());
            keys_[i] = keys_.back();
            index_[keys_[i]] = i;
        }
        values_.pop_back();
        keys_.pop_back();
        ++removals_;
        if (values_.empty())
        {
            if (Engine* engine = binding_.Current())
                engine->RemoveFrameHook(hook_);
            binding_.Reset();
        }
        return true;
    }

    bool Contains(Key key) const { return index_.contains(key); }
    const std::vector<Value>& values() const { return values_; }
    // How many removals there have been; while it stays the same, every item seen before is still in.
    std::uint64_t removals() const { return removals_; }

private:
    FramePhase phase_;
    int order_;
    std::function<void()> step_;
    std::vector<Value> values_;
    std::vector<Key> keys_;
    std::unordered_map<Key, std::size_t> index_;
    EngineBinding binding_;
    int hook_ = 0;
    std::uint64_t removals_ = 0;
};

} // namespace lumar
