#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"

namespace ExpansionMap
{

class RefBooster;

// The boosters' view on the player object: one scene effect per booster row with a resource, under
// "booster_effect" of the map root (shown while the booster runs), and the stone tab's booster cells
// and HUD incomes redrawn when a booster changes state.
class CBoosterView : public lumar::Component
{
public:
    static constexpr const char* kRootName = "booster_effect";

    // Makes "booster_effect" under mapRoot (none: no effects) with the effects of the rows whose resource
    // loads, each hidden; the first row of an idx wins. Once per view.
    void CreateResource(lumar::Transform* mapRoot);
    void OnEffect_Active(int idx);
    void OnEffect_Finish(int idx);
    void OnEffect_Reset(int idx);
    // The booster's cell on the stone tab; for PRODUCT_INCREASE the HUD's per-tap and per-second
    // incomes, redrawn and pulsed.
    void OnChangeState(const RefBooster& row);

    lumar::GameObject* effect(int idx) const;

private:
    void SetEffect(int idx, bool visible);

    bool created_ = false;
    lumar::Weak<lumar::GameObject> root_;
    std::map<int, lumar::Weak<lumar::GameObject>> effects_;
};

} // namespace ExpansionMap
