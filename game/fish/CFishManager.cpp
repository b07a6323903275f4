/*
 * Keeps the fish objects in the scene in step with the records of the user's activated tank. The
 * records lead and liveFishes follows: SpawnFish appends to the list, RemoveFishInstances takes
 * from its front, and the live cap first moves units from the tank to the inventory and then has
 * the matching objects removed. Initialize must run first, since it sets the user, the pools and
 * the root that the other methods need, and then registers the message handlers that drive the
 * rest. Creating a fish also reports the owned counts for unlocks.
 */
#include "game/fish/CFishManager.h"

#include <algorithm>
#include <exception>
#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/base/Service.h"
#include "game/fish/CFishView.h"
#include "game/fish/IFishCreationScenes.h"
#include "game/fish/IFishHud.h"
#include "game/fish/IGameFishView.h"
#include "game/fish/IPhotoMode.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishResourceManager.h"
#include "game/fish/ai/IFishMap.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CCoralManager.h"
#include "game/progression/UnlockActionSender.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/tables/TableRandom.h"
#include "game/tables/WorldEnums.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
// Goes through CUser::Current and not through a manager's user member, so it needs no manager
// object. Null without a current user.
FishManagement* CurrentOriginal()
{
    CUser* user = CUser::Current();
    return user != nullptr ? user->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL) : nullptr;
}

// The owned units counted for prices and the total-count report: without in-app fish, one less per
// owned character fish.
int CountedFishTotal(const FishInventory& inventory)
{
    const std::vector<int> inApp = RefFish::FindAllInAppProduct();
    const std::vector<int> characters = RefFish::FindAllCharacterProduct();
    return inventory.GetTotalFishCount(&inApp, &characters);
}
} // namespace

void CFishManager::Initialize(CUser& owner)
{
    // Starting from an empty list makes RefreshLiveFishes below spawn the tank's whole content.
    liveFishes.clear();
    // Set before anything else reads the records, because Management returns null without it and
    // the refresh at the end would find no tank.
    user = &owner;
    fishView = Service<IGameFishView>::Get().FishView();
    if (fishView == nullptr)
        fishView = lumar::GameObject::FindObjectOfType<CFishView>(true);
    Service<IFishCreationScenes>::Get().AddCreationView(gameObject());
    // Pool and instance root must exist before RefreshLiveFishes, since SpawnFish refuses to work
    // without them. The root sits under the pool object, which in turn sits under the manager.
    lumar::GameObject* poolObject = lumar::GameObject::Create("FishResourceManager", &transform());
    fishResourceManager = &poolObject->AddComponent<CFishResourceManager>();
    fishResourceManager->Initialize(kPoolBatch, kFishBasePath);
    fishInstanceRoot = lumar::GameObject::Create("FishInstance", &poolObject->transform());
    Service<IFishMap>::Get().EnableExpansionStep(user->userData().stone.evolutionLevel);
    user->HandleMessage(GAME_MESSAGE::MAKE_EFFECT_POOL,
                        MakeGameMessageArgs(EFFECT_TYPE::WHALE_BREACHING_LARGE));
    RegisterHandlers();
    RefreshLiveFishes();
    // RefreshLiveFishes applies the cap only when it spawns something, so the cap is applied here
    // once more for a tank that needed no spawn. No fish is new at this point, hence no protected
    // kind and no fish to keep.
    RemoveLiveFishesSentBack(RefreshMaxLiveCount_CurrentTank(), nullptr);
}

