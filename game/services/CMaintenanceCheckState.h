#pragma once

#include "engine/core/Component.h"
#include "game/frame/IState.h"

namespace ExpansionMap
{

class CGatewayPage;

// The gateway's maintenance check: there is nothing to ask the server, so it moves straight on to
// the version check.
class CMaintenanceCheckState : public lumar::Component, public IState
{
public:
    void Awake() override;

    void on_enter() override;
    void on_exit() override {}
    void on_message(const StateKey&, const GameMessageArgs&) override {}

    CGatewayPage* gatewayPage = nullptr;
};

} // namespace ExpansionMap
