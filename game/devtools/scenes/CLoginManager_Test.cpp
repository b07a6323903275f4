/*
 * Drives the server login and the social account link by hand, one button per request, and keeps
 * the newest outcome as a line of text. Start initialises the social provider, whose completion
 * callback goes straight on to a social login. Server answers arrive in callbacks that store the
 * account they carry and report through Status. LinkSocial may leave a secret behind that
 * ChangeAccount cannot do without, so linking has to come first.
 */
#include "game/devtools/scenes/CLoginManager_Test.h"

#include <fmt/format.h>
#include <imgui.h>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/net/CApiSender.h"
#include "game/protocol/Envelope.h"
#include "game/services/CSocialManager.h"
#include "game/services/ISocialIdentityProvider.h"

namespace ExpansionMap
{
namespace
{
ISocialIdentityProvider& Social()
{
    return CSocialManager::Instance().provider();
}
} // namespace

void CLoginManager_Test::Start()
{
    Social().Init(
        [this]
        {
            Status(fmt::format("OnInitCompleteCalled IsLoggedIn='{}' IsInitialized='{}'",
                               Social().IsLoggedIn(), Social().IsInitialized()));
            // Start asks for the login from inside the completion callback, so its request waits
            // until the provider reports that it is set up.
            SocialLogin();
        },
        [this](bool shown) { Status(std::string("Is game shown: ") + (shown ? "True" : "False")); });
}

void CLoginManager_Test::OnEnable()
{
    gui.Show("Login", [this] { Draw(); });
}

void CLoginManager_Test::Status(std::string text)
{
    // Logged before the move: afterwards `text` no longer has a dependable value.
    lumar::Log::Info("login test: {}", text);
    lastStatus = std::move(text);
}

void CLoginManager_Test::LoginEditor()
{
    Protocol::LoginReq req;
    req.platform_type = static_cast<uint8_t>(Protocol::PLATFORMTYPE::ENGINEEDITOR);
    CApiSender::Login(req, CApiSender::Owner::USER,
                      [this](const Protocol::LoginAck& ack)
                      {
                          account = ack.user;
                          Status(fmt::format("editor login: account {}", account.idx));
                      });
}

void CLoginManager_Test::SocialLogin()
{
    Social().LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                      [this](const SocialLoginResult* result) { OnSocialLogin(result); });
}

void CLoginManager_Test::OnSocialLogin(const SocialLoginResult* result)
{
    // The order matters: null is ruled out before a field is read, and an error wins over the
    // cancelled flag. No error, not cancelled and an empty rawResult counts as an empty response,
    // not as a success.
    if (result == nullptr)
        Status("social login: no result");
    else if (!result->error.empty())
        Status("social login: error " + result->error);
    else if (result->cancelled)
        Status("social login: cancelled " + result->rawResult);
    else if (result->rawResult.empty())
        Status("social login: empty response");
    else
        Status("social login: success");
    // Runs whatever the result was, so a proof that the provider holds replaces the line set
    // above, even after a cancelled login.
    if (!Social().CurrentUserProof().empty())
        Status("social login: signed in (the proof is not shown)");
}

void CLoginManager_Test::LinkSocial()
{
    if (!Social().IsInitialized() || Social().CurrentUserId().empty())
    {
        Status("social link: not signed in");
        return;
    }
    Protocol::LinkAccountReq req;
    req.platform_type = CSocialManager::kSocialPlatformType;
    req.platform_id = Social().CurrentUserId();
    CApiSender::LinkAccount(
        req,
        [this](const Protocol::LinkAccountAck& ack)
        {
            // Situation 1 leaves `account` as it was and keeps the secret for ChangeAccount;
            // another value takes the answer's account as the linked one.
            if (ack.situation == 1)
            {
                secretForChangeAccount = ack.secret;
                Status("social link: the id belongs to another account; ChangeAccount switches to it");
            }
            else
            {
                account = ack.user;
                Status(fmt::format("social link: account {}", account.idx));
            }
        },
        Social().CurrentUserProof());
}

void CLoginManager_Test::ChangeAccount()
{
    if (secretForChangeAccount.empty())
    {
        Status("change account: link first");
        return;
    }
    Protocol::ChangeAccountReq req;
    req.secret = secretForChangeAccount;
    CApiSender::ChangeAccount(
        req,
        [this](const Protocol::ChangeAccountAck& ack)
        {
            // Cleared when the answer comes, not when the request goes out; after that a new link
            // must supply a secret.
            secretForChangeAccount.clear();
            account = ack.user;
            Status(fmt::format("change account: now account {}", account.idx));
        },
        Social().CurrentUserProof());
}

void CLoginManager_Test::DeleteData()
{
    Status(lumar::PlayerPrefs::DeleteAll() ? "every preference deleted"
                                           : "the preferences could not be deleted");
}

void CLoginManager_Test::Draw()
{
    ImGui::Text("account %d  %s", account.idx, account.cs_code.c_str());
    if (ImGui::Button("Editor", ImVec2(200, 70)))
        LoginEditor();
    // Greys out the link button alone. The Begin and End calls must stay paired whatever the
    // condition says.
    ImGui::BeginDisabled(!Social().IsInitialized());
    if (ImGui::Button("Social link", ImVec2(200, 70)))
        LinkSocial();
    ImGui::EndDisabled();
    ImGui::SameLine();
    if (ImGui::Button("ChangeAccount", ImVec2(200, 70)))
        ChangeAccount();
    if (ImGui::Button("Delete Data", ImVec2(200, 70)))
        DeleteData();
    if (ImGui::Button("Social login", ImVec2(200, 70)))
        SocialLogin();
    // Passed as an argument, so a percent sign in an error text is not read as a format.
    ImGui::TextWrapped("%s", lastStatus.c_str());
}

} // namespace ExpansionMap
