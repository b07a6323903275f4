/*
 * Gives the record tests a fixed world: tables whose text a test can replace by path, and a clock
 * pinned to one moment. SetUp pins the clock before it loads the tables, and TearDown drops the
 * tables and then puts back the static clock, switches and log flag that later tests share.
 */
#include "tests/game/userdata/UserDataFixture.h"

#include "game/economy/GameFormula.h"
#include "game/frame/Utility.h"
#include "game/userdata/RecordLog.h"
#include "game/userdata/ServerTime.h"

namespace ExpansionMap::UserDataTest
{

std::unique_ptr<CTableManager> LoadTables(const Files& overrides)
{
    auto tm = std::make_unique<CTableManager>();
    auto fallback = CTableManager::DefaultTextLoader();
    tm->SetTextLoader(
        [overrides, fallback](const std::string& path) -> std::optional<std::string>
        {
            auto it = overrides.find(path);
            if (it != overrides.end())
                return it->second;
            return fallback(path);
        });
    tm->MakeCurrent();
    tm->LoadCommon();
    tm->Initialize(MAP_CODE::main);
    GameFormula::Initialize();
    return tm;
}

lumar::compat::DateTime Utc(int year, int month, int day, int hour, int minute, int second)
{
    return *lumar::compat::DateTime::FromParts(year, month, day, hour, minute, second,
                                               lumar::compat::DateTimeKind::Utc);
}

void RecordTest::SetUp()
{
    PinNow(Now());
    tables = LoadTables();
}

void RecordTest::TearDown()
{
    tables.reset();
    ServerTime::SetTestTime(std::nullopt);
    ServerTime::Reset();
    Utility::isMasterUser = false;
    Utility::testMaxCurrency = false;
    RecordLog::enabled = false;
}

void RecordTest::UseTables(const Files& overrides)
{
    // The old manager is destroyed before the new one is built and made current, so the two never
    // overlap.
    tables.reset();
    tables = LoadTables(overrides);
}

void RecordTest::PinNow(const lumar::compat::DateTime& now, bool synchronised)
{
    pinned = now;
    ServerTime::SetTestTime(now, synchronised);
}

} // namespace ExpansionMap::UserDataTest
