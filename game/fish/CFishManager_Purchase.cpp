// Buying, granting and placing fish, and buying tanks.
#include "game/fish/CFishManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "game/economy/GameFormula.h"
#include "game/base/Service.h"
#include "game/fish/CFishView.h"
#include "game/fish/IBoosterBonuses.h"
#include "game/fish/ICashPayments.h"
#include "game/fish/IFishScreens.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefItem.h"
#include "game/tables/RefShopPackageReward.h"
#include "game/tables/SharedEnums.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
// Shared argument check for the message handlers: reads the row at index 0 and logs under the
// handler's name when it is missing. A null result means the caller must stop.
const RefFish* FishArg(const GameMessageArgs& args, const char* handler)
{
    const RefFish* fish = GetGameMessageArg<const RefFish*>(args, 0);
    if (fish == nullptr)
        lumar::Log::Error("[CFishManager] {} without a fish row", handler);
    return fish;
}

// Serves the static price queries, which have no member user to go through. Null when there is no
// current user or no saved record, so callers must check.
FishManagement* CurrentOriginal()
{
    CUser* user = CUser::Current();
    return user != nullptr ? user->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL) : nullptr;
}

// The CHARACTER package rewards whose fish the player owns, in table order.
std::vector<const RefShopPackageReward*> OwnedCharacterRewards()
{
    std::vector<const RefShopPackageReward*> rows;
    const FishManagement* original = CurrentOriginal();
    if (original == nullptr)
        return rows;
    // For CHARACTER rows reward_idx is looked up as a fish idx. Owning several of that fish still
    // adds the row once, while two rows naming the same fish are both added.
    for (const RefShopPackageReward* row : RefShopPackageReward::FindAll(REWARD_TYPE::CHARACTER))
        if (original->fishInventory.GetFishCount(row->reward_idx) > 0)
            rows.push_back(row);
    return rows;
}

// A package row's percent within [low, high]; outside it the row is left out (logged).
bool PercentInRange(int value, int low, int high, const char* column, int shopIdx)
{
    // Both ends are inclusive, so a discount of 0 or of 100 is accepted.
    if (value >= low && value <= high)
        return true;
    lumar::Log::Warning("[CFishManager] shop package {}: {} {} out of range {}..{}; row left out", shopIdx,
                        column, value, low, high);
    return false;
}

// Picks the collection mission for a fish class. A class without a case yields NONE, which
// SendAchievementMessage takes as nothing further to report.
MISSION_TYPE ClassMission(FISH_CLASS_TYPE classType)
{
    switch (classType)
    {
    case FISH_CLASS_TYPE::Bird:
        return MISSION_TYPE::COLLECT_BIRD_COUNT;
    case FISH_CLASS_TYPE::Mammal:
        return MISSION_TYPE::COLLECT_MAMMAL_COUNT;
    case FISH_CLASS_TYPE::Actinopterygii:
        return MISSION_TYPE::COLLECT_ACTINOPTERYGII_COUNT;
    case FISH_CLASS_TYPE::Chondrichthyes:
        return MISSION_TYPE::COLLECT_CHONDRICHTYES_COUNT;
    case FISH_CLASS_TYPE::Cephalopoda:
        return MISSION_TYPE::COLLECT_CEPHALOPOD_COUNT;
    case FISH_CLASS_TYPE::Scyphozoa:
        return MISSION_TYPE::COLLECT_SCYPHOZOA_COUNT;
    default:
        return MISSION_TYPE::NONE;
    }
}
} // namespace

// Runs the refusals first and the payment last, since DoPayment deducts as soon as it succeeds.
// Every early return therefore leaves the player's vitality untouched.
void CFishManager::OnBuyFish(const GameMessageArgs& args)
{
    const RefFish* fish = FishArg(args, "BUY_FISH");
    if (fish == nullptr)
        return;
    if (!user->userData().unlockManagement.unlockedFishInventory.IsUnlocked(fish->idx))
        return;
    // A once-only fish that is owned is not sold again (nor charged for).
    const FishManagement* original = Management(USERDATA_TYPE::ORIGINAL);
    if (original != nullptr && original->fishInventory.IsPurchaseLimited(*fish))
        return;
    if (!DoPayment(*fish))
        return;
    AddNewFish(*fish, true);
}

// Grants the fish in the message without the unlock, purchase limit or payment checks of
// OnBuyFish. The bool at index 1 chooses whether the creation scene plays.
void CFishManager::OnAddFish(const GameMessageArgs& args)
{
    if (const RefFish* fish = FishArg(args, "ADD_FISH"))
        AddNewFish(*fish, GetGameMessageArg<bool>(args, 1));
}

