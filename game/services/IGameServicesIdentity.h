#pragma once

#include <functional>
#include <string>

namespace ExpansionMap
{

// The platform's game-services sign-in, as the login needs it: whether the local user is signed
// in, a sign-in with a completion, and the local user's identifier and name.
class IGameServicesIdentity
{
public:
    virtual ~IGameServicesIdentity() = default;

    virtual bool IsAuthenticated() const = 0;
    // Starts the sign-in; `completion` gets true on success, false on failure. It may run before
    // this returns.
    virtual void Authenticate(std::function<void(bool success)> completion) = 0;
    // The signed-in local user's identifier and display name; "" when nobody is signed in.
    virtual std::string LocalUserId() const = 0;
    virtual std::string LocalUserName() const = 0;
    // The secret whose digest the identifier is (Protocol::IdentityDigest), sent as the login's
    // proof; "" when nobody is signed in. Never logged.
    virtual std::string LocalUserProof() const = 0;
};

} // namespace ExpansionMap
