#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/tables/RefBooster.h"

namespace ExpansionMap
{

class CGiftbox;
class CUser;
class Giftbox;
class RefGiftbox;
class RefGiftboxReward;
class RefInstantProduct;

// The gift box of the player object: at timed intervals a box shows up; tapping it offers a reward
// for a rewarded video, drawn by weight from the gift box reward table, then the next box is
// scheduled. The next box's time is the saved record giftbox.
class CGiftboxManager : public lumar::Component
{
public:
    static constexpr float kTesterInitWait = 5.0f;

    // Stores the user and registers POST_CREATE_USER, GIFTBOX_OPENPOPUP, GIFTBOX_GETREWARD and
    // ENABLE_GIFTREWARD_TOUCH.
    void Initialize(CUser& owner);
    // The box object under the map root (the composition root calls it once every manager exists).
    void Create(Giftbox& record);

    lumar::Routine RoutineCheck(bool is_init);
    bool OnEnablePlayAnimation();
    // A row drawn by weight; nullptr on an empty table.
    const RefGiftboxReward* GetRandomRefData();
    // The row reached by a roll between 0 and the total chance (a tie goes to the earlier row).
    static const RefGiftboxReward* RowAt(float roll);
    void GetReward();
    void SetNewTime();
    static float GetCoolTimeDecrease();
    static std::string GetIconName(const RefGiftboxReward& row);
    static std::string GetDesc(const RefGiftboxReward& row);
    void ShowMessage(const RefGiftboxReward& row);
    static bool GetDataBooster(const RefGiftboxReward& row, RefBooster& out);
    static const RefInstantProduct* GetInstantProduct(const RefGiftboxReward& row);

    void OnOpenPopup(lumar::Transform* box);
    void OnGetReward(bool accepted);
    void OnEnableTouch();

    lumar::Weak<CUser> user;
    const RefGiftbox* refGiftbox = nullptr;
    lumar::Weak<CGiftbox> giftbox;
    float total_chance = 0.0f;
    static constexpr float waitSeconds = 1.0f;
    // The roll between 0 and the total chance; tests replace it.
    std::function<float(float total)> roll;

private:
    void Grant(const RefGiftboxReward& row);
    void RestoreBox();

    lumar::RoutineHandle check_;
    RefBooster grantedBooster_;
    bool rewardPending_ = false;
};

} // namespace ExpansionMap