// Takes the same route as OnAddFish, so nothing is charged here.
void CFishManager::OnTestBuyFish(const GameMessageArgs& args)
{
    if (const RefFish* fish = FishArg(args, "TEST_BUY_FISH"))
        AddNewFish(*fish, GetGameMessageArg<bool>(args, 1));
}

// Changes only the saved record; no live fish appears. OnPlayFishCreationScene is the counterpart
// that shows the fish without recording it.
void CFishManager::OnAddFishToUserData(const GameMessageArgs& args)
{
    if (const RefFish* fish = FishArg(args, "ADD_FISH_TO_USERDATA"))
        AddFishToUserData(*fish);
}

void CFishManager::OnPlayFishCreationScene(const GameMessageArgs& args)
{
    const RefFish* fish = FishArg(args, "PLAY_FISH_CREATION_SCENE");
    if (fish == nullptr)
        return;
    // Spawns through the creation scene but adds nothing to the saved record, so a unit shown this
    // way has to be recorded separately.
    CreateFishInstance(*fish, true);
    if (fishView != nullptr)
        fishView->callbackRefreshCurrentCells();
}

// Only HEART fish are charged here; for another currency it returns true and deducts nothing.
// False means too little vitality, with nothing taken.
bool CFishManager::DoPayment(const RefFish& refFish)
{
    if (refFish.purchase_currency != SHOP_PURCHASE_CURRENCY::HEART)
        return true;
    // Priced before the new fish is recorded, so the count behind the cost does not include the
    // unit being bought. The same value is then used for both the check and the deduction.
    const BigInteger cost = GetCurrentFishCost();
    Vitality& vitality = user->userData().vitality;
    if (!vitality.IsEnough(cost))
        return false;
    vitality.UseVitiality(cost);
    return true;
}

// Records the fish, then spawns it, then refreshes the cells, so the view is notified after both
// the saved record and the scene have changed.
void CFishManager::AddNewFish(const RefFish& refFish, bool isPlayEffect)
{
    AddFishToUserData(refFish);
    CreateFishInstance(refFish, isPlayEffect);
    if (fishView != nullptr)
        fishView->callbackRefreshCurrentCells();
}

void CFishManager::AddFishToUserData(const RefFish& refFish)
{
    FishManagement* original = Management(USERDATA_TYPE::ORIGINAL);
    if (original == nullptr)
        return;
    original->CreateNewFish(refFish);
    // A granted or paid fish is written at the end of the frame, so no restart loses it.
    user->Save(false);
    // Has to follow CreateNewFish, because the class mission reports the number owned as read from
    // the saved record at that moment.
    SendAchievementMessage(refFish);
}

// Sends up to two messages: COLLECT_FISH with the fish's idx, then the mission of its class with
// the total owned in that class. A player who has just received a third bird sends 3 for the bird
// mission, not 1.
void CFishManager::SendAchievementMessage(const RefFish& refFish)
{
    CUser* current = CUser::Current();
    if (current == nullptr)
        return;
    current->HandleMessage(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION,
                           MakeGameMessageArgs(MISSION_TYPE::COLLECT_FISH, refFish.idx));
    const MISSION_TYPE mission = ClassMission(refFish.class_type);
    if (mission == MISSION_TYPE::NONE)
        return;
    const FishManagement* original = current->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL);
    const int owned =
        original != nullptr ? original->fishInventory.GetFishCountByClass(refFish.class_type) : 0;
    current->HandleMessage(GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION, MakeGameMessageArgs(mission, owned));
}

// Reads the saved record, not the editor's copy. The in-app and character product lists are handed
// to the count, and without a record the price is the one for a count of 0.
BigInteger CFishManager::GetCurrentFishCost()
{
    const FishManagement* original = CurrentOriginal();
    int counted = 0;
    if (original != nullptr)
    {
        const std::vector<int> inApp = RefFish::FindAllInAppProduct();
        const std::vector<int> characters = RefFish::FindAllCharacterProduct();
        counted = original->fishInventory.GetTotalFishCount(&inApp, &characters);
    }
    return GetPurchaseCost(counted);
}

BigInteger CFishManager::GetPurchaseCost(int fishTotalCount)
{
    const BigInteger base = GameFormula::FishPurchaseCost(fishTotalCount);
    const float booster = Service<IBoosterBonuses>::Get().BonusValue(BOOSTER_TYPE::FISHCOST_DISCOUNT);
    // The booster value and the package discount are both price factors and multiply: a base of
    // 1000 with a booster of 0.8 and a package factor of 0.5 comes to about 400.
    return base * booster * CalculateDiscountByPackage();
}

// Discounts compound instead of adding up: owned rows of 20 and 50 percent give 0.8 * 0.5 = 0.4,
// not 0.3. With no valid row the factor stays 1, and a single row of 100 makes it 0.
float CFishManager::CalculateDiscountByPackage()
{
    float factor = 1.0f;
    for (const RefShopPackageReward* row : OwnedCharacterRewards())
        if (PercentInRange(row->discount_fish, 0, 100, "discount_fish", row->shop_idx))
            factor *= static_cast<float>(100 - row->discount_fish) * 0.01f;
    return factor;
}

