#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ExpansionMap
{

// A login answer of a social identity provider: an error text, a cancelled flag and the raw answer.
struct SocialLoginResult
{
    std::string error;
    bool cancelled = false;
    std::string rawResult;
};

// What the social manager needs of a social-network SDK. Callbacks may run inside the call or later
// on the main thread; a login callback given nullptr means there was no answer.
class ISocialIdentityProvider
{
public:
    virtual ~ISocialIdentityProvider() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialLoginResult*)> callback) = 0;
    virtual void LogOut() = 0;
    // The logged-in user's id; empty when nobody is logged in.
    virtual std::string CurrentUserId() const = 0;
    // The secret that proves the id to the game server (Protocol::ProvesIdentity); empty when
    // nobody is logged in. Never logged.
    virtual std::string CurrentUserProof() const = 0;
};

} // namespace ExpansionMap
