#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "game/base/EnumNames.h"
#include "game/protocol/Records.h"

namespace ExpansionMap
{

class CGatewayLoadingUI;
class CStateManager;

// The gateway screen (DATA_UI): the loading bar and the state machine that checks maintenance and
// the version and logs in to the game server; a login (or offline play) loads the gameplay scene.
// The screen outlives the scene loads, so its bar runs on until the game root has loaded.
class CGatewayPage : public lumar::Component
{
public:
    enum class STATE : std::int32_t
    {
        MAINTENANCE = 0,
        UPDATE = 1,
        CONNECTION = 2,
        LOGIN = 3,
    };
    enum class MESSAGE : std::int32_t
    {
        LOGIN = 0,
    };
    // Attribution milestones the gateway reports (the values are the attribution event tokens).
    enum class TRACK_EVENT : std::int32_t
    {
        Login = 11,
        Splash = 12,
    };

    // Reports `event` through IGatewayReports.
    static void SendTrackEvent(TRACK_EVENT event);

    // The build index of the gameplay scene, which the login loads in place of the gateway scene.
    static constexpr int kGameplaySceneIndex = 2;
    static void LoadGameplayScene();

    // Hides the two popup groups, adds the loading bar and builds the state machine.
    void Awake() override;
    // StartServerCheck.
    void Start() override;

    void InitStateManager();
    // Enters MAINTENANCE, which leads on to the version check and the login.
    void StartServerCheck();
    // Passes MESSAGE::LOGIN to the current state (the login state logs in again).
    void Login();
    // The game has loaded: the bar runs to its end and plays the screen's closing animation.
    void OnGameLoadingFinished();

    CStateManager* progressManager() const { return progressManager_; }
    CGatewayLoadingUI* loading() const { return loading_; }

private:
    CStateManager* progressManager_ = nullptr;
    CGatewayLoadingUI* loading_ = nullptr;
};

template <> struct EnumNames<CGatewayPage::STATE>
{
    static constexpr std::array<std::pair<CGatewayPage::STATE, std::string_view>, 4> kNames{{
        {CGatewayPage::STATE::MAINTENANCE, "MAINTENANCE"},
        {CGatewayPage::STATE::UPDATE, "UPDATE"},
        {CGatewayPage::STATE::CONNECTION, "CONNECTION"},
        {CGatewayPage::STATE::LOGIN, "LOGIN"},
    }};
};

template <> struct EnumNames<CGatewayPage::MESSAGE>
{
    static constexpr std::array<std::pair<CGatewayPage::MESSAGE, std::string_view>, 1> kNames{{
        {CGatewayPage::MESSAGE::LOGIN, "LOGIN"},
    }};
};

} // namespace ExpansionMap
