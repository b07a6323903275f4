#pragma once

#include "engine/core/Component.h"
#include "game/frame/IState.h"

namespace ExpansionMap
{

// The gateway's connection check: registered with the state machine, but no state leads to it and
// it does nothing.
class CConnectionCheckState : public lumar::Component, public IState
{
public:
    void on_enter() override {}
    void on_exit() override {}
    void on_message(const StateKey&, const GameMessageArgs&) override {}
};

} // namespace ExpansionMap
