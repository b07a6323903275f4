#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "game/tutorial/CTutorialSequence.h"

namespace ExpansionMap
{

// The forced first-play tutorial (sequence 1, 18 scenes): the sleeping stone, ten taps, the stone
// waking, the vitality counter, the main menu, stone level-up and skills, the coral and fish tabs, the
// first fish and photo mode on it.
class CTutorialSequence_Force : public CTutorialSequence
{
public:
    static constexpr int kSeq = 1;
    static constexpr int kStoneTouchesToEnd = 10;

    void Initialize(CUser& user, CTutorialManager& manager) override;

    void OnTutorialScene_01();
    void OnTutorialScene_02();
    void OnTutorialScene_03();
    void OnTutorialScene_04();
    void OnTutorialScene_05();
    void OnTutorialScene_06();
    void OnTutorialScene_07();
    void OnTutorialScene_08();
    void OnTutorialScene_09();
    void OnTutorialScene_10();
    void OnTutorialScene_11();
    void OnTutorialScene_12();
    void OnTutorialScene_13();
    void OnTutorialScene_14();
    void OnTutorialScene_15();
    void OnTutorialScene_16();
    void OnTutorialScene_17();
    void OnTutorialScene_18();
    // Touch handler of scene 3 (the full-screen lock): counts stone touches.
    void OnTutorialScene_01_03_OnScreenTouch();

    int sanhoStoneTouchCount = 0;
    bool sanhoStoneTouched = false;

private:
    // Scene 7: waits for the stone level-up button and targets it.
    lumar::Routine IE_StoneLevelUp();
    // Scenes 10, 12, 14: waits for the first cell of a list and targets its button.
    lumar::Routine IE_FirstCell(std::string listPath, std::string contentPath, std::string cellButton);
};

} // namespace ExpansionMap
