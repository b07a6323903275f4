#pragma once

#include "game/frame/GameMessageArgs.h"
#include "game/frame/StateKey.h"

namespace ExpansionMap
{

// A state of CStateManager. Every state is a component (derive from lumar::Component as well).
class IState
{
public:
    virtual ~IState() = default;
    virtual void on_enter() = 0;
    virtual void on_exit() = 0;
    // A message of the owner's own message enumeration.
    virtual void on_message(const StateKey& message, const GameMessageArgs& args) = 0;
};

} // namespace ExpansionMap
