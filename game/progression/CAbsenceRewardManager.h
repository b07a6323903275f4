#pragma once

#include "engine/core/Component.h"

namespace ExpansionMap
{

class CUser;

// The absence reward of the player object (not built yet).
class CAbsenceRewardManager : public lumar::Component
{
public:
    void Initialize(CUser& owner);
    // The absence check of the entry sequence.
    void OnCheck();
    // The entry through the first tutorial: marks the check done.
    void OnWithTutorial();
};

} // namespace ExpansionMap
