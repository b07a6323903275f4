/*
 * Keeps one CCoralDye per dye idx, all of them components on the same coral root, and shows the
 * owned corals through the set of the inventory's current dye. CreateUserCoralDyes has to run
 * first, since the current set is looked up through the inventory it stores. After that, messages
 * add sets, switch between them, or refresh the corals and play effects at their groups. The
 * camera flights of those effects come back here through FlyTo, which keeps a single return
 * pending.
 */
#include "game/progression/CCoralDyeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/base/Service.h"
#include "game/economy/CoralDyeInventory.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CCoralDye.h"
#include "game/progression/CCoralGroup.h"
#include "game/progression/ICoralSetViews.h"
#include "game/progression/IEffectSounds.h"
#include "game/tables/RefCoral.h"
#include "game/tables/RefCoralDye.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

// The handlers capture this, so the manager has to live as long as the user can deliver these
// messages.
void CCoralDyeManager::Initialize(CUser& owner)
{
    user = &owner;
    collectedCoralDyes.clear();
    CUser& u = *user;
    u.RegisterMessageHandler(GAME_MESSAGE::BUY_AFTER_CORAL, [this](const GameMessageArgs& args)
                             { OnBuyAfterCoral(GetGameMessageArg<int>(args, 0)); });
    u.RegisterMessageHandler(GAME_MESSAGE::CORAL_LEVELUP_EFFECT, [this](const GameMessageArgs& args)
                             { OnLevelUpEffect(GetGameMessageArg<const RefCoral*>(args, 0)); });
    u.RegisterMessageHandler(GAME_MESSAGE::CORAL_BUNUSUP_EFFECT, [this](const GameMessageArgs& args)
                             { OnBonusUpEffect(GetGameMessageArg<const RefCoral*>(args, 0)); });
    u.RegisterMessageHandler(GAME_MESSAGE::BUY_CORAL_SET, [this](const GameMessageArgs& args)
                             { OnBuyCoralSet(GetGameMessageArg<int>(args, 0)); });
    u.RegisterMessageHandler(GAME_MESSAGE::CHANGE_CORAL_SET,
                             [this](const GameMessageArgs&) { OnChangeCoralSet(); });
}

void CCoralDyeManager::CreateUserCoralDyes(CoralDyeInventory& inventory)
{
    coralDyeInventory = &inventory;
    const RefCoralDye* current = inventory.getCurrentCoralDye();
    if (current == nullptr)
    {
        lumar::Log::Error("No coral dye set!!! refCoralDye id : {}", inventory.currentDyeRefId);
        return;
    }
    CCoralDye* set = CreateCoralSet(*current);
    if (set == nullptr)
        return;
    // The set is stored before HideAllCorals, which finds it through this map; the other way round
    // nothing would be hidden.
    collectedCoralDyes[current->idx] = set;
    HideAllCorals();
    ShowCorals(set);
}

CCoralDye* CCoralDyeManager::CreateCoralSet(const RefCoralDye& refCoralDye)
{
    lumar::Transform* root = Service<ICoralSetViews>::Get().FindCoralRoot();
    if (root == nullptr)
    {
        lumar::Log::Error("coral sets: no coral root for the coral dye {}", refCoralDye.idx);
        return nullptr;
    }
    return &root->gameObject().AddComponent<CCoralDye>();
}

CCoralDye* CCoralDyeManager::GetCurrentCoralDye() const
{
    const RefCoralDye* current =
        coralDyeInventory != nullptr ? coralDyeInventory->getCurrentCoralDye() : nullptr;
    if (current == nullptr)
        return nullptr;
    auto it = collectedCoralDyes.find(current->idx);
    return it != collectedCoralDyes.end() ? it->second : nullptr;
}

// HideAll walks the whole coral table under the shared root, not the set's own list, so corals
// shown through another set are hidden too.
void CCoralDyeManager::HideAllCorals()
{
    if (CCoralDye* set = GetCurrentCoralDye())
        set->HideAll();
}

// Only turns corals on, so callers that need the others gone run HideAllCorals first. SetVisible
// comes before Refresh because a group collects its pieces once its object is active; before that,
// Refresh has no pieces to switch.
void CCoralDyeManager::ShowCorals(CCoralDye* set)
{
    if (set == nullptr)
        return;
    set->gameObject().SetActive(true);
    // A copy: showing a coral reaches no handler today, but the list is the player's to change.
    const std::vector<Coral> owned = user->userData().corals;
    for (const Coral& coral : owned)
    {
        const RefCoral* row = RefCoral::Find(coral.idx);
        if (row == nullptr)
            continue;
        set->SetVisible(*row, true);
        if (CCoralGroup* group = set->GetGroup(coral.idx))
            group->Refresh();
    }
}

