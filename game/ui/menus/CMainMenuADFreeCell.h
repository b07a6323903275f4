#pragma once

#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class RefADFree;

// A rewarded-video offer's cell: icon, name, the reward in its description, and a button that sends
// ADFREE_GET with the row (also while cooling down: the manager decides), showing the cool-down's
// countdown while it runs.
class CMainMenuADFreeCell : public CExpansionBehaviour, public lumar::ui::ILocalizable
{
public:
    enum class STATE_BUTTON
    {
        NONE = 0,
        ENABLE = 1,
        DISABLE = 2,
    };
    static constexpr const char* kTemplate = "UI/prefabs/scrollcell/Cell_AD";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLocalize() override { RefreshTexts(); }

    void Initialize(const RefADFree* row);
    void Refresh();
    void OnChange(int idx);
    void OnClick();
    bool IsCooldown() const;

    lumar::ui::Image* image_icon = nullptr;
    lumar::ui::Text* text_name = nullptr;
    lumar::ui::Text* text_desc = nullptr;
    lumar::ui::Text* text_timer = nullptr;
    lumar::GameObject* obj_bt_common = nullptr;
    lumar::GameObject* obj_bt_timer = nullptr;
    lumar::ui::Button* button = nullptr;
    const RefADFree* refData = nullptr;

private:
    void RefreshTexts();
    lumar::Routine CountdownRoutine();

    int listener_ = 0;
};

} // namespace ExpansionMap