float CFishManager::GetVitalityBonusByPackage()
{
    // A bonus below 1 percent would take the whole income away.
    float factor = 1.0f;
    for (const RefShopPackageReward* row : OwnedCharacterRewards())
        if (PercentInRange(row->vitality_increase, 1, std::numeric_limits<int>::max(), "vitality_increase",
                           row->shop_idx))
            factor *= static_cast<float>(row->vitality_increase) * 0.01f;
    return factor;
}

// True also guarantees that the editor's copy exists, which OnRequestFishToTank relies on when it
// uses the copy without a null check.
bool CFishManager::ExistsTank(const RefItem& refTank) const
{
    const FishManagement* copy = Management(USERDATA_TYPE::COPY);
    return copy != nullptr && copy->tankInventory.Exists(refTank.idx);
}

// Matches by address and does not read through the given pointer, so a tank that has left the copy
// while a popup was open is refused without being touched.
FishTank* CFishManager::CopyTankOf(const FishTank* tank) const
{
    FishManagement* copy = Management(USERDATA_TYPE::COPY);
    if (copy != nullptr && tank != nullptr)
        for (FishTank& owned : copy->tankInventory.tanks)
            if (&owned == tank)
                return &owned;
    lumar::Log::Error("[CFishManager] the tank of a placement is not one of the editor's tanks; ignored");
    return nullptr;
}

void CFishManager::SendToTank(const RefFish& refFish, FishTank& tank, int quantity)
{
    FishManagement* copy = Management(USERDATA_TYPE::COPY);
    if (copy == nullptr)
        return;
    const FishResult result = copy->SendToTank(refFish, tank, quantity);
    if (!result.ok())
    {
        lumar::Log::Error("[CFishManager] fish {} x{} not sent to tank {}: {}", refFish.idx, quantity,
                          tank.refTankId, result.error);
        return;
    }
    // The cap is applied after the units are in the tank, since only then can it be exceeded.
    // Passing the placed fish protects it, so other kinds make room first.
    RefreshMaxLiveCount(USERDATA_TYPE::COPY, tank, &refFish);
    if (fishView != nullptr)
        fishView->RefreshTankCells(tank);
}

// Decides by the units left in the inventory: none does nothing, one is placed at once, and more
// opens the quantity popup with that number passed along. The popup's choice is handled by
// OnConfirmFishToTank.
void CFishManager::OnRequestFishToTank(const GameMessageArgs& args)
{
    const RefFish* fish = FishArg(args, "REQUEST_FISH_TO_TANK");
    const RefItem* refTank = GetGameMessageArg<const RefItem*>(args, 1);
    if (fish == nullptr || refTank == nullptr || !ExistsTank(*refTank))
        return;
    FishManagement* copy = Management(USERDATA_TYPE::COPY);
    const int remain = copy->GetRemainFishCountInInventory(fish->idx);
    if (remain <= 0)
        return;
    FishTank* tank = copy->tankInventory.Find(refTank->idx);
    if (remain == 1)
        SendToTank(*fish, *tank, 1);
    else if (fishView != nullptr)
        fishView->ShowSendFishPopup(GAME_MESSAGE::REQUEST_FISH_TO_TANK, *fish, *tank, remain);
}

void CFishManager::OnConfirmFishToTank(const GameMessageArgs& args)
{
    const RefFish* fish = FishArg(args, "CONFIRM_FISH_TO_TANK");
    FishTank* sent = GetGameMessageArg<FishTank*>(args, 1);
    const int quantity = GetGameMessageArg<int>(args, 2);
    if (fish == nullptr)
        return;
    FishTank* tank = CopyTankOf(sent);
    if (tank == nullptr)
        return;
    // The copy needs no null check because CopyTankOf has just found the tank in it. The count is
    // read afresh, as the inventory may have changed since the popup opened; with 3 left, 3 is
    // accepted and 4 is refused whole.
    const int remain = Management(USERDATA_TYPE::COPY)->GetRemainFishCountInInventory(fish->idx);
    if (quantity <= 0 || remain < quantity)
    {
        lumar::Log::Warning("[CFishManager] placement of fish {} x{} refused ({} in the inventory)",
                            fish->idx, quantity, remain);
        return;
    }
    SendToTank(*fish, *tank, quantity);
}

