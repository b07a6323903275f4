#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

class CPopupFishUnlockedCell;
class RefFish;

// The fish unlocked popup (POPUP_FISH_UNLOCKED): a fish that has just met its unlock conditions, each
// listed as met; a hidden fish shows its rarity and may start the hidden-fish tutorial. Goes through
// the exclusive popup queue; never queued while a tutorial plays.
class CPopupFishUnlocked : public lumar::Component,
                           public IUIBackKeyHandler,
                           public IUIPopupBackHandler,
                           public lumar::ui::ILocalizable
{
public:
    static constexpr int kConditionRows = 3;

    // Nothing while a tutorial plays; else queues the popup and fills it at once.
    static void Show(const RefFish& refFish);

    void Refresh(const RefFish& fish);
    // Finds the parts and binds the buttons, once.
    void Initialize();
    void RefreshUnlockConditions(const RefFish& fish);
    // Hides the popup, then lets the entry-popup sequence go on (NEXT_TIMING_CONTROL).
    void OnExit();
    void OnClose() override { OnExit(); }
    void OnPopupback() override { OnExit(); }
    void OnLocalize() override;

    bool isInitialized = false;
    lumar::ui::Text* textTitle = nullptr;
    lumar::ui::Image* imageIcon = nullptr;
    lumar::ui::Text* textSubTitle = nullptr;
    lumar::ui::Text* textUnlockTitle = nullptr;
    std::array<CPopupFishUnlockedCell*, kConditionRows> conditionList{};
    lumar::ui::Image* imageTitleBg = nullptr;
    lumar::GameObject* objRaritySet = nullptr;
    lumar::ui::Text* textRarity = nullptr;
    const RefFish* refFish = nullptr;

private:
    void RefreshTexts();
};

} // namespace ExpansionMap
