#pragma once

#include "game/tutorial/CTutorialSequence.h"

namespace ExpansionMap
{

// The hidden-fish tutorial (sequence 201): the revealed popup's button, then the fish menu's hidden cell.
class CTutorialSequence_HiddenFishGet : public CTutorialSequence
{
public:
    static constexpr int kSeq = 201;

    void Initialize(CUser& user, CTutorialManager& manager) override;

    void OnTutorialScene_01();
    void OnTutorialScene_02();
};

} // namespace ExpansionMap
