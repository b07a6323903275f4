/*
 * Ties an account to its saved records: it loads them through CUserDataQueryManager, holds them in
 * memory and writes them back through PlayerPrefs. Initialize comes first, since it empties the
 * handler registry, and CreateUser then fills the records and the options. Changes reach the store
 * through Save, either at once or at the end of the frame by the hook that Awake adds. The account
 * also switches the record logging.
 */
#include "game/userdata/CUser.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/frame/RuntimeClientOption.h"
#include "game/frame/Utility.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "game/userdata/CheatUtil.h"
#include "game/userdata/RecordLog.h"
#include "game/userdata/ServerTime.h"

namespace ExpansionMap
{

namespace
{
CUser* g_current = nullptr;
constexpr int kCheatRole = 99;
} // namespace

CUser* CUser::Current()
{
    return g_current;
}

bool CUser::IsTesterAccount()
{
    return g_current != nullptr && g_current->account_.IsTester();
}

void CUser::Awake()
{
    // Without an engine no hook is added, and a Save(false) stays pending until SaveToFile runs
    // some other way.
    if (lumar::Engine* engine = lumar::Engine::TryInstance())
    {
        endFrameHook_ = engine->AddFrameHook(lumar::FramePhase::EndFrame,
                                             [this]
                                             {
                                                 if (dirtyflagToSave_)
                                                     SaveToFile();
                                             });
    }
}

// The hook captures this object, so it must be removed before the object goes; an id of 0 means
// none was added.
void CUser::OnDestroy()
{
    if (endFrameHook_ != 0)
    {
        if (lumar::Engine* engine = lumar::Engine::TryInstance())
            engine->RemoveFrameHook(endFrameHook_);
        endFrameHook_ = 0;
    }
    // A newer player object may have taken over g_current already; that one must stay.
    if (g_current == this)
        g_current = nullptr;
}

void CUser::ApplyAccount(const Account& account)
{
    account_ = account;
    RecordLog::enabled = RuntimeClientOption::Create(account.runtimeClientOption).debug_log == 1;
}

void CUser::Initialize(const Account& account)
{
    g_current = this;
    ApplyAccount(account);
    dirtyflagToSave_ = false;
    handlers.Clear();
}

void CUser::UpdateAccount(const Account& account)
{
    ApplyAccount(account);
}

void CUser::CreateUser(MAP_CODE mapCode)
{
    g_current = this;
    currentMapCode_ = mapCode;
    userdataKey_ = CUserDataQueryManager::GetUserDataKey(mapCode);
    CreateMapData(mapCode);
    CreateSharingData();
    // optionData() dereferences this pointer, so it must not be called before this step.
    optionData_ = std::make_unique<OptionData>();
    InitializeRuntimeData();
    SetDefaultData();

    // The flags of an earlier account of this run never carry over.
    Utility::isMasterUser = false;
    Utility::testMaxCurrency = false;
    if (account_.player_role == kCheatRole)
        CheatUtil::MakeCheatUser(*this);
}

void CUser::CreateMapData(MAP_CODE mapCode)
{
    userData_ = CUserDataQueryManager::GetUserData(mapCode);
}

void CUser::CreateSharingData()
{
    sharingData_ = CUserDataQueryManager::GetSharingData();
}

void CUser::InitializeRuntimeData()
{
    userData_.InitializeRuntimeData();
    if (optionData_)
        optionData_->InitializeRuntimeData();
}

void CUser::SetDefaultData()
{
    userData_.achievementInventory.SetDefaultData();
}

void CUser::Save(bool isImmediately)
{
    if (isImmediately)
        SaveToFile();
    else
        dirtyflagToSave_ = true;
}

void CUser::BlockSavesUntilRestart()
{
    savesBlocked_ = true;
    dirtyflagToSave_ = false;
}

void CUser::SaveToFile()
{
    // Cleared before the write and not set again on failure, so a failing store is not retried
    // each frame; the next Save call tries again.
    dirtyflagToSave_ = false;
    if (savesBlocked_)
    {
        lumar::Log::Info("player object: the save was replaced; nothing of this run is written");
        return;
    }
    const std::string mapText = Serialize(userData_);
    const std::string sharedText = Serialize(sharingData_);
    if (RecordLog::enabled)
        lumar::Log::Debug("save : {}", mapText);
    // An unknown map code gives an empty key; the shared record is then left unwritten too, as
    // both go in one transaction.
    if (userdataKey_.empty())
    {
        lumar::Log::Error("player object: no save key for map {}; nothing written",
                          static_cast<int>(currentMapCode_));
        return;
    }
    using lumar::prefs::PlayerPrefs;
    // One time for both records, so their saved times match.
    const std::string savedAt = ServerTime::CurrentTime().ToSortableText();
    const std::array<lumar::prefs::PrefChange, 4> changes{
        {{userdataKey_, mapText},
         {CUserDataQueryManager::SavedTimeKey(userdataKey_), savedAt},
         {SharingDataKey::SHARINGDATA_KEY, sharedText},
         {CUserDataQueryManager::SavedTimeKey(SharingDataKey::SHARINGDATA_KEY), savedAt}}};
    // Counts attempts: a failed write counts, a blocked one or one without a key does not.
    ++writeCount_;
    if (!PlayerPrefs::WriteMany(changes))
    {
        lumar::Log::Error("player object: cannot save the records to {}: {}; the next save tries again",
                          PlayerPrefs::Location(), PlayerPrefs::LastError());
        return;
    }
    PlayerPrefs::Save();
}

} // namespace ExpansionMap
