/*
 * Assembles a user: it attaches the managers as components on the user's game object and then
 * hands the saved data to the ones that build from it. The work runs in two passes, so the
 * managers in the table have been attached and initialized before a stone, coral, artifact or gift
 * box is created. The table's order is the initialization order. CUserFactory is the entry point
 * and picks the assembly by map code.
 */
#include "game/root/CExpansionMapUserFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "game/fish/CFishBubbleManager.h"
#include "game/fish/CFishManager.h"
#include "game/fish/CFishUnlockManager.h"
#include "game/fish/CHiddenFishManager.h"
#include "game/progression/CAchievementManager.h"
#include "game/progression/CActionManager.h"
#include "game/progression/CADFreeManager.h"
#include "game/progression/CCharacterManager.h"
#include "game/progression/CInstantProductManager.h"
#include "game/progression/CMailboxManager.h"
#include "game/progression/CAttendanceContinuityManager.h"
#include "game/progression/CAttendanceInitialManager.h"
#include "game/progression/CTimingControlManager.h"
#include "game/progression/CBoosterManager.h"
#include "game/progression/CArtifactManager.h"
#include "game/progression/CCoralDyeManager.h"
#include "game/progression/CCoralManager.h"
#include "game/progression/CGiftboxManager.h"
#include "game/progression/CMidasTapManager.h"
#include "game/progression/CRunAppUnlockActionManager.h"
#include "game/progression/CSkillManager.h"
#include "game/progression/CStoneManager.h"
#include "game/root/CIntroManager.h"
#include "game/root/CPrePlaySequenceManager.h"
#include "game/root/RewardServices_R3.h"
#include "game/scene/CEffectManager.h"
#include "game/services/CUserIAPManager.h"
#include "game/services/CRateUsManager.h"
#include "game/scene/CTouchManager.h"
#include "game/scene/CUserEnvManager.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/userdata/CPlayTimeManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/CUserSaveManager.h"
#include "game/userdata/CVitalityManager.h"

