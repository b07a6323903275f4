#pragma once

#include <string>

#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class RefBooster;
class RefMidasTap;
class RefShop;

// A countdown as the offer cells show it: "H:MM:SS" with at least one whole hour, else "MM:SS".
std::string OfferCountdownText(float remainSeconds);

// A booster's cell on the stone tab: icon, name, description and pearl price, or the run's countdown.
// Its state comes from the saved record; the button sends BOOSTER_BUY in NORMAL and COOLDOWN_TRIAL.
class CMainMenuBoosterCell : public CExpansionBehaviour, public lumar::ui::ILocalizable
{
public:
    enum class STATE
    {
        NONE = 0,
        NORMAL = 1,
        DURATION = 2,
        COOLDOWN = 3,
        COOLDOWN_TRIAL = 4,
    };
    static constexpr const char* kTemplate = "UI/prefabs/scrollcell/Cell_Booster";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLocalize() override { Refresh(); }

    void Initialize(const RefBooster* row);
    // Only the cell of that booster.
    void OnRefresh(int idx);
    void Refresh();
    void OnClick();
    // The state of the saved record of the bound row.
    STATE GetState() const;

    lumar::ui::Image* image_icon = nullptr;
    lumar::ui::Text* text_name = nullptr;
    lumar::ui::Text* text_desc = nullptr;
    lumar::ui::Text* text_cost = nullptr;
    lumar::ui::Text* text_timer = nullptr;
    lumar::ui::Image* image_cost = nullptr;
    lumar::ui::Button* button = nullptr;
    lumar::GameObject* obj_ad = nullptr;
    lumar::GameObject* obj_cost = nullptr;
    lumar::GameObject* obj_timer = nullptr;
    const RefBooster* refData = nullptr;

private:
    lumar::Routine CountdownRoutine();
    void RestartCountdown();
};

// The Midas tap's cell (the shop's pearl page): name, description and store price, or the trial's
// countdown; the button sends MIDASTAP_SELECT in every state but BOUGHT.
class CMainMenuMidasTapCell : public CExpansionBehaviour, public lumar::ui::ILocalizable
{
public:
    enum class STATE
    {
        NONE = 0,
        NORMAL = 1,
        BOUGHT = 2,
        DURATION = 3,
        COOLDOWN = 4,
    };
    static constexpr const char* kTemplate = "UI/prefabs/scrollcell/Cell_MidasTap";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLocalize() override { OnRefresh(); }

    void Initialize(const RefMidasTap* row);
    void OnRefresh();
    void OnClick();
    STATE GetState() const;

    lumar::ui::Image* image_icon = nullptr;
    lumar::ui::Text* text_name = nullptr;
    lumar::ui::Text* text_desc = nullptr;
    lumar::ui::Text* text_cost = nullptr;
    lumar::ui::Text* text_timer = nullptr;
    lumar::ui::Button* button = nullptr;
    lumar::GameObject* obj_ad = nullptr;
    lumar::GameObject* obj_cost = nullptr;
    lumar::GameObject* obj_timer = nullptr;
    const RefMidasTap* refData = nullptr;
    const RefShop* refShop = nullptr;

private:
    lumar::Routine CountdownRoutine();
    void RestartCountdown();
};

} // namespace ExpansionMap