void CFishManager::RegisterHandlers()
{
    using M = GAME_MESSAGE;
    // The table ties each message to one method, so a further message needs just another row. The
    // handlers capture this and therefore rely on the manager living as long as they are
    // registered.
    const std::pair<M, GameMessageHandler> handlers[] = {
        {M::POST_CREATE_USER, [this](const GameMessageArgs&) { OnPostCreateUser(); }},
        {M::BUY_FISH, [this](const GameMessageArgs& a) { OnBuyFish(a); }},
        {M::ADD_FISH, [this](const GameMessageArgs& a) { OnAddFish(a); }},
        {M::ADD_FISH_TO_USERDATA, [this](const GameMessageArgs& a) { OnAddFishToUserData(a); }},
        {M::PLAY_FISH_CREATION_SCENE, [this](const GameMessageArgs& a) { OnPlayFishCreationScene(a); }},
        {M::TEST_BUY_FISH, [this](const GameMessageArgs& a) { OnTestBuyFish(a); }},
        {M::REQUEST_FISH_TO_TANK, [this](const GameMessageArgs& a) { OnRequestFishToTank(a); }},
        {M::CONFIRM_FISH_TO_TANK, [this](const GameMessageArgs& a) { OnConfirmFishToTank(a); }},
        {M::REQUEST_FISH_TO_INVENTORY, [this](const GameMessageArgs& a) { OnRequestFishToInventory(a); }},
        {M::CONFIRM_FISH_TO_INVENTORY, [this](const GameMessageArgs& a) { OnConfirmFishToInventory(a); }},
        {M::BUY_FISH_TANK, [this](const GameMessageArgs& a) { OnBuyFishTank(a); }},
        {M::REFRESH_LIVE_FISHES, [this](const GameMessageArgs&) { RefreshLiveFishes(); }},
        {M::TUTORIAL_FISH_FOCUS, [this](const GameMessageArgs&) { GetRandomTutorialFish(); }},
        {M::CHECK_DUO_FISH, [this](const GameMessageArgs& a) { CheckDuoFish(a); }},
        {M::MAP_EXPANDED, [this](const GameMessageArgs&) { OnMapExpanded(); }},
    };
    for (const auto& [message, handler] : handlers)
        user->RegisterMessageHandler(message, handler);
}

// Null before Initialize has set the user, so callers test the result.
FishManagement* CFishManager::Management(USERDATA_TYPE type) const
{
    return user != nullptr ? user->userData().GetFishManagement(type) : nullptr;
}

// Puts one unit in the scene that the records already hold. The reports read the inventory and
// nothing here adds the fish to it, so the caller has to write the records first for the new unit
// to be counted.
CFish* CFishManager::CreateFishInstance(const RefFish& refFish, bool isPlayEffect)
{
    SendTotalFishCountUnlockAction();
    SendFishCountUnlockAction(refFish);
    SendNormalFishCountUnlockAction(refFish);
    // The new fish keeps its place under the cap (it goes back only as the tank's only kind), and the
    // units sent back leave the scene with it, so the live fish stay those of the tank.
    const std::vector<const RefFish*> sentBack = RefreshMaxLiveCount_CurrentTank(&refFish);
    // Spawned before the surplus objects leave, so the new fish can be named as the one to keep.
    // With a cap of 10, ten live fish and an eleventh in the tank, the list grows to 11 and falls
    // back to 10. The removal also runs when the spawn failed, because the tank has already been
    // trimmed.
    CFish* fish = SpawnFish(refFish);
    RemoveLiveFishesSentBack(sentBack, fish);
    if (fish == nullptr)
        return nullptr;
    // The scene is asked for only when isPlayEffect is set. If it accepts the fish, the AI is left
    // to the scene's end; if it declines, the fish starts at once like one without a scene.
    if (!isPlayEffect || !Service<IFishCreationScenes>::Get().PlayCreationScene(*fish))
        fish->StartAIController(true);
    return fish;
}

CFish* CFishManager::SpawnFish(const RefFish& refFish)
{
    if (fishResourceManager == nullptr || fishInstanceRoot == nullptr)
    {
        lumar::Log::Error("[CFishManager] no fish pools; fish {} not spawned", refFish.idx);
        return nullptr;
    }
    CFish* fish = nullptr;
    try
    {
        fish = CFish::Create(*fishResourceManager, refFish, &fishInstanceRoot->transform());
    }
    catch (const std::exception& e)
    {
        // A model that does not load leaves the fish out of the scene; its records stay.
        lumar::Log::Error("[CFishManager] fish {} not spawned: {}", refFish.idx, e.what());
        return nullptr;
    }
    if (fish == nullptr)
    {
        lumar::Log::Error("[CFishManager] fish {} not spawned: no object from its pool", refFish.idx);
        return nullptr;
    }
    // Appending matters: RemoveLiveFishesSentBack counts on the newest fish being the last of its
    // kind.
    liveFishes.push_back(fish);
    return fish;
}