void CCoralDyeManager::ChangeCoralSet(const RefCoralDye& refCoralDye)
{
    auto it = collectedCoralDyes.find(refCoralDye.idx);
    if (it == collectedCoralDyes.end())
    {
        lumar::Log::Error("No coral dye set!!! refCoralDye id : {}", refCoralDye.idx);
        return;
    }
    HideAllCorals();
    ShowCorals(it->second);
}

CCoralGroup* CCoralDyeManager::CurrentGroup(const RefCoral* refCoral) const
{
    CCoralDye* set = GetCurrentCoralDye();
    return set != nullptr && refCoral != nullptr ? set->GetGroup(refCoral->idx) : nullptr;
}

void CCoralDyeManager::OnBuyAfterCoral(int coralIdx)
{
    lumar::Log::Info("OnBuyCoral : {}", coralIdx);
    CCoralDye* set = GetCurrentCoralDye();
    HideAllCorals();
    ShowCorals(set);
    Service<ICoralSetViews>::Get().OnCoralCreateResult();
    // The effect comes after ShowCorals, so the new coral's object is already active and its
    // pieces are collected.
    if (CCoralGroup* group = set != nullptr ? set->GetGroup(coralIdx) : nullptr)
        group->PlayBuyEffect();
}

void CCoralDyeManager::OnLevelUpEffect(const RefCoral* refCoral)
{
    if (CCoralGroup* group = CurrentGroup(refCoral))
        group->PlayLevelUpEffect();
}

void CCoralDyeManager::OnBonusUpEffect(const RefCoral* refCoral)
{
    if (CCoralGroup* group = CurrentGroup(refCoral))
        group->PlayBonusUpEffect();
    // The effect may switch on a piece by itself; this pass then sets the pieces of the owned
    // corals by their saved bonus counts.
    ShowCorals(GetCurrentCoralDye());
    Service<IEffectSounds>::Get().PlayEffectSound("bonusup");
}

// The new set is stored but not shown, and ChangeCoralSet accepts only stored sets. A repeated idx
// is refused, as a second component would replace the first in the map while both stayed on the
// root.
void CCoralDyeManager::OnBuyCoralSet(int refCoralDyeIdx)
{
    if (collectedCoralDyes.count(refCoralDyeIdx) != 0)
    {
        lumar::Log::Error("Already exist coral dye. refCoralDyeId : {}", refCoralDyeIdx);
        return;
    }
    const RefCoralDye* row = RefCoralDye::Find(refCoralDyeIdx);
    if (row == nullptr)
    {
        lumar::Log::Error("coral sets: no coral dye row {}", refCoralDyeIdx);
        return;
    }
    if (CCoralDye* set = CreateCoralSet(*row))
        collectedCoralDyes[refCoralDyeIdx] = set;
}

void CCoralDyeManager::OnChangeCoralSet()
{
    const RefCoralDye* current =
        coralDyeInventory != nullptr ? coralDyeInventory->getCurrentCoralDye() : nullptr;
    if (current == nullptr)
    {
        lumar::Log::Error("No coral dye set!!! refCoralDye id : {}",
                          coralDyeInventory != nullptr ? coralDyeInventory->currentDyeRefId : 0);
        return;
    }
    ChangeCoralSet(*current);
}

// With flights at 0 s and 2 s, the second stops the first return and starts a new one, so the
// camera goes back at 5 s, not at 3 s. The touch setting is saved at 0 s only; saving again at 2 s
// could replace it with the one in force during the flight.
void CCoralDyeManager::FlyTo(lumar::Transform& target, const CoralCameraFocus& focus)
{
    ICoralCameraFlight& camera = Service<ICoralCameraFlight>::Get();
    if (!flightPending_)
        camera.SaveTouchEnable();
    camera.SetCameraFocus(target, focus);
    if (flightPending_)
        StopCoroutine(cameraReturn_);
    flightPending_ = true;
    cameraReturn_ = StartCoroutine(ReturnAfterFlight());
}

lumar::Routine CCoralDyeManager::ReturnAfterFlight()
{
    co_await CameraReturn();
    // Cleared only after the touch setting is loaded, so the next flight saves it afresh.
    flightPending_ = false;
}

// Uses no member, so a CCoralGroup can run it on itself when no manager is available.
lumar::Routine CCoralDyeManager::CameraReturn()
{
    co_await lumar::WaitForSeconds{kCameraFocusSeconds};
    ICoralCameraFlight& camera = Service<ICoralCameraFlight>::Get();
    camera.FocusStoneView();
    camera.LoadTouchEnable();
}

} // namespace ExpansionMap
