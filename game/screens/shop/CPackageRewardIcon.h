#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

class RefShopPackageReward;

// One reward of a package: its icon and amount (pearls, booster hours, the instant product's vitality).
class CPackageRewardIcon : public lumar::Component
{
public:
    void Awake() override;
    void Refresh(const RefShopPackageReward& reward);

    lumar::ui::Image* imageBg = nullptr;
    lumar::ui::Image* imageIcon = nullptr;
    lumar::ui::Image* imageTextBg = nullptr;
    lumar::ui::Text* textMain = nullptr;
};

} // namespace ExpansionMap