// A scene is played for a single fish only; with a quantity of 3 all three appear without one.
// Zero or a negative quantity does nothing.
void CFishManager::CreateFishInstances(const RefFish& refFish, bool isPlayEffect, int quantity)
{
    if (quantity == 1 && isPlayEffect)
    {
        CreateFishInstance(refFish, true);
        return;
    }
    for (int i = 0; i < quantity; ++i)
        CreateFishInstance(refFish, false);
}

// Removes all the requested units or none: asking for 3 with 2 live logs an error, returns false
// and leaves the list as it was. The records are not touched.
bool CFishManager::RemoveFishInstances(const RefFish& refFish, int quantity)
{
    int live = 0;
    for (const CFish* fish : liveFishes)
        live += fish->refFish() != nullptr && fish->refFish()->idx == refFish.idx ? 1 : 0;
    if (quantity < 0 || live < quantity)
    {
        lumar::Log::Error("[CFishManager] Overflow fish count. will remove {},  current live {}", quantity,
                          live);
        return false;
    }
    for (int i = 0; i < quantity; ++i)
    {
        // The count above guarantees a match in every round, so the iterator can be used without a
        // test against end. The search runs from the front, so the longest-listed fish of the kind
        // goes first.
        auto it = std::find_if(liveFishes.begin(), liveFishes.end(),
                               [&](const CFish* fish)
                               { return fish->refFish() != nullptr && fish->refFish()->idx == refFish.idx; });
        CFish* fish = *it;
        // Taken off the list and detached from its AI controller before it goes to the pool, so no
        // pooled object stays in liveFishes. The pool is chosen by the table index.
        liveFishes.erase(it);
        fish->RemoveFromAIController();
        if (fishResourceManager != nullptr)
            fishResourceManager->Push(&fish->gameObject(), refFish.idx);
    }
    return true;
}

// Works in two passes: surplus objects go first, then missing ones are spawned until each kind
// matches the tank. Without an activated tank the first pass clears every fish that has a table
// row, and the second is skipped.
void CFishManager::RefreshLiveFishes()
{
    FishManagement* original = Management(USERDATA_TYPE::ORIGINAL);
    FishTank* tank = original != nullptr ? original->tankInventory.GetCurrentActivatedTank() : nullptr;
    if (tank == nullptr)
        lumar::Log::Warning("[CFishManager] no activated tank; no fish is live");
    RemoveLiveFishesBeyond(tank);
    if (tank == nullptr)
        return;
    // Each spawn re-applies the cap, which may take units out of the tank and their live fish out of
    // the scene: walk the kinds as they were and count each kind when its turn comes.
    std::vector<int> kinds;
    // A copy is needed because CreateFishInstance can change tank->fishes through the cap, which
    // would upset a loop running over it.
    kinds.reserve(tank->fishes.size());
    for (const FishTankSlot& slot : tank->fishes)
        kinds.push_back(slot.refFishIdx);
    // A kind may be the one the cap trims (when it is the tank's only one), so its count is read again
    // after every spawn.
    const auto liveOf = [this](int idx)
    {
        return static_cast<int>(std::count_if(
            liveFishes.begin(), liveFishes.end(),
            [idx](const CFish* fish) { return fish->refFish() != nullptr && fish->refFish()->idx == idx; }));
    };
    for (int idx : kinds)
    {
        // Compares the current numbers: 3 in the tank and 1 live leads to two spawns, while 2 and
        // 2 is skipped before the row is even looked up.
        if (tank->GetFishCount(idx) <= liveOf(idx))
            continue;
        const RefFish* row = RefFish::Find(idx);
        if (row == nullptr)
        {
            lumar::Log::Error("[CFishManager] tank holds fish {} without a table row; not spawned", idx);
            continue;
        }
        // Both sides are read again after every spawn. The break on a failed spawn is essential,
        // since the live count would not grow and the loop would not end.
        while (tank->GetFishCount(idx) > liveOf(idx))
            if (CreateFishInstance(*row, false) == nullptr)
                break;
    }
}

