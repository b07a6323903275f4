/*
 * Gives the fuzz targets a quiet log, one process-wide set of game tables and, on request, an
 * empty preferences store.
 */
#include "fuzz/FuzzSupport.h"

#include <memory>

#include <spdlog/spdlog.h>

#include "engine/compat/DateTime.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/GameFormula.h"
#include "game/tables/CTableManager.h"
#include "game/userdata/ServerTime.h"

namespace lumar::fuzz
{
void QuietLogs()
{
    Log::SetEnabled(false);
    spdlog::set_level(spdlog::level::off);
}

void LoadShippedTables()
{
    static std::unique_ptr<ExpansionMap::CTableManager> tables;
    // Later calls return here, so they neither reload the tables nor set the clock again.
    if (tables)
        return;
    ExpansionMap::ServerTime::SetTestTime(
        compat::DateTime::FromParts(2026, 3, 1, 12, 0, 0, compat::DateTimeKind::Utc));
    tables = std::make_unique<ExpansionMap::CTableManager>();
    tables->MakeCurrent();
    tables->LoadCommon();
    tables->Initialize(ExpansionMap::MAP_CODE::main);
    ExpansionMap::GameFormula::Initialize();
}

void FreshPrefs()
{
    // Keys written for an earlier input go with the old store, so a ".corrupt" backup found
    // afterwards belongs to the current input.
    prefs::PlayerPrefs::SetBackend(std::make_unique<prefs::MemoryPrefsBackend>());
}
} // namespace lumar::fuzz
