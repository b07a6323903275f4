#pragma once

#include "game/services/IGameServicesIdentity.h"

namespace ExpansionMap
{

// The desktop has no game-services sign-in: nobody is ever signed in and every sign-in fails at
// once, so the login goes on with an empty platform id.
class DesktopGameServicesIdentity final : public IGameServicesIdentity
{
public:
    bool IsAuthenticated() const override { return false; }
    void Authenticate(std::function<void(bool success)> completion) override;
    std::string LocalUserId() const override { return {}; }
    std::string LocalUserName() const override { return {}; }
    std::string LocalUserProof() const override { return {}; }
};

} // namespace ExpansionMap
