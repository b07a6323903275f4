/*
 * Connects the artifact code to the screens, HUD, sound, camera and server save through three
 * service objects that it reaches by interface. InstallArtifactServices registers the objects, and
 * from then on a call on an interface is forwarded to whichever screen or manager exists at that
 * moment. Targets that may be absent are looked up anew for each call and skipped when null. The
 * level-up scene is a pair of calls, begin and then end, which share the touch state kept by the
 * camera manager.
 */
#include "game/root/ArtifactServices.h"

#include <string>
#include <utility>

#include "engine/ui/Localization.h"
#include "game/base/Service.h"
#include "game/economy/IncomeEffect.h"
#include "game/fish/IArtifactBonuses.h"
#include "game/frame/Utility.h"
#include "game/net/ServerPlaydataUtil.h"
#include "game/progression/ArtifactManager.h"
#include "game/progression/IArtifactViews.h"
#include "game/root/CGameManager.h"
#include "game/scene/AudioManager.h"
#include "game/scene/CCameraManager.h"
#include "game/scene/CCameraViewProperty.h"
#include "game/scene/UltimateOrbitCamera.h"
#include "game/screens/CPopupArtifact.h"
#include "game/screens/CPopupCashCommon.h"
#include "game/screens/CPopupLevelUp.h"
#include "game/tables/RefArtifact.h"
#include "game/tables/RefArtifactLevel.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainDefault.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/CNotificationPool.h"
#include "game/ui/menus/IArtifactPopups.h"

namespace ExpansionMap
{

namespace
{
using Artifact::ArtifactManager;
using Artifact::CModel;

// Checks Exists before Instance, so a call made without a UI manager gives nullptr. Callers must
// also expect nullptr when the manager has no such component.
template <class T> T* Screen()
{
    return CUIManager::Exists() ? CUIManager::Instance().get_component<T>() : nullptr;
}

UltimateOrbitCamera* OrbitCamera()
{
    CGameManager* root = CGameManager::KeptInstance();
    return root != nullptr ? root->OrbitCamera() : nullptr;
}

class ArtifactViewsService final : public Artifact::IArtifactViews
{
public:
    void ShowCashPayment(const Protocol::CashPaymentReq& request, int cost,
                         std::function<void(const Protocol::CashPaymentAck&)> onPaid) override
    {
        CPopupCashCommon::Show(request, cost, std::move(onPaid));
    }
    void ShowPearlGuide() override { CMainUI::PopupGuideAndShowPearlShop(); }
    void HideLevelUpPopup() override
    {
        if (CUIManager::Exists())
            CUIManager::Instance().hide(UI_STATE::POPUP_LEVELUP);
    }
    void RefreshIncomes() override
    {
        if (CMainUI* hud = Screen<CMainUI>())
        {
            hud->OnRefresh_Vitality_Tap();
            hud->OnRefresh_Vitality_Sec();
        }
    }
    // textKey names a format text whose one argument is the artifact's localized name. Without a
    // current notification pool the toast is dropped, not queued.
    void ShowPurchaseToast(std::string_view textKey, const RefArtifact& artifact) override
    {
        auto& texts = lumar::ui::Localization::Shared();
        if (CNotificationPool* toasts = CNotificationPool::Current())
            toasts->Refresh(artifact.icon, texts.GetFormat(textKey, {texts.Get(artifact.textcode_name)}),
                            30.0f, 30.0f);
    }
    void PlayEffectSound(std::string_view clip) override
    {
        if (AudioManager* audio = AudioManager::AM())
            audio->PlayEffectSound(audio->EffectClipNamed(clip));
    }
    void SavePlayDataToServer() override
    {
        ServerPlaydataUtil::SendSaveDataReq({}, CApiRequest::REQUEST_OWNER::SYSTEM);
    }
    // viewTarget arrives as a plain int and is cast unchecked, so it must be a value of
    // CCameraViewProperty::VIEW_TARGET.
    void BeginLevelUpScene(int viewTarget) override
    {
        CCameraManager& cameras = CCameraManager::Instance();
        // The touch state is saved before touch control is switched off below. In the other order
        // the saved state would already be the disabled one, and EndLevelUpScene would load that.
        cameras.SaveTouchEnable();
        if (UltimateOrbitCamera* camera = OrbitCamera())
            camera->EnableTouchControl(false);
        if (CMainDefault* main = Screen<CMainDefault>())
            main->Show_Default();
        cameras.SetCameraFocusToViewProperty(static_cast<CCameraViewProperty::VIEW_TARGET>(viewTarget),
                                             UltimateOrbitCamera::CAMERA_MODE::ORBIT_ANIMATION);
    }
    // Undoes BeginLevelUpScene: the main UI comes back, the camera returns to the stone in the
    // custom orbit mode, and the saved touch state is loaded last. It relies on an earlier
    // BeginLevelUpScene for that saved state.
    void EndLevelUpScene() override
    {
        if (CMainDefault* main = Screen<CMainDefault>())
            main->Show_MainUI();
        CCameraManager& cameras = CCameraManager::Instance();
        cameras.SetCameraFocusToViewProperty(CCameraViewProperty::VIEW_TARGET::STONE,
                                             UltimateOrbitCamera::CAMERA_MODE::ORBIT_CUSTOM);
        cameras.LoadTouchEnable();
    }
};

class ArtifactPopupsService final : public IArtifactPopups
{
public:
    void ShowUnlockPopup(CModel& model) override
    {
        Artifact::CPopupArtifact::Show(Artifact::CPopupArtifact::POPUP_TYPE::UNLOCK, model,
                                       Artifact::Define::ACTIVATE_STATE::UNLOCK);
    }
    void ShowLevelUpPopup(const CModel& model) override
    {
        // Both refArtifactLevel and refArtifact are dereferenced unchecked, so the model must have
        // its table rows set. The cost goes into the message as a number and onto the popup as
        // text with separators.
        const int cost = model.refArtifactLevel->cost;
        auto& texts = lumar::ui::Localization::Shared();
        CPopupLevelUp::Show(GAME_MESSAGE::LEVELUP_ARTIFACT,
                            MakeGameMessageArgs(model.refArtifact->currency_type, model.idx, cost),
                            model.refArtifact->icon, texts.Get(model.refArtifact->textcode_name),
                            model.GetArtifactDesc(), model.GetArtifactDesc(model.level + 1),
                            model.refArtifact->currency_type, Utility::Comma(cost));
    }
};

// The cool-time decrease of the player's artifacts (kept below the whole, so no cool-down is zero).
class ArtifactBonusesService final : public IArtifactBonuses
{
public:
    float CooltimeDecrease() override { return ArtifactManager::CooltimeDecrease(); }
};

// The services are registered by address. Static storage keeps those addresses valid for as long
// as the program can call them.
ArtifactViewsService artifactViews;
ArtifactPopupsService artifactPopups;
ArtifactBonusesService artifactBonuses;
} // namespace

void InstallArtifactServices()
{
    Service<Artifact::IArtifactViews>::Install(&artifactViews);
    Service<IArtifactPopups>::Install(&artifactPopups);
    Service<IArtifactBonuses>::Install(&artifactBonuses);
}

// Hands over the function itself, not a factor computed now, so the installation does not need the
// artifact manager to exist yet.
void FillArtifactIncomeFactor()
{
    IncomeEffect::Set(IncomeEffect::Factor::ArtifactIncrease, &ArtifactManager::IncreaseFactor);
}

} // namespace ExpansionMap
