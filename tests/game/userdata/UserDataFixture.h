#pragma once

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/compat/DateTime.h"
#include "game/tables/AllTableRows.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedPrefs.h"

namespace ExpansionMap::UserDataTest
{

// Resource path ("Table/main/main_item") -> text served in place of the shipped table.
using Files = std::map<std::string, std::string>;

// The shipped tables with some replaced, loaded for map main and made current; the formulas are
// initialised from them.
std::unique_ptr<CTableManager> LoadTables(const Files& overrides = {});

lumar::compat::DateTime Utc(int year, int month, int day, int hour, int minute, int second);
inline constexpr int64_t kSecond = 10'000'000;

// In-memory preferences, the shipped tables and a pinned, synchronised clock at kNow.
class RecordTest : public ::testing::Test
{
protected:
    static lumar::compat::DateTime Now() { return Utc(2026, 3, 1, 12, 0, 0); }

    void SetUp() override;
    void TearDown() override;
    // Reloads the tables with overrides.
    void UseTables(const Files& overrides);
    // Pins the clock (synchronised or not).
    void PinNow(const lumar::compat::DateTime& now, bool synchronised = true);
    int64_t NowTicks() const { return pinned.Ticks(); }

    lumar::testing::ScopedMemoryPrefs prefs;
    std::unique_ptr<CTableManager> tables;
    lumar::compat::DateTime pinned;
};

} // namespace ExpansionMap::UserDataTest
