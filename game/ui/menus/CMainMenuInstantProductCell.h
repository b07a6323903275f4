#pragma once

#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/base/BigInteger.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class RefInstantProduct;

// An instant product's cell on the stone tab (the booster cell's template): the title, the reward at
// the current incomes (redrawn only when it changed) and the pearl price; the button always sends
// BUY_INSTANT_PRODUCT.
class CMainMenuInstantProductCell : public CExpansionBehaviour, public lumar::ui::ILocalizable
{
public:
    static constexpr const char* kTemplate = "UI/prefabs/scrollcell/Cell_Booster";

    void Awake() override;
    void Update() override;
    void OnLocalize() override { Refresh(); }

    void Initialize(const RefInstantProduct* row);
    void Refresh();
    void OnClick();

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
    const RefInstantProduct* refData = nullptr;
    BigInteger prevReward;
};

} // namespace ExpansionMap
