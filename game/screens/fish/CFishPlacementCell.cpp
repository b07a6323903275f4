/*
 * Shows a fish with its count and makes it draggable. Awake routes the drag checker's press, start
 * and end to OnTouch, OnDragStarted and OnDragEnded. A press selects the fish in the popup; a drag
 * takes its data from the derived cell's MakeDragData, holds the list still and hides the icon,
 * and RestoreCellState undoes the last two. The methods share refFish_, which may be null, so it
 * is checked before use.
 */
#include "game/screens/fish/CFishPlacementCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/frame/EngineUtil.h"
#include "game/screens/fish/CFishDraggingCell.h"
#include "game/screens/fish/CPopupFishManagement.h"
#include "game/tables/RefFish.h"
#include "game/ui/CAtlasManager.h"
#include "game/ui/CDragChecker.h"
#include "game/ui/CDraggableFishData.h"
#include "game/ui/CDraggableObject.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void CFishPlacementCell::Awake()
{
    objIcon = Get("Icon");
    imgFish = Get<lumar::ui::Image>("Icon/Image");
    txtQuantity = Get<lumar::ui::Text>("Icon/Number/Text");
    dragChecker = &EngineUtil::AddComponentOnce<CDragChecker>(gameObject());
    // An absent template is only logged; the handlers below are set all the same.
    auto prefab = lumar::resources::Prefab::Load(kDraggingTemplate);
    if (prefab.ok())
        dragChecker->prefabFollowingObject = prefab.value();
    else
        lumar::Log::Error("fish cell: the dragged-fish template {} is missing", kDraggingTemplate);
    lumar::Weak<CFishPlacementCell> self(this);
    dragChecker->callbackOnPointerDown = [self]
    {
        if (CFishPlacementCell* cell = self.get())
            cell->OnTouch();
    };
    dragChecker->callbackOnDragStarted = [self](CDraggableObject& dragged)
    {
        if (CFishPlacementCell* cell = self.get())
            cell->OnDragStarted(dragged);
    };
    dragChecker->callbackOnDragEnded = [self]
    {
        if (CFishPlacementCell* cell = self.get())
            cell->OnDragEnded();
    };
}

void CFishPlacementCell::OnTouch()
{
    if (refFish_ == nullptr)
        return;
    if (CPopupFishManagement* popup = CPopupFishManagement::Registered())
        popup->OnFishSelected(*refFish_);
}

void CFishPlacementCell::OnDragStarted(CDraggableObject& dragged)
{
    // The derived cell decides what the drag means: a tank cell, for instance, sends
    // FISH_TO_INVENTORY with its tank.
    dragged.customData = MakeDragData();
    if (refFish_ != nullptr)
        EngineUtil::AddComponentOnce<CFishDraggingCell>(dragged.gameObject()).Refresh(*refFish_);
    // Keeps the list from scrolling under the pointer while the fish is dragged.
    SetListScrolling(false);
    CUIManager::set_active_obj(objIcon, false);
}

void CFishPlacementCell::OnDragEnded()
{
    // While the send-fish popup is open, the icon and the scrolling are left as the drag set them.
    if (!IsSendFishPopupOpen())
        RestoreCellState();
}

void CFishPlacementCell::RestoreCellState()
{
    // A cell that is no longer under a recycling list is left as it is.
    if (gameObject().GetComponentInParent<lumar::ui::RecyclingList>(true) == nullptr)
        return;
    SetListScrolling(true);
    CUIManager::set_active_obj(objIcon, true);
}

void CFishPlacementCell::ShowFish(int count)
{
    CUIManager::set_active_obj(objIcon, true);
    if (imgFish != nullptr && refFish_ != nullptr)
    {
        const CAtlasManager* atlas = CAtlasManager::KeptInstance();
        imgFish->SetSprite(atlas != nullptr ? atlas->GetSprite(refFish_->icon) : nullptr);
        // The rectangle takes the sprite's own size, so pictures of different sizes are not
        // stretched; without a sprite it keeps its old size.
        if (auto* rect = imgFish->gameObject().GetComponent<lumar::ui::RectTransform>();
            rect != nullptr && imgFish->sprite() != nullptr)
            rect->SetSizeDelta(imgFish->sprite()->size());
        // A count of 0 colours the picture opaque black, 1 or more leaves it white; the number is
        // written in both cases.
        imgFish->color = count <= 0 ? glm::vec4(0.0f, 0.0f, 0.0f, 1.0f) : glm::vec4(1.0f);
    }
    if (txtQuantity != nullptr)
        txtQuantity->SetText(std::to_string(count));
}

void CFishPlacementCell::SetListScrolling(bool enabled)
{
    auto* list = gameObject().GetComponentInParent<lumar::ui::RecyclingList>(true);
    auto* scroll = list != nullptr ? list->gameObject().GetComponent<lumar::ui::ScrollRect>() : nullptr;
    if (scroll == nullptr)
        return;
    // Movement is stopped before the scroll is disabled, so that the list does not keep gliding
    // from an earlier swipe.
    if (!enabled)
        scroll->StopMovement();
    scroll->SetEnabled(enabled);
}

bool CFishPlacementCell::IsSendFishPopupOpen() const
{
    // No UI manager counts as not open, so the end of a drag then restores the cell.
    const CUIManager* ui = CUIManager::Get();
    return ui != nullptr && ui->IsShowing(UI_STATE::POPUP_SEND_FISH);
}

} // namespace ExpansionMap
