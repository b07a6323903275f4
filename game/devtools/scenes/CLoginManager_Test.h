#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/devtools/scenes/DevGuiPanel.h"
#include "game/protocol/Records.h"

namespace ExpansionMap
{
struct SocialLoginResult;

// Server login and account linking, one button each: the editor login, the social link over the
// machine's identity and the change to the account that holds it, and the wipe of the preferences
// store. Tokens and secrets are never logged.
class CLoginManager_Test : public lumar::Component
{
public:
    Protocol::Account account;
    std::string secretForChangeAccount;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { gui.Hide(); }

    void LoginEditor();
    void LinkSocial();
    void ChangeAccount();
    void DeleteData();
    void SocialLogin();
    // What the last action logged, for the GUI.
    const std::string& status() const { return lastStatus; }

private:
    void Draw();
    void Status(std::string text);
    void OnSocialLogin(const SocialLoginResult* result);

    DevGuiPanel gui;
    std::string lastStatus;
};

} // namespace ExpansionMap
