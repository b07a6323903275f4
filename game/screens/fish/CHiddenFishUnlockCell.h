#pragma once

#include "engine/ui/Fwd.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class RefFishUnlockCondition;

// One condition line of the hidden-fish panel ("Unlock_Condition/Cell (n)"): its text with progress.
class CHiddenFishUnlockCell : public CExpansionBehaviour
{
public:
    void Awake() override;
    void Refresh(const RefFishUnlockCondition& condition);

    lumar::ui::Text* textCondition = nullptr;
};

} // namespace ExpansionMap