void CFishManager::RemoveLiveFishesBeyond(const FishTank* tank)
{
    // Live count per fish, in order of first appearance.
    std::vector<std::pair<const RefFish*, int>> liveCounts;
    // Counted in full before anything is removed, because RemoveFishInstances erases from
    // liveFishes and would invalidate this loop.
    for (const CFish* fish : liveFishes)
    {
        const RefFish* row = fish->refFish();
        if (row == nullptr)
            continue;
        auto it = std::find_if(liveCounts.begin(), liveCounts.end(),
                               [&](const auto& e) { return e.first->idx == row->idx; });
        if (it == liveCounts.end())
            liveCounts.emplace_back(row, 1);
        else
            ++it->second;
    }
    for (const auto& [row, live] : liveCounts)
    {
        // A null tank counts as holding none, so all live units of the kind go. With 5 live and 3
        // in the tank, 2 are removed.
        const int inTank = tank != nullptr ? tank->GetFishCount(row->idx) : 0;
        if (inTank < live)
            RemoveFishInstances(*row, live - inTank);
    }
}

void CFishManager::RemoveLiveFishesSentBack(const std::vector<const RefFish*>& sentBack, const CFish* keep)
{
    if (sentBack.empty())
        return;
    FishManagement* original = Management(USERDATA_TYPE::ORIGINAL);
    const FishTank* tank = original != nullptr ? original->tankInventory.GetCurrentActivatedTank() : nullptr;
    // sentBack has one entry per unit, so a kind trimmed twice appears twice; grouping turns that
    // into a single removal of 2.
    std::vector<std::pair<const RefFish*, int>> perKind;
    for (const RefFish* row : sentBack)
    {
        auto it = std::find_if(perKind.begin(), perKind.end(),
                               [&](const auto& e) { return e.first->idx == row->idx; });
        if (it == perKind.end())
            perKind.emplace_back(row, 1);
        else
            ++it->second;
    }
    const RefFish* keptRow = keep != nullptr ? keep->refFish() : nullptr;
    for (const auto& [row, units] : perKind)
    {
        const int idx = row->idx;
        const int live = static_cast<int>(std::count_if(
            liveFishes.begin(), liveFishes.end(),
            [idx](const CFish* fish) { return fish->refFish() != nullptr && fish->refFish()->idx == idx; }));
        // The kept fish is the last of its kind in the list, so removing from the front spares it.
        const int removable = live - (keptRow != nullptr && keptRow->idx == idx ? 1 : 0);
        const int inTank = tank != nullptr ? tank->GetFishCount(idx) : 0;
        // The smallest of three limits applies: units the cap sent back, live fish beyond the
        // tank's count, and fish left after sparing the kept one. With 2 sent back, 5 live, 4 in
        // the tank and another kind kept, one is removed. While a refill is still under way, live
        // may be below the tank's count; the result is then negative and nothing goes.
        const int excess = std::min({units, live - inTank, removable});
        if (excess > 0)
            RemoveFishInstances(*row, excess);
    }
}

