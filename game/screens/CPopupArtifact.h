#pragma once

#include "engine/ui/Fwd.h"
#include "game/progression/ArtifactDefine.h"
#include "game/ui/CExpansionBehaviour.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap::Artifact
{

class CModel;

// The artifact popup (POPUP_ARTIFACT): a turning copy of the artifact's scene model that the player
// can spin, its name, the ability of the level it would reach, and the purchase button with the price
// and its currency icon. Its purchase closes it and sends BUY_ARTIFACT; too few pearls close it and
// open the pearl guide instead.
class CPopupArtifact : public CExpansionBehaviour, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    enum class POPUP_TYPE
    {
        UNLOCK = 0,
        LEVELUP = 1,
    };
    static constexpr int kUiLayer = 5;

    static void Show(POPUP_TYPE type, CModel& shown, Define::ACTIVATE_STATE state);

    void Awake() override;
    void Refresh(POPUP_TYPE type, CModel& shown, Define::ACTIVATE_STATE state);
    void ClearCloneObject();
    void CreateCloneObject();
    void Exit();
    void OnClick_Purchase();
    void Purchased();
    void NotEnouthCost();
    void OnClose() override { Exit(); }
    void OnPopupback() override { Exit(); }

    CModel* model = nullptr;
    int modelIdx = 0;
    POPUP_TYPE popupType = POPUP_TYPE::UNLOCK;
    lumar::ui::Text* txtName = nullptr;
    lumar::GameObject* obj_3d = nullptr;
    lumar::GameObject* goTouchRotation = nullptr;
    lumar::GameObject* goModelContainer = nullptr;
    lumar::ui::Text* txtDesc = nullptr;
    lumar::GameObject* btnClose = nullptr;
    lumar::GameObject* btnPurchase = nullptr;
    lumar::ui::Text* txtType = nullptr;
    lumar::ui::Text* txtCostValue = nullptr;
    lumar::ui::Image* sprCostType = nullptr;

private:
    // The model shown, looked up again by its idx (nullptr once the manager is gone).
    CModel* Shown() const;
};

} // namespace ExpansionMap::Artifact