// Mirror of OnRequestFishToTank, deciding by the units of this kind in the tank: one goes back
// directly, more asks for a quantity.
void CFishManager::OnRequestFishToInventory(const GameMessageArgs& args)
{
    const RefFish* fish = FishArg(args, "REQUEST_FISH_TO_INVENTORY");
    const RefItem* refTank = GetGameMessageArg<const RefItem*>(args, 1);
    FishManagement* copy = Management(USERDATA_TYPE::COPY);
    if (fish == nullptr || refTank == nullptr || copy == nullptr)
        return;
    FishTank* tank = copy->tankInventory.Find(refTank->idx);
    if (tank == nullptr)
        return;
    const int inTank = tank->GetFishCount(fish->idx);
    if (inTank <= 0)
        return;
    if (inTank == 1)
    {
        ReturnToInventory(USERDATA_TYPE::COPY, *fish, *tank, 1);
        // Refreshed here by the caller, whereas on the way into a tank SendToTank does it itself.
        if (fishView != nullptr)
            fishView->RefreshTankCells(*tank);
    }
    else if (fishView != nullptr)
        fishView->ShowSendFishPopup(GAME_MESSAGE::REQUEST_FISH_TO_INVENTORY, *fish, *tank, inTank);
}

void CFishManager::OnConfirmFishToInventory(const GameMessageArgs& args)
{
    const RefFish* fish = FishArg(args, "CONFIRM_FISH_TO_INVENTORY");
    FishTank* sent = GetGameMessageArg<FishTank*>(args, 1);
    const int quantity = GetGameMessageArg<int>(args, 2);
    if (fish == nullptr)
        return;
    FishTank* tank = CopyTankOf(sent);
    if (tank == nullptr)
        return;
    // Counted again at confirmation, because the number offered by the popup may be out of date. A
    // quantity above it is refused, not reduced to fit.
    const int inTank = tank->GetFishCount(fish->idx);
    if (quantity <= 0 || inTank < quantity)
    {
        lumar::Log::Warning("[CFishManager] take-out of fish {} x{} refused ({} in tank {})", fish->idx,
                            quantity, inTank, tank->refTankId);
        return;
    }
    ReturnToInventory(USERDATA_TYPE::COPY, *fish, *tank, quantity);
    if (fishView != nullptr)
        fishView->RefreshTankCells(*tank);
}

// Only offers the payment; the tank is granted in OnFishTankPaid, once the payment callback runs.
// A player short of cash is sent to the pearl shop and no payment is started.
void CFishManager::OnBuyFishTank(const GameMessageArgs& args)
{
    const RefItem* refTank = GetGameMessageArg<const RefItem*>(args, 0);
    if (refTank == nullptr)
    {
        lumar::Log::Error("[CFishManager] BUY_FISH_TANK without a tank row");
        return;
    }
    if (!user->account().IsEnoughCash(refTank->price))
    {
        Service<IFishScreens>::Get().HideFishManagementPopup();
        Service<IFishScreens>::Get().PopupGuideAndShowPearlShop();
        return;
    }
    FishTankPayment payment;
    payment.contents_idx = refTank->idx;
    payment.cash = refTank->price;
    payment.secret = refTank->_secret;
    payment.level = 0;
    // The payment answer can arrive after this component is gone, so the callback goes through a
    // weak handle and checks it. The tank row is captured as a plain pointer and must stay valid
    // until then.
    lumar::Weak<CFishManager> self(this);
    const bool offered =
        Service<ICashPayments>::Get().ShowCashPayment(payment, refTank->price,
                                                      [self, refTank]
                                                      {
                                                          if (CFishManager* manager = self.get())
                                                              manager->OnFishTankPaid(*refTank);
                                                      });
    if (!offered)
        lumar::Log::Warning("[CFishManager] no pearl payment popup; tank {} is not bought", refTank->idx);
}

void CFishManager::OnFishTankPaid(const RefItem& refTank)
{
    UserData& data = user->userData();
    // A paid tank is never dropped. With the editor open it joins the copy, which is saved with it;
    // an answer after the editor closed goes straight into the saved record, and no copy is left.
    if (FishManagement* copy = data.GetFishManagement(USERDATA_TYPE::COPY))
    {
        copy->tankInventory.AddTank(refTank);
        copy->tankInventory.ActivateTank(refTank.idx);
        // The order matters: the copy becomes the saved record first, then a new copy is made so
        // the editor can carry on. Tank pointers taken from the earlier copy should not be kept
        // across this.
        data.ApplyTempDataToOriginal();
        data.MakeTempData();
    }
    else
    {
        FishManagement& original = *data.GetFishManagement(USERDATA_TYPE::ORIGINAL);
        original.tankInventory.AddTank(refTank);
        original.tankInventory.ActivateTank(refTank.idx);
    }
    // Placed after both branches, so the tank is saved whichever record received it.
    user->Save(false);
    // The saved record now has the new tank activated: the scene shows its fish.
    RefreshLiveFishes();
    if (fishView != nullptr)
        fishView->NewTankAdded(refTank);
}

} // namespace ExpansionMap
