#pragma once

#include "engine/core/Component.h"

namespace ExpansionMap
{

class CUser;

// Reports the current vitality to the OWN_VITALITY achievements (an overwrite) after the player is
// created and then every INTERVAL seconds of frame time; CHECK_VITALITY_AMOUNT reports at once and
// restarts the interval.
class CVitalityManager : public lumar::Component
{
public:
    static constexpr float INTERVAL = 60.0f; // seconds

    void Initialize(CUser& owner);
    void OnPostCreateuser();
    void CheckVitalityAmount();
    // Test panel: a huge vitality.
    void TestTakeInfiniteVitality();

    void Update() override;

    bool active() const { return enableActive; }

private:
    CUser* user = nullptr;
    bool enableActive = false;
    float timer = 0.0f;
};

} // namespace ExpansionMap
