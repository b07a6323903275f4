#pragma once

#include <functional>
#include <string_view>

#include "game/frame/GAME_MESSAGE.h"

namespace lumar
{
class Transform;
} // namespace lumar

namespace ExpansionMap
{

class FishTank;
class RefFish;

// The screens the fish code opens, closes and watches (the screen registry and the fish popups).
class IFishScreens
{
public:
    static constexpr std::string_view kServiceName = "IFishScreens";
    virtual ~IFishScreens() = default;

    // Whether any popup is open (CUIManager::IsPopup); the fish view waits for none before it
    // announces an unlocked fish, a creation scene before it ends, and heart bubbles appear only then.
    virtual bool IsPopup() = 0;
    // CUIManager::main_root, the parent of the heart bubbles' pool object, or null: the scene root.
    virtual lumar::Transform* MainRoot() = 0;
    // CUIManager::ClearUIForActionScene as a creation scene starts, RestoreUI as it lets the fish go.
    virtual void ClearUIForActionScene() = 0;
    virtual void RestoreUI() = 0;
    // CPopupFishGet::Show(fish, callback when it closes), after a creation scene outside the forced
    // tutorial.
    virtual void ShowFishGetPopup(const RefFish& refFish, std::function<void(const RefFish&)> onClosed) = 0;
    // Whether the fish-management popup is open; the tank's cells are redrawn only then.
    virtual bool IsFishManagementOpen() = 0;
    // Hides the fish-management screen, before the pearl-shortage dialog of a tank purchase.
    virtual void HideFishManagementPopup() = 0;
    // CPopupSendFish::Show(messageType, fish, tank, remainQuantity), after fish were sent to a tank or
    // back to the inventory.
    virtual void ShowSendFishPopup(GAME_MESSAGE messageType, const RefFish& refFish, FishTank& tank,
                                   int remainQuantity) = 0;
    // CPopupFishUnlocked::Show(fish), for each unlocked fish in turn; the fish view then waits while
    // IsFishUnlockedPopupActive, and hides it with HideFishUnlockedPopup after the last one.
    virtual void ShowFishUnlockedPopup(const RefFish& refFish) = 0;
    virtual bool IsFishUnlockedPopupActive() = 0;
    virtual void HideFishUnlockedPopup() = 0;
    // CMainUIUtil::ShowFishMenu(fish): the main menu on the fish tab at that fish's cell, after the
    // last unlock announcement outside a tutorial.
    virtual void ShowFishMenu(const RefFish& refFish) = 0;
    // The pearl-shortage dialog with its way to the pearl shop, when a tank costs more pearls than the
    // player has.
    virtual void PopupGuideAndShowPearlShop() = 0;
};

} // namespace ExpansionMap
