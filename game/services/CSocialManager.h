#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/base/CSingletonMonobehaviour.h"
#include "game/protocol/Messages.h"
#include "game/services/ISocialIdentityProvider.h"

namespace ExpansionMap
{

// A list of callbacks without arguments. Raising it calls those held when it began, in the order added.
class SocialCallbackList
{
public:
    using Id = std::uint64_t;
    Id Add(std::function<void()> callback);
    void Remove(Id id);
    void Invoke() const;
    std::size_t size() const { return callbacks_.size(); }

private:
    std::vector<std::pair<Id, std::function<void()>>> callbacks_;
    Id next_ = 1;
};

// The social login (over an identity provider, by default the machine's LocalIdentityProvider) and
// the two server calls that go with it: linking the social id to the current game account, and
// moving this device to the game account that already owns it.
class CSocialManager : public CSingletonMonobehaviour<CSocialManager>
{
public:
    using Account = Protocol::Account;
    static constexpr std::uint8_t kSocialPlatformType = 4;

    static inline SocialCallbackList successSocialInitailize;
    static inline SocialCallbackList successSocialLogin;
    static inline SocialCallbackList successSocialLinkAccount;

    // Replaces the identity provider (tests, another SDK); the manager owns it.
    void SetProvider(std::unique_ptr<ISocialIdentityProvider> provider);
    ISocialIdentityProvider& provider();

    bool isInitilized();
    bool isLogined();

    void Initialize();
    void Login();
    void Logout();
    // SYSTEM link of the logged-in id, with its proof, to the current account; nothing when nobody is
    // logged in.
    void LinkAccount();
    // USER change to the account named by the last conflicting link, with the proof of the social
    // id that link sent.
    void ChangeAccount();
    // Stores every map's server copy as the local save, then restarts the game; a copy that cannot
    // be stored leaves the save and the running game as they are.
    void OnAccountChanged(const std::vector<Protocol::UserPlayData>& serverDataList);

    void OnCallback_InitializeSuccess();
    void OnHideEngine_Social(bool isGameShown);
    void OnCallback_Login(const SocialLoginResult* result);
    void OnCallback_LinkAccount(const Protocol::LinkAccountAck& ack);

    Account account;
    std::string secretForChangeAccount;

private:
    std::unique_ptr<ISocialIdentityProvider> provider_;
    // The proof sent with the last conflicting link; a secret, never logged.
    std::string proofForChangeAccount_;
};

} // namespace ExpansionMap