namespace ExpansionMap
{

namespace
{
// Each manager is initialized right after it is added and before the next table entry runs. During
// Initialize, a manager can therefore count on the managers attached above it in the table, but
// not on those below.
template <class T> void AttachAndInitialize(CUser& user)
{
    user.gameObject().AddComponent<T>().Initialize(user);
}

// The heart bubbles hang on the fish manager's live fish.
void AttachFishBubbleManager(CUser& user)
{
    // The weak reference is taken once, here, and copied into the callback. If the fish manager is
    // destroyed later, the callback returns an empty list instead of reading a dead object.
    lumar::Weak<CFishManager> fish = user.gameObject().GetComponent<CFishManager>();
    // liveFishes is read at each call of the callback, so the bubble manager gets the current fish
    // and not a snapshot from start-up.
    user.gameObject().AddComponent<CFishBubbleManager>().Initialize(
        user, [fish] { return fish ? fish->liveFishes : std::vector<CFish*>(); });
}
} // namespace

// The order matters. CFishManager must stay above CFishBubbleManager: the other way round, the
// weak reference would be taken while empty, and the bubbles would get an empty fish list for
// good. The array size is part of the type, so adding or removing a manager means changing 34 here
// and in the class declaration.
const std::array<CExpansionMapUserFactory::ManagerEntry, 34> CExpansionMapUserFactory::kManagers{{
    {"CRunAppUnlockActionManager", &AttachAndInitialize<CRunAppUnlockActionManager>},
    {"CEffectManager", &AttachAndInitialize<CEffectManager>},
    {"CPrePlaySequenceManager", &AttachAndInitialize<CPrePlaySequenceManager>},
    {"CUserSaveManager", &AttachAndInitialize<CUserSaveManager>},
    {"CUserIAPManager", &AttachAndInitialize<CUserIAPManager>},
    {"CMailboxManager", &AttachAndInitialize<CMailboxManager>},
    {"CStoneManager", &AttachAndInitialize<CStoneManager>},
    {"CCoralManager", &AttachAndInitialize<CCoralManager>},
    {"CCoralDyeManager", &AttachAndInitialize<CCoralDyeManager>},
    {"CFishManager", &AttachAndInitialize<CFishManager>},
    {"CActionManager", &AttachAndInitialize<CActionManager>},
    {"CFishUnlockManager", &AttachAndInitialize<CFishUnlockManager>},
    {"CFishBubbleManager", &AttachFishBubbleManager},
    {"CAbsenceRewardManager", &AttachAbsenceRewardManager},
    {"CAttendanceInitialManager", &AttachAndInitialize<CAttendanceInitialManager>},
    {"CAttendanceContinuityManager", &AttachAndInitialize<CAttendanceContinuityManager>},
    {"CTouchManager", &AttachAndInitialize<CTouchManager>},
    {"CAchievementManager", &AttachAndInitialize<CAchievementManager>},
    {"CVitalityManager", &AttachAndInitialize<CVitalityManager>},
    {"CGiftboxManager", &AttachAndInitialize<CGiftboxManager>},
    {"CTutorialManager", &AttachAndInitialize<CTutorialManager>},
    {"CArtifactManager", &AttachAndInitialize<CArtifactManager>},
    {"CCharacterManager", &AttachAndInitialize<CCharacterManager>},
    {"CIntroManager", &AttachAndInitialize<CIntroManager>},
    {"CHiddenFishManager", &AttachAndInitialize<CHiddenFishManager>},
    {"CPlayTimeManager", &AttachAndInitialize<CPlayTimeManager>},
    {"CSkillManager", &AttachAndInitialize<CSkillManager>},
    {"CBoosterManager", &AttachAndInitialize<CBoosterManager>},
    {"CMidasTapManager", &AttachAndInitialize<CMidasTapManager>},
    {"CRateUsManager", &AttachAndInitialize<CRateUsManager>},
    {"CTimingControlManager", &AttachAndInitialize<CTimingControlManager>},
    {"CInstantProductManager", &AttachAndInitialize<CInstantProductManager>},
    {"CUserEnvManager", &AttachAndInitialize<CUserEnvManager>},
    {"CADFreeManager", &AttachAndInitialize<CADFreeManager>},
}};

// Expects a user whose save data is already loaded, since the second half reads it through
// userData(). It is meant to run once per user, because each run adds the components again.
void CExpansionMapUserFactory::Create(CUser& user, MAP_CODE /*map_code*/)
{
    for (const ManagerEntry& entry : kManagers)
    {
        // An entry may have a null attach function; it is then logged by name and the loop goes
        // on. That is also why the steps below look up their manager and skip it when it is
        // absent.
        if (entry.attach != nullptr)
            entry.attach(user);
        else
            lumar::Log::Debug("composition root: {} is not built yet", entry.name);
    }
    // The stone and the corals of the save go to their managers; the coral sets show the owned corals;
    // the artifact models and the gift box join them once those managers exist.
    if (auto* stones = user.gameObject().GetComponent<CStoneManager>())
        stones->CreateStone(user.userData().stone);
    if (auto* corals = user.gameObject().GetComponent<CCoralManager>())
        corals->CreateCorals(user.userData().corals);
    // The dyes come after the corals, so the saved corals have been handed over before the dye
    // inventory is applied.
    if (auto* dyes = user.gameObject().GetComponent<CCoralDyeManager>())
        dyes->CreateUserCoralDyes(user.userData().coralDyeInventory);
    if (auto* artifacts = user.gameObject().GetComponent<CArtifactManager>())
    {
        // Models are created first, then the artifact objects, and the abilities of all artifacts
        // are calculated last. Keep this order when adding steps.
        artifacts->CreateModel();
        artifacts->CreateArtifactObject();
        artifacts->CalculateArtifactAbilityOfAll();
    }
    if (auto* giftbox = user.gameObject().GetComponent<CGiftboxManager>())
        giftbox->Create(user.userData().giftbox);
}

// Dispatches on the map code. MAP_CODE::main is the one code with an assembly; another code logs
// an error and leaves the user without managers, and the caller gets no return value to tell the
// two apart.
void CUserFactory::Create(CUser& user, MAP_CODE mapCode)
{
    if (mapCode == MAP_CODE::main)
    {
        CExpansionMapUserFactory::Create(user, mapCode);
        return;
    }
    lumar::Log::Error("Need to create UserFactory!! mapCode {}", EnumName(mapCode));
}

} // namespace ExpansionMap
