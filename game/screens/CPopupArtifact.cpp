/*
 * Shows one artifact with its texts, its price and a 3D copy the player can turn, and starts its
 * purchase. Refresh fills the fields and replaces the copy under the model container, which a
 * ModelPreview draws; Exit destroys the copy, so none is left behind while the popup is closed.
 * The purchase click finds the model again by its index, compares the cost with the player's cash
 * and goes to Purchased or NotEnouthCost, which both close the popup before doing anything
 * further.
 */
#include "game/screens/CPopupArtifact.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/economy/GameFormula.h"
#include "game/frame/EngineUtil.h"
#include "game/frame/Utility.h"
#include "game/progression/ArtifactManager.h"
#include "game/progression/ArtifactModel.h"
#include "game/progression/CArtifactObject.h"
#include "game/scene/AudioManager.h"
#include "game/scene/ModelPreview.h"
#include "game/scene/TouchRotation.h"
#include "game/tables/RefArtifact.h"
#include "game/tables/RefArtifactLevel.h"
#include "game/ui/CAtlasManager.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainUI.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap::Artifact
{

namespace
{
// Walks the whole tree, setting the layer object by object, so that nested parts of the copy also
// end up on the layer the preview is given.
void SetLayerDeep(lumar::GameObject& object, int layer)
{
    object.SetLayer(layer);
    for (int i = 0; i < object.transform().childCount(); ++i)
        SetLayerDeep(object.transform().GetChild(i)->gameObject(), layer);
}
} // namespace

void CPopupArtifact::Show(POPUP_TYPE type, CModel& shown, Define::ACTIVATE_STATE state)
{
    if (!CUIManager::Exists())
        return;
    CUIManager& ui = CUIManager::Instance();
    ui.show(UI_STATE::POPUP_ARTIFACT);
    if (CPopupArtifact* popup = ui.get_component<CPopupArtifact>())
        popup->Refresh(type, shown, state);
}

void CPopupArtifact::Awake()
{
    txtName = Get<lumar::ui::Text>("Title");
    goTouchRotation = Get("Rotate/ModelTouchArea");
    goModelContainer = Get("Rotate/ModelTouchArea/ModelContainer");
    txtDesc = Get<lumar::ui::Text>("Text");
    btnClose = Get("Btn_Exit");
    btnPurchase = Get("Btn_Set/Btn_OneBtn");
    txtType = Get<lumar::ui::Text>("Btn_Set/Btn_OneBtn/Text_Unlock/Text");
    txtCostValue = Get<lumar::ui::Text>("Btn_Set/Btn_OneBtn/Text/Text_Icon");
    sprCostType = Get<lumar::ui::Image>("Btn_Set/Btn_OneBtn/Text/Text_Icon/Image");
    CUIManager::add_button_event(btnClose, [this] { OnClose(); });
    CUIManager::add_button_event(btnPurchase, [this] { OnClick_Purchase(); });
    // The copy is drawn by a preview camera into the raw image behind the touch area.
    ModelPreview* preview = nullptr;
    if (lumar::GameObject* view = Get("Rotate/ModelView"))
    {
        preview = &EngineUtil::AddComponentOnce<ModelPreview>(*view);
        // The preview aims at the container and not at a copy, so copies can be replaced without
        // wiring it again.
        preview->target = goModelContainer;
        preview->layer = kUiLayer;
    }
    if (goTouchRotation != nullptr)
        if (auto* rotation = goTouchRotation->GetComponent<TouchRotation>())
        {
            if (CUIManager::Exists())
                if (lumar::GameObject* camera = CUIManager::Instance().gui_camera())
                    rotation->targetCamera = camera->GetComponent<lumar::render::Camera>();
            // Null when the view object is missing, since no preview was made then.
            rotation->preview = preview;
        }
}

// Resolves the model by index at each call instead of relying on the stored pointer. It gives null
// once the manager is gone, so callers have to test the result.
CModel* CPopupArtifact::Shown() const
{
    ArtifactManager* manager = ArtifactManager::KeptInstance();
    return manager != nullptr ? manager->GetModel(modelIdx) : nullptr;
}

// Needs refArtifact and refArtifactLevel of the model to be set, as both are read for the texts
// and the price.
void CPopupArtifact::Refresh(POPUP_TYPE type, CModel& shown, Define::ACTIVATE_STATE state)
{
    popupType = type;
    model = &shown;
    // Has to be set before CreateCloneObject, which finds its model through this index.
    modelIdx = shown.idx;
    if (lumar::GameObject* button = btnPurchase)
        if (auto* image = button->GetComponent<lumar::ui::Image>())
            image->color = ArtifactManager::GetStateColor(state);
    auto& texts = lumar::ui::Localization::Shared();
    if (txtName != nullptr)
        txtName->SetText(texts.Get(shown.refArtifact->textcode_name));
    obj_3d = Get("Icon");
    // Describes the level the purchase leads to: level 3 of 10 shows level 4, while at level 10
    // the min turns 11 back into 10.
    if (txtDesc != nullptr)
        txtDesc->SetText(shown.GetArtifactDesc(std::min(shown.level + 1, shown.maxLevel)));
    if (txtType != nullptr)
        txtType->SetText(
            texts.Get(type == POPUP_TYPE::LEVELUP ? "common_button_Lvup" : "common_button_unlocked"));
    // This same cost is compared in OnClick_Purchase and sent by Purchased, so the price shown is
    // the one asked for.
    if (txtCostValue != nullptr)
        txtCostValue->SetText(Utility::Comma(shown.refArtifactLevel->cost));
    if (sprCostType != nullptr)
        if (const CAtlasManager* atlas = CAtlasManager::KeptInstance())
            if (const lumar::ui::Sprite* sprite = atlas->GetSprite(
                    GameFormula::GetSrptieName_CurrentcyType(shown.refArtifact->currency_type)))
                sprCostType->SetSprite(sprite);
    // Back to no rotation (glm takes w first), so the turn given to the previous artifact does not
    // carry over to this one.
    if (goTouchRotation != nullptr)
        goTouchRotation->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Clearing comes first, because a Refresh without an Exit in between would otherwise leave two
    // copies in the container.
    ClearCloneObject();
    CreateCloneObject();
}

void CPopupArtifact::ClearCloneObject()
{
    if (goModelContainer == nullptr)
        return;
    lumar::Transform& container = goModelContainer->transform();
    while (container.childCount() > 0)
    {
        lumar::Transform* child = container.GetChild(0);
        // Detaching lowers childCount at once, so the loop ends even if Destroy takes effect
        // later, and the new copy does not share the container with the old one.
        child->SetParent(nullptr, false);
        lumar::GameObject::Destroy(&child->gameObject());
    }
}

void CPopupArtifact::CreateCloneObject()
{
    CModel* shown = Shown();
    // Without a model, a container or a scene object to copy, the container stays empty and the
    // popup shows just its texts.
    if (shown == nullptr || goModelContainer == nullptr || shown->GetObject() == nullptr)
        return;
    lumar::GameObject* copy = shown->GetObject()->GetCloneObject(&goModelContainer->transform());
    if (copy == nullptr)
        return;
    copy->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The scale comes from the model's present level row, while the idle animation and the height
    // below come from the target level's row.
    copy->transform().SetLocalScale(glm::vec3(shown->refArtifactLevel->popup_view_scale));
    // The target is the next level, capped at the last one as for the description. If the table
    // has no row for it, the present row stands in.
    const RefArtifactLevel* target =
        shown->refArtifact->FindLevel(std::min(shown->level + 1, shown->maxLevel));
    if (target == nullptr)
        target = shown->refArtifactLevel;
    if (auto* animation = copy->GetComponent<lumar::anim::Animation>())
    {
        // Ends whatever the copy was playing before the target level's idle animation starts.
        animation->Stop();
        animation->Play(target->anim_idle);
    }
    copy->transform().SetLocalPosition(glm::vec3(0.0f, target->popup_view_pos_y, 0.0f));
    SetLayerDeep(*copy, kUiLayer);
}

void CPopupArtifact::Exit()
{
    // Done before the manager check, so the copy is removed even when there is no UI manager to
    // hide the screen.
    ClearCloneObject();
    if (CUIManager::Exists())
        CUIManager::Instance().hide(UI_STATE::POPUP_ARTIFACT);
}

void CPopupArtifact::OnClick_Purchase()
{
    CModel* shown = Shown();
    CUser* user = CUser::Current();
    // With no model or no player there is nothing to buy, so the click just closes the popup.
    if (shown == nullptr || user == nullptr)
    {
        Exit();
        return;
    }
    if (user->account().IsEnoughCash(shown->refArtifactLevel->cost))
        Purchased();
    else
        NotEnouthCost();
}

void CPopupArtifact::Purchased()
{
    // Fetched before Exit; the pointer stays usable afterwards, because Exit destroys the copy in
    // the container and not the manager's model.
    CModel* shown = Shown();
    Exit();
    CUser* user = CUser::Current();
    if (shown == nullptr || user == nullptr)
        return;
    // The currency type, artifact index and cost travel as loose arguments, so their order has to
    // match what the receiver reads.
    user->HandleMessage(
        GAME_MESSAGE::BUY_ARTIFACT,
        MakeGameMessageArgs(shown->refArtifact->currency_type, shown->idx, shown->refArtifactLevel->cost));
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->buttonClick2);
}

// Closes first, so the guide and the pearl shop do not open with this popup still up.
void CPopupArtifact::NotEnouthCost()
{
    Exit();
    CMainUI::PopupGuideAndShowPearlShop();
}

} // namespace ExpansionMap::Artifact
