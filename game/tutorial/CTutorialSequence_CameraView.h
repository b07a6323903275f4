#pragma once

#include "game/tutorial/CTutorialSequence.h"

namespace ExpansionMap
{

// The camera-view tutorial (sequence 301): the view button, three seconds of free camera, the reset button.
class CTutorialSequence_CameraView : public CTutorialSequence
{
public:
    static constexpr int kSeq = 301;

    void Initialize(CUser& user, CTutorialManager& manager) override;

    void OnTutorialScene_01();
    void OnTutorialScene_02();
    void OnTutorialScene_03();
};

} // namespace ExpansionMap
