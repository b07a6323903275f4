#pragma once

#include <cstdint>

#include "engine/core/Engine.h"

namespace lumar
{

// Which engine a module has installed its frame hooks on. Matches the engine's id as well as its
// address, because a new engine is often allocated where the last one was.
class EngineBinding
{
public:
    // The running engine when the module's hooks are not on it yet (and binds to it); else nullptr.
    Engine* BindIfNew()
    {
        Engine* engine = Engine::TryInstance();
        if (!engine || IsBoundTo(engine))
            return nullptr;
        engine_ = engine;
        id_ = engine->id();
        return engine;
    }

    // The bound engine while it is still the running one, else nullptr.
    Engine* Current() const
    {
        Engine* engine = Engine::TryInstance();
        return IsBoundTo(engine) ? engine : nullptr;
    }

    void Reset()
    {
        engine_ = nullptr;
        id_ = 0;
    }

private:
    bool IsBoundTo(const Engine* engine) const { return engine && engine == engine_ && engine->id() == id_; }

    Engine* engine_ = nullptr;
    std::uint64_t id_ = 0;
};

} // namespace lumar