// Brings the tank's records down to the cap, one unit per round, and returns the rows of the units
// sent back. The addFish kind is left out of the draw while any other kind remains. Objects in the
// scene are left to the caller.
std::vector<const RefFish*> CFishManager::RefreshMaxLiveCount(USERDATA_TYPE type, FishTank& tank,
                                                              const RefFish* addFish)
{
    std::vector<const RefFish*> sentBack;
    // Zero or negative when the tank is within the cap, so the loop does not run. With 12 fish and
    // a cap of 10 there are two rounds.
    const int excess = tank.GetTotalFishCount() - GetMaxLiveCount();
    for (int i = 0; i < excess; ++i)
    {
        // Rebuilt in each round because the previous return may have changed the slots. The draw
        // is by slot and not by unit, so a kind with nine fish is as likely to be picked as one
        // with a single fish.
        std::vector<int> candidates;
        for (const FishTankSlot& slot : tank.fishes)
            if (addFish == nullptr || slot.refFishIdx != addFish->idx)
                candidates.push_back(slot.refFishIdx);
        int idx = 0;
        if (!candidates.empty())
            idx = candidates[static_cast<std::size_t>(
                TableRandom::RangeInt(0, static_cast<int>(candidates.size()) - 1))];
        else if (addFish != nullptr && tank.GetFishCount(addFish->idx) > 0)
            idx = addFish->idx;
        else
        {
            lumar::Log::Error("[CFishManager] tank {} has nothing left to send back", tank.refTankId);
            break;
        }
        // The row passed in is used directly for its own kind; other kinds are looked up and may
        // have no row.
        const RefFish* row = addFish != nullptr && addFish->idx == idx ? addFish : RefFish::Find(idx);
        if (row == nullptr)
        {
            // A kind without a row still leaves the tank, so the cap holds.
            lumar::Log::Warning(
                "[CFishManager] tank {} holds fish {} without a table row; sent back to the inventory",
                tank.refTankId, idx);
            // A temporary row that carries just the index for the return. It lives only for this
            // round, so its address must not go into sentBack.
            RefFish stray;
            stray.idx = idx;
            ReturnToInventory(type, stray, tank, 1);
            continue;
        }
        ReturnToInventory(type, *row, tank, 1);
        sentBack.push_back(row);
    }
    return sentBack;
}

// Applies the cap to the activated tank and refreshes the fish count on the HUD even when there is
// no tank. The returned rows have to be passed to RemoveLiveFishesSentBack, or their objects would
// stay in the scene.
std::vector<const RefFish*> CFishManager::RefreshMaxLiveCount_CurrentTank(const RefFish* protectedFish)
{
    FishManagement* original = Management(USERDATA_TYPE::ORIGINAL);
    FishTank* tank = original != nullptr ? original->tankInventory.GetCurrentActivatedTank() : nullptr;
    std::vector<const RefFish*> sentBack;
    if (tank != nullptr)
        sentBack = RefreshMaxLiveCount(USERDATA_TYPE::ORIGINAL, *tank, protectedFish);
    Service<IFishHud>::Get().RefreshFishCount();
    return sentBack;
}

// Works on the records; liveFishes is not touched here. A failure is logged with the tank and
// quantity and is not reported to the caller.
void CFishManager::ReturnToInventory(USERDATA_TYPE type, const RefFish& refFish, FishTank& whichTank,
                                     int quantity)
{
    FishManagement* management = Management(type);
    if (management == nullptr)
    {
        lumar::Log::Error("[CFishManager] no fish record of type {}", static_cast<int>(type));
        return;
    }
    const FishResult result = management->ReturnToInventory(refFish, whichTank, quantity);
    if (!result.ok())
        lumar::Log::Error("[CFishManager] fish {} x{} not returned from tank {}: {}", refFish.idx, quantity,
                          whichTank.refTankId, result.error);
}

int CFishManager::GetMaxLiveCount()
{
    return COUNT_LIVE_BASIC + CCoralManager::GetMaxFishLiveCount();
}

// Counts the units recorded in the activated tank, not the objects in the scene. The two can
// differ, for instance after a model failed to load.
int CFishManager::GetCurrentLiveCount()
{
    FishManagement* original = CurrentOriginal();
    const FishTank* tank = original != nullptr ? original->tankInventory.GetCurrentActivatedTank() : nullptr;
    return tank != nullptr ? tank->GetTotalFishCount() : 0;
}

std::vector<const RefFish*> CFishManager::FindFishListForMainCell()
{
    std::vector<const RefFish*> list;
    const CTableManager* tables = CTableManager::Instance();
    if (tables == nullptr)
        return list;
    CUser* current = CUser::Current();
    const UnlockedFishInventory* unlocked =
        current != nullptr ? &current->userData().unlockManagement.unlockedFishInventory : nullptr;
    // Keeps the table's order. Hidden fish join the list once they are unlocked, and without a
    // current user they stay out.
    for (const RefFish* fish : tables->normalFishes)
    {
        if (fish->is_hidden && (unlocked == nullptr || !unlocked->IsUnlocked(fish->idx)))
            continue;
        list.push_back(fish);
    }
    return list;
}

