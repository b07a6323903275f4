/*
 * Takes a player through social initialisation, login and account linking, and through the move to
 * another account when the link meets a conflict. Each step is asked of the identity provider or
 * the server, and its success is announced through a callback list; the listeners start the next
 * step. On a conflict the secret and the proof are kept here until ChangeAccount sends them. That
 * answer brings the other account's data, which is stored locally before the game reloads.
 */
#include "game/services/CSocialManager.h"

#include "engine/core/Log.h"
#include "game/base/Service.h"
#include "game/frame/PlatformUtil.h"
#include "game/net/ApiLogText.h"
#include "game/net/CApiSender.h"
#include "game/net/UserContainer.h"
#include "game/services/IAccountSwitching.h"
#include "game/services/LocalIdentityProvider.h"
#include "game/userdata/CUserDataQueryManager.h"

namespace ExpansionMap
{

// Ids count up and are not reused, so an old id cannot remove a newer entry.
SocialCallbackList::Id SocialCallbackList::Add(std::function<void()> callback)
{
    const Id id = next_++;
    callbacks_.emplace_back(id, std::move(callback));
    return id;
}

void SocialCallbackList::Remove(Id id)
{
    std::erase_if(callbacks_, [id](const auto& entry) { return entry.first == id; });
}

void SocialCallbackList::Invoke() const
{
    // Runs over a copy, because a callback may add or remove entries and so invalidate the loop.
    // An entry removed during the round is still called in it; one added waits for the next.
    const auto held = callbacks_;
    for (const auto& [id, callback] : held)
        if (callback)
            callback();
}

void CSocialManager::SetProvider(std::unique_ptr<ISocialIdentityProvider> provider)
{
    provider_ = std::move(provider);
}

// Creates the local provider on first use when none was set, or after a null one was set, so
// callers always get a valid reference.
ISocialIdentityProvider& CSocialManager::provider()
{
    if (!provider_)
        provider_ = std::make_unique<LocalIdentityProvider>();
    return *provider_;
}

bool CSocialManager::isInitilized()
{
    return provider().IsInitialized();
}

bool CSocialManager::isLogined()
{
    return provider().IsLoggedIn();
}

// When already initialised this returns without raising the success event, so a caller that waits
// for it must check isInitilized first, as the option button does.
void CSocialManager::Initialize()
{
    if (isInitilized())
        return;
    provider().Init([this] { OnCallback_InitializeSuccess(); },
                    [this](bool shown) { OnHideEngine_Social(shown); });
}

void CSocialManager::Login()
{
    if (isLogined())
        return;
    provider().LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                        [this](const SocialLoginResult* result)
                                        { OnCallback_Login(result); });
}

void CSocialManager::Logout()
{
    if (isLogined())
        provider().LogOut();
}

void CSocialManager::LinkAccount()
{
    if (!isLogined())
        return;
    Protocol::LinkAccountReq req;
    req.platform_type = kSocialPlatformType;
    req.platform_id = provider().CurrentUserId();
    req.nickname = "";
    // The proof is read together with the user id and copied into the handler, so the answer is
    // paired with the login that asked, even if the login has changed since.
    std::string proof = provider().CurrentUserProof();
    CApiSender::LinkAccount(
        req,
        [this, proof](const Protocol::LinkAccountAck& ack)
        {
            // Kept only on a conflict, and before OnCallback_LinkAccount shows it, so that the
            // proof is in place when ChangeAccount is called from there.
            if (ack.situation == 1)
                proofForChangeAccount_ = proof;
            OnCallback_LinkAccount(ack);
        },
        proof);
}

// Relies on an earlier link answer with situation 1, which left the secret and the proof. The
// platform type sent is the device's, not the social one used for linking.
void CSocialManager::ChangeAccount()
{
    Protocol::ChangeAccountReq req;
    req.platform_type = PlatformUtil::GetCurrentDevicePlatformType();
    req.secret = secretForChangeAccount;
    CApiSender::ChangeAccount(
        req,
        [](const Protocol::ChangeAccountAck& ack)
        {
            // The reloaded game plays as the account the device moved to.
            UserContainer::Instance().account = ack.user;
            Instance().OnAccountChanged(ack.serverDataList);
        },
        proofForChangeAccount_);
}

void CSocialManager::OnAccountChanged(const std::vector<Protocol::UserPlayData>& serverDataList)
{
    const CUserDataQueryManager::ImportResult stored =
        CUserDataQueryManager::OverwriteToLocalData(serverDataList);
    if (!stored.ok)
    {
        lumar::Log::Error(
            "CSocialManager: the other account's data cannot be stored ({}); the game goes on as it is",
            stored.error);
        return;
    }
    // Reached only once the data is stored, since the reload is meant to start from it.
    Service<IAccountSwitching>::Get().ReloadGame();
}

void CSocialManager::OnCallback_InitializeSuccess()
{
    successSocialInitailize.Invoke();
}

void CSocialManager::OnHideEngine_Social(bool isGameShown)
{
    lumar::Log::Info("Is game shown: {}", isGameShown ? "True" : "False");
}

// Only a result that passes all four checks raises the login event, so a null, failed, cancelled
// or empty one ends the chain before linking. The order decides what is logged: a result with both
// an error and the cancelled flag is logged as an error.
void CSocialManager::OnCallback_Login(const SocialLoginResult* result)
{
    if (result == nullptr)
    {
        lumar::Log::Info("HandleResult_Social : null");
        return;
    }
    if (!result->error.empty())
    {
        lumar::Log::Info("HandleResult_Social : Error Response : {}", result->error);
        return;
    }
    if (result->cancelled)
    {
        lumar::Log::Info("HandleResult_Social : Cancelled Response : {}", ApiLogText(result->rawResult));
        return;
    }
    if (result->rawResult.empty())
    {
        lumar::Log::Info("HandleResult_Social : Empty Response");
        return;
    }
    lumar::Log::Info("HandleResult_Social: Success Response:\n{}", ApiLogText(result->rawResult));
    successSocialLogin.Invoke();
}

// A conflict keeps the secret and opens the choice between the two accounts; the account held here
// stays unchanged and no success event is raised. Any other situation counts as linked.
void CSocialManager::OnCallback_LinkAccount(const Protocol::LinkAccountAck& ack)
{
    if (ack.situation == 1)
    {
        secretForChangeAccount = ack.secret;
        Service<IAccountSwitching>::Get().ShowDataConflict(ack);
        return;
    }
    account = ack.user;
    successSocialLinkAccount.Invoke();
}

} // namespace ExpansionMap
