#pragma once

#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

class CDivingPoint;

// A walk controller's group decision for one species: what every obeying fish of it should do, and
// where the species dives when the decision is SWIM. Made anew for each decision.
struct CFishAIBlackboard
{
    ANIMAL_AI_STATE currentAIState = ANIMAL_AI_STATE::IDLE;
    CDivingPoint* divingPoint = nullptr;
};

} // namespace ExpansionMap
