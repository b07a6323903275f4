/*
 * Builds the gateway screen and starts its checks. Awake hides the popups, adds the loading bar
 * and registers the states, and Start then enters the first one. From there the states lead the
 * flow, and CLoginState calls back into the static LoadGameplayScene and SendTrackEvent.
 */
#include "game/services/CGatewayPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/base/Service.h"
#include "game/frame/CStateManager.h"
#include "game/services/CConnectionCheckState.h"
#include "game/services/CGatewayLoadingUI.h"
#include "game/services/CLoginState.h"
#include "game/services/CMaintenanceCheckState.h"
#include "game/services/CUpdateCheckState.h"
#include "game/services/IGatewayReports.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{
namespace
{

void Deactivate(lumar::Transform& root, const char* path)
{
    // A missing child is skipped without a log line.
    if (lumar::Transform* child = root.Find(path))
        CUIManager::set_active_obj(&child->gameObject(), false);
}

} // namespace

void CGatewayPage::SendTrackEvent(TRACK_EVENT event)
{
    Service<IGatewayReports>::Get().SendTrackEvent(event);
}

void CGatewayPage::LoadGameplayScene()
{
    lumar::SceneManager::LoadScene(kGameplaySceneIndex);
}

void CGatewayPage::Awake()
{
    Deactivate(transform(), "Main_Container/Popup_L");
    Deactivate(transform(), "Main_Container/Popup_M");
    // The bar's component is created here at run time, so loading_ is null until Awake has run.
    loading_ = &gameObject().AddComponent<CGatewayLoadingUI>();
    InitStateManager();
}

void CGatewayPage::Start()
{
    StartServerCheck();
}

void CGatewayPage::InitStateManager()
{
    progressManager_ = &gameObject().AddComponent<CStateManager>();
    // The manager is initialised before the states are added, and all four are registered before
    // Start asks for the first change of state.
    progressManager_->initialize(STATE_OBJECT_TYPE::ATTACH_TO_SINGLE_OBJECT);
    progressManager_->add<CMaintenanceCheckState>(STATE::MAINTENANCE);
    progressManager_->add<CUpdateCheckState>(STATE::UPDATE);
    progressManager_->add<CConnectionCheckState>(STATE::CONNECTION);
    progressManager_->add<CLoginState>(STATE::LOGIN);
}

void CGatewayPage::StartServerCheck()
{
    progressManager_->change_state(STATE::MAINTENANCE);
}

void CGatewayPage::Login()
{
    // What happens depends on the current state: CLoginState sends a new login, while
    // CConnectionCheckState ignores the message.
    progressManager_->send_state_message(MESSAGE::LOGIN, EmptyGameMessageArgs());
}

void CGatewayPage::OnGameLoadingFinished()
{
    // The call can come from outside at a time when the bar does not exist yet.
    if (loading_ != nullptr)
        loading_->OnGameLoadingFinished();
}

} // namespace ExpansionMap