const RefFish* CFishManager::FindFishForMainCell(int cellIndex)
{
    // The list is rebuilt on every call, so an index means something only for the present unlock
    // state. If a hidden fish unlocks at position 2, the fish that was cell 2 becomes cell 3.
    const std::vector<const RefFish*> list = FindFishListForMainCell();
    if (cellIndex < 0 || cellIndex >= static_cast<int>(list.size()))
    {
        lumar::Log::Error("[CFishManager] no fish cell {} (the list has {})", cellIndex, list.size());
        return nullptr;
    }
    return list[static_cast<std::size_t>(cellIndex)];
}

void CFishManager::SendTotalFishCountUnlockAction()
{
    FishManagement* original = Management(USERDATA_TYPE::ORIGINAL);
    if (original != nullptr)
        UnlockActionSender::SendTotalFishcount(CountedFishTotal(original->fishInventory));
}

// Reports four unit counts for the fish: its own kind, its class, its family and its movement
// type. It reads the inventory as it is at the call, so records have to be updated beforehand.
void CFishManager::SendFishCountUnlockAction(const RefFish& refFish)
{
    FishManagement* original = Management(USERDATA_TYPE::ORIGINAL);
    if (original == nullptr)
        return;
    const FishInventory& inventory = original->fishInventory;
    UnlockActionSender::SendFishcount(refFish, inventory.GetFishCount(refFish.idx),
                                      inventory.GetFishCountByClass(refFish.class_type),
                                      inventory.GetFishCountByFamily(refFish.family_type),
                                      inventory.GetFishCountByMovement(refFish.movement_type));
}

// Companion of SendFishCountUnlockAction that reports numbers of normal kinds where the other
// reports numbers of units.
void CFishManager::SendNormalFishCountUnlockAction(const RefFish& refFish)
{
    FishManagement* original = Management(USERDATA_TYPE::ORIGINAL);
    if (original == nullptr)
        return;
    const FishInventory& inventory = original->fishInventory;
    UnlockActionSender::SendNormalFishCount(
        refFish, inventory.GetTotalNormalFishKindCount(),
        inventory.GetNormalFishKindCountByClass(refFish.class_type),
        inventory.GetNormalFishKindCountByFamily(refFish.family_type),
        inventory.GetNormalFishKindCountByMovement(refFish.movement_type));
}

void CFishManager::OnPostCreateUser()
{
    // Reports the total first and then the counts for each owned kind, so the unlock conditions
    // see what the user already has. The notice about the next fish follows once these reports are
    // out.
    SendTotalFishCountUnlockAction();
    FishManagement* original = Management(USERDATA_TYPE::ORIGINAL);
    if (original != nullptr)
    {
        // The kinds as they are now: a handler of the reports may change the inventory.
        std::vector<int> kinds;
        for (const FishTankSlot& slot : original->fishInventory.fishes)
            kinds.push_back(slot.refFishIdx);
        for (int idx : kinds)
        {
            const RefFish* row = RefFish::Find(idx);
            if (row == nullptr)
                continue;
            SendFishCountUnlockAction(*row);
            SendNormalFishCountUnlockAction(*row);
        }
    }
    Service<IFishHud>::Get().ShowNextFishNotice();
}

void CFishManager::OnMapExpanded()
{
    // Works on a copy, because a fish's reaction to the message could change liveFishes and
    // invalidate the loop.
    const std::vector<CFish*> fishes = liveFishes;
    for (CFish* fish : fishes)
        fish->SendStateMessage(AIStateMessage::MAP_EXPANDED, EmptyGameMessageArgs());
}

void CFishManager::GetRandomTutorialFish()
{
    if (liveFishes.empty())
    {
        lumar::Log::Error("[TUTORIAL] GetRandomTutorialFish failed.");
        return;
    }
    // Takes the first fish in the list, the one spawned longest ago among those live, and draws
    // nothing at random.
    Service<IPhotoMode>::Get().ShowWithFocus(liveFishes.front()->transform(), false);
}

} // namespace ExpansionMap
