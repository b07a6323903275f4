#pragma once

#include "game/base/CSingletonMonobehaviour.h"

namespace ExpansionMap::standin
{

// Stand-in of the stone view: records the look requests. Not here: the stone's looks per
// evolution level, taps, labels and every other view operation.
class CStoneView : public CSingletonMonobehaviour<CStoneView>
{
public:
    // Would show the stone's look for the saved evolution level (animated when true).
    void OnStoneEvolutionResult(bool playAnimation);

    int evolutionResultCount = 0;
    bool lastPlayAnimation = false;
};

} // namespace ExpansionMap::standin
