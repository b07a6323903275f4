#pragma once

#include <array>
#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/tables/FishEnums.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

class CFishResourceManager;
class RefFish;

// The fish detail popup (POPUP_FISH_DETAIL_INFO): one fish in full (its turning model, name, rarity,
// class, family and movement, how many are owned, in tanks and stored, the heart bubbles and photos
// taken, and its unlock conditions with a check for each one met). Changes no data. Counts come
// from the fish management popup's copy while one exists, else from the saved records.
class CpopupFishDetailInfo : public lumar::Component,
                             public IUIBackKeyHandler,
                             public IUIPopupBackHandler,
                             public lumar::ui::ILocalizable
{
public:
    static constexpr int kConditionRows = 3;

    // Shows the popup for the fish; `callbackExit` runs after it closed (may be empty).
    static void Show(const RefFish& refFish, std::function<void()> callbackExit = {});

    void Refresh(const RefFish& fish, std::function<void()> callback);
    void SetFishModelPosition(const RefFish& fish);
    void RefreshUnlockConditions(const RefFish& fish);
    void RefreshAmount(const RefFish& fish);
    void RefreshFishType();
    void RefreshMovementTypeIcon();
    void RefreshInteractionAmount();
    // Hides the popup, then runs the exit callback.
    void Exit();
    void OnOk() { Exit(); }
    void OnCancel() { Exit(); }
    void OnClose() override { Exit(); }
    void OnPopupback() override { Exit(); }
    void OnLocalize() override;

    void Awake() override;

    std::function<void()> callbackExit;
    CFishResourceManager* fishResourcePool = nullptr;
    const RefFish* refFish = nullptr;
    lumar::ui::Image* imageTitleBg = nullptr;
    lumar::ui::Text* textTitle = nullptr;
    lumar::GameObject* objRaritySet = nullptr;
    lumar::ui::Text* textRarity = nullptr;
    lumar::ui::Text* textClassTitle = nullptr;
    lumar::ui::Text* textClassName = nullptr;
    lumar::ui::Text* textFamilyTitle = nullptr;
    lumar::ui::Text* textFamilyName = nullptr;
    lumar::ui::Text* textMovementTitle = nullptr;
    lumar::ui::Text* textMovementName = nullptr;
    std::map<FISH_MOVEMENT_TYPE, lumar::ui::Toggle*> toggleMovementTypes;
    lumar::ui::Text* textInteractionTitle = nullptr;
    lumar::ui::Image* imageBubble = nullptr;
    lumar::ui::Text* textBubble = nullptr;
    lumar::ui::Image* imagePhoto = nullptr;
    lumar::ui::Text* textPhoto = nullptr;
    lumar::ui::Image* imageVideo = nullptr;
    lumar::ui::Text* textVideo = nullptr;
    lumar::ui::Text* textAmountTitle = nullptr;
    lumar::ui::Image* imageTotalAmount = nullptr;
    lumar::ui::Text* textTotalAmount = nullptr;
    lumar::ui::Image* imageTankAmount = nullptr;
    lumar::ui::Text* textTankAmount = nullptr;
    lumar::ui::Image* imageInvenAmount = nullptr;
    lumar::ui::Text* textInvenAmount = nullptr;
    lumar::ui::Text* textConditionTitle = nullptr;
    std::array<lumar::ui::Text*, kConditionRows> textConditions{};
    std::array<lumar::ui::Image*, kConditionRows> imageOn{};
    std::array<lumar::ui::Image*, kConditionRows> imageOff{};
    lumar::GameObject* modelContainer = nullptr;
    // The fish's icon where the model shows ("Icon/Image"), shown when the fish has no model.
    lumar::ui::Image* imageIcon = nullptr;

private:
    // The texts that follow the language: title, rarity, type names and condition lines.
    void RefreshTexts();
};

} // namespace ExpansionMap
