#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

class RefFish;

// The fish get popup (POPUP_FISH_GET) after a new fish's creation: its name and icon and the bonus
// all owned fish now give. Goes through the exclusive popup queue, so it waits until no popup is up;
// a second Show while it waits only refreshes it (the later fish wins).
class CPopupFishGet : public lumar::Component,
                      public IUIBackKeyHandler,
                      public IUIPopupBackHandler,
                      public lumar::ui::ILocalizable
{
public:
    using Callback = std::function<void(const RefFish&)>;

    // Queues the popup and fills it at once; `callback` gets the fish when it closes (may be empty).
    static void Show(const RefFish& refFish, Callback callback);

    void Refresh(const RefFish& fish, Callback callback);
    // Finds the parts and binds the buttons, once (the popup may be filled while still inactive).
    void Initialize();
    // Hides the popup (the queue shows the next one), then calls back with the fish.
    void Exit();
    void OnClose() override { Exit(); }
    void OnPopupback() override { Exit(); }
    void OnLocalize() override;

    lumar::ui::Text* textTitle = nullptr;
    lumar::ui::Text* textFish = nullptr;
    lumar::ui::Text* textDesc0 = nullptr;
    lumar::ui::Text* textDesc1 = nullptr;
    lumar::ui::Text* textTap = nullptr;
    lumar::ui::Text* textSec = nullptr;
    lumar::ui::Text* textBtn = nullptr;
    lumar::ui::Image* imageIcon = nullptr;
    lumar::ui::Image* imageTitleBg = nullptr;
    lumar::GameObject* objRaritySet = nullptr;
    lumar::ui::Text* textRarity = nullptr;
    Callback callback;
    const RefFish* refData = nullptr;
    bool isInitialized = false;

private:
    void RefreshTexts();
};

} // namespace ExpansionMap
