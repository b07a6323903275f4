#include "game/root/CExpansionMapUserFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/root/CIntroManager.h"
#include "game/root/CPrePlaySequenceManager.h"
#include "game/root/standin/Screens.h"
#include "game/userdata/CPlayTimeManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/CUserSaveManager.h"
#include "game/userdata/CVitalityManager.h"

namespace ExpansionMap
{

namespace
{
template <class T> void AttachAndInitialize(CUser& user)
{
    user.gameObject().AddComponent<T>().Initialize(user);
}
} // namespace

const std::array<CExpansionMapUserFactory::ManagerEntry, 34> CExpansionMapUserFactory::kManagers{{
    {"CRunAppUnlockActionManager", nullptr},
    {"CEffectManager", nullptr},
    {"CPrePlaySequenceManager", &AttachAndInitialize<CPrePlaySequenceManager>},
    {"CUserSaveManager", &AttachAndInitialize<CUserSaveManager>},
    {"CUserIAPManager", nullptr},
    {"CMailboxManager", nullptr},
    {"CStoneManager", nullptr},
    {"CCoralManager", nullptr},
    {"CCoralDyeManager", nullptr},
    {"CFishManager", nullptr},
    {"CActionManager", nullptr},
    {"CFishUnlockManager", nullptr},
    {"CFishBubbleManager", nullptr},
    {"CAbsenceRewardManager", nullptr},
    {"CAttendanceInitialManager", nullptr},
    {"CAttendanceContinuityManager", nullptr},
    {"CTouchManager", nullptr},
    {"CAchievementManager", nullptr},
    {"CVitalityManager", &AttachAndInitialize<CVitalityManager>},
    {"CGiftboxManager", nullptr},
    {"CTutorialManager", &AttachAndInitialize<standin::CTutorialManager>},
    {"CArtifactManager", nullptr},
    {"CCharacterManager", nullptr},
    {"CIntroManager", &AttachAndInitialize<CIntroManager>},
    {"CHiddenFishManager", nullptr},
    {"CPlayTimeManager", &AttachAndInitialize<CPlayTimeManager>},
    {"CSkillManager", nullptr},
    {"CBoosterManager", nullptr},
    {"CMidasTapManager", nullptr},
    {"CRateUsManager", nullptr},
    {"CTimingControlManager", nullptr},
    {"CInstantProductManager", nullptr},
    {"CUserEnvManager", nullptr},
    {"CADFreeManager", nullptr},
}};

void CExpansionMapUserFactory::Create(CUser& user, MAP_CODE /*map_code*/)
{
    for (const ManagerEntry& entry : kManagers)
    {
        if (entry.attach != nullptr)
            entry.attach(user);
        else
            lumar::Log::Debug("composition root: {} is not built yet", entry.name);
    }
    // The artifact models, the stone, the corals, the dyes and the gift box are handed to their
    // managers here once those managers exist.
}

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
