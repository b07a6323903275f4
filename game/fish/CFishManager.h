#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "game/base/BigInteger.h"
#include "game/fish/FishTankPayment.h"
#include "game/frame/GameMessageArgs.h"
#include "game/tables/BoostEnums.h"
#include "game/userdata/FishManagement.h"

namespace ExpansionMap
{

class CDuoFish;
class CFish;
class CFishResourceManager;
class CFishView;
class CUser;
class FishTank;
class RefFish;
class RefItem;

// The live fish of the player's activated tank on the player object: it keeps one live fish per unit
// in that tank, applies the live-fish cap, spawns and returns fish through the pools, reports the
// owned-fish counts as unlock actions, buys, grants and places fish and buys tanks.
class CFishManager : public lumar::Component
{
public:
    static constexpr int COUNT_LIVE_BASIC = 5;
    static constexpr int kPoolBatch = 5;
    static constexpr const char* kFishBasePath = "AI/common/AIBase_Penguin";
    static constexpr float kDuoFishDistance = 10.0f;

    // Creation view, pools and "FishInstance" root, expansion step, effect pool, handlers, then the
    // live fish of the activated tank and its cap.
    void Initialize(CUser& owner);
    void RegisterHandlers();

    // One live fish; with isPlayEffect through the creation scene. nullptr when the model cannot be
    // made (logged).
    CFish* CreateFishInstance(const RefFish& refFish, bool isPlayEffect);
    void CreateFishInstances(const RefFish& refFish, bool isPlayEffect, int quantity);
    // Returns the first `quantity` live fish of that idx to their pool; false (logged, nothing
    // removed) when fewer are alive or the quantity is negative.
    bool RemoveFishInstances(const RefFish& refFish, int quantity);
    // Brings the live fish in line with the activated tank of the saved record.
    void RefreshLiveFishes();

    // Sends units over the cap back to the inventory, from uniformly drawn slots other than the
    // protected fish's (its own only when it is the only kind). One entry per unit sent back.
    std::vector<const RefFish*> RefreshMaxLiveCount(USERDATA_TYPE type, FishTank& tank,
                                                    const RefFish* addFish);
    // The cap on the activated tank of the saved record; protectedFish as in RefreshMaxLiveCount. The
    // units sent back, one entry each.
    std::vector<const RefFish*> RefreshMaxLiveCount_CurrentTank(const RefFish* protectedFish = nullptr);
    void ReturnToInventory(USERDATA_TYPE type, const RefFish& refFish, FishTank& whichTank, int quantity);

    // Static queries over the current player's saved record.
    static int GetMaxLiveCount();
    static int GetCurrentLiveCount();
    // The normal fish without the hidden ones not yet unlocked, in table order.
    static std::vector<const RefFish*> FindFishListForMainCell();
    // nullptr (logged) past the list's end.
    static const RefFish* FindFishForMainCell(int cellIndex);

    void SendTotalFishCountUnlockAction();
    void SendFishCountUnlockAction(const RefFish& refFish);
    void SendNormalFishCountUnlockAction(const RefFish& refFish);

    void OnPostCreateUser();
    void OnMapExpanded();
    void GetRandomTutorialFish();

    // Purchase and grants, on the saved record. A purchase needs the fish unlocked, not a once-only
    // fish already owned, and (for vitality) the current cost.
    void OnBuyFish(const GameMessageArgs& args);
    void OnAddFish(const GameMessageArgs& args);
    void OnTestBuyFish(const GameMessageArgs& args);
    void OnAddFishToUserData(const GameMessageArgs& args);
    void OnPlayFishCreationScene(const GameMessageArgs& args);
    bool DoPayment(const RefFish& refFish);
    void AddNewFish(const RefFish& refFish, bool isPlayEffect);
    void AddFishToUserData(const RefFish& refFish);
    static void SendAchievementMessage(const RefFish& refFish);
    static BigInteger GetCurrentFishCost();
    static BigInteger GetPurchaseCost(int fishTotalCount);
    static float CalculateDiscountByPackage();
    static float GetVitalityBonusByPackage();

    // Placement, on the editor's copy.
    bool ExistsTank(const RefItem& refTank) const;
    void SendToTank(const RefFish& refFish, FishTank& tank, int quantity);
    void OnRequestFishToTank(const GameMessageArgs& args);
    void OnConfirmFishToTank(const GameMessageArgs& args);
    void OnRequestFishToInventory(const GameMessageArgs& args);
    void OnConfirmFishToInventory(const GameMessageArgs& args);
    // Pearl payment, then the new tank is added and activated on the copy, which becomes the saved
    // record together with any unsaved placements.
    void OnBuyFishTank(const GameMessageArgs& args);
    void OnFishTankPaid(const RefItem& refTank);

    // The photographed fish and its row: pairs with the live fish near it that are seen.
    void CheckDuoFish(const GameMessageArgs& args);
    void CheckDuoFish(const lumar::GameObject& focused, const RefFish& refFocused);
    void ProcessDuoFishList(const std::vector<CDuoFish>& list);

    CUser* user = nullptr;
    CFishView* fishView = nullptr;
    std::vector<CFish*> liveFishes;
    CFishResourceManager* fishResourceManager = nullptr;
    lumar::GameObject* fishInstanceRoot = nullptr;

private:
    FishManagement* Management(USERDATA_TYPE type) const;
    // Returns live fish of kinds the tank holds fewer of (all of them without a tank), oldest first.
    void RemoveLiveFishesBeyond(const FishTank* tank);
    // For each unit the cap sent back, one live fish of its kind leaves the scene (oldest first) while
    // more of that kind are live than the activated tank holds; `keep` stays.
    void RemoveLiveFishesSentBack(const std::vector<const RefFish*>& sentBack, const CFish* keep);
    // A fish from its pool under the instance root, appended to the live list; nullptr (logged) when
    // the model cannot be made.
    CFish* SpawnFish(const RefFish& refFish);
    // The copy's tank that `tank` points at, or nullptr (logged) when it is none of them.
    FishTank* CopyTankOf(const FishTank* tank) const;
};

} // namespace ExpansionMap
