#pragma once

#include "game/tutorial/CTutorialSequence.h"

namespace ExpansionMap
{

// The achievement tutorial (sequence 101): the top menu's achievement button, then a row of its list.
class CTutorialSequence_Achievement : public CTutorialSequence
{
public:
    static constexpr int kSeq = 101;

    void Initialize(CUser& user, CTutorialManager& manager) override;

    void OnTutorialScene_01();
    void OnTutorialScene_02();
};

} // namespace ExpansionMap
