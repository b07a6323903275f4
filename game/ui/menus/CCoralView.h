#pragma once

#include <string>
#include <functional>

#include "engine/anim/Fwd.h"
#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "game/base/BigInteger.h"

namespace ExpansionMap
{

// The corals' view: income payments, level-ups and purchases on the HUD and the coral tab.
class CCoralView : public lumar::Component
{
public:
    void Initialize(lumar::Transform* mapRoot);
    void OnCoralCreateResult();
    void OnCoralLifeCoralResult(const BigInteger& coralVitality);
    void OnRefreshCoralLifeTimeProgress(int coral_idx, float progress_time);
    void OnRefresh();
    void OnCoralBonusUpResult(const BigInteger& bonus, const std::string& icon_name);
    void OnCoralLevelUp();

    // Raised with each income-timer step; nothing listens by default.
    static inline std::function<void(int coral_idx, float progress)> OnCoralLifeTimeProgress = [](int,
                                                                                                  float) {};

    lumar::Weak<lumar::Transform> coralRoot;
};

} // namespace ExpansionMap
