#pragma once

#include <array>
#include <map>

#include "engine/compat/TimeSpan.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/tables/FishEnums.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class CHiddenFishUnlockCell;
class RefFish;

// The Hidden page's panel of the current target ("Content"): its number, grade, class and movement,
// its unlock conditions with a progress gauge, and the shuffle button, which shows the time left of the
// cool time (a countdown read from the clock once a second) or, once it is over, offers a new target.
class CHiddenFishInfoPanel : public CExpansionBehaviour, public lumar::ui::ILocalizable
{
public:
    static constexpr int kUnlockCells = 3;

    void Initialize();
    void Update() override;
    void OnLocalize() override;

    void Refresh(const RefFish& fish);
    void RefreshText();
    // The first three condition rows in the cells; the gauge counts every row.
    void RefreshUnlockConditions();
    void RefreshMovement();
    void RefreshRemainTime();
    // From remainSpan, then from the target's remaining span at every tick, until it runs out.
    lumar::Routine CountdownRemainTime(lumar::compat::TimeSpan remainSpan);
    // Sends CHANGE_HIDDEN_FISH_TARGET; the hidden-fish manager decides.
    void OnButtonShuffle();

    const RefFish* refTargetFish = nullptr;
    lumar::ui::Text* textTitle = nullptr;
    lumar::ui::Image* imageTitleBg = nullptr;
    lumar::ui::Image* imageIconFill = nullptr;
    lumar::ui::Image* imageIconBG = nullptr;
    lumar::ui::Button* buttonShuffle = nullptr;
    lumar::ui::Text* textShuffle = nullptr;
    lumar::GameObject* objParticle = nullptr;
    lumar::ui::Text* textGrade = nullptr;
    lumar::ui::Text* textClass = nullptr;
    lumar::ui::Text* textMovement = nullptr;
    std::map<FISH_MOVEMENT_TYPE, lumar::GameObject*> iconMovements;
    lumar::ui::Text* textUnlockTitle = nullptr;
    lumar::ui::RectTransform* imageProgress = nullptr;
    lumar::ui::Image* imageCircleProgress = nullptr;
    lumar::ui::Text* textProgress = nullptr;
    std::array<CHiddenFishUnlockCell*, kUnlockCells> unlockCells{};

private:
    void ShowReady();
    lumar::RoutineHandle countdown_;
    // Set while a countdown that saw the cool time end rewrites the texts.
    bool coolTimeEnded_ = false;
};

} // namespace ExpansionMap
