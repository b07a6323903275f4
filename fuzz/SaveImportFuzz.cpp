// The import of the server's play-data rows over the local save.
// Input: one row per line, "<tank_id> <form> <data>". Form "b": data is the play data as the server
// sends it (Base64 of raw LZF); form "t": data is the save text, encoded here first. Other lines are skipped.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "game/tables/RefMapDefine.h"
#include "game/userdata/CUserDataQueryManager.h"

namespace
{
using ExpansionMap::CUserDataQueryManager;
using ExpansionMap::MAP_CODE;
using ExpansionMap::UserPlayData;
using lumar::prefs::PlayerPrefs;

constexpr const char* kMainKey = ExpansionMap::UserDataKey::USERDATA_KEY_MAIN;
constexpr const char* kSharedKey = ExpansionMap::SharingDataKey::SHARINGDATA_KEY;
constexpr const char* kMainBefore = R"({"stone": {"level": 42}})";
constexpr const char* kSharedBefore = R"({"midasTap": {"is_bought": true}})";

std::vector<UserPlayData> ReadRows(std::string_view input)
{
    std::vector<UserPlayData> rows;
    while (!input.empty())
    {
        const size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        const size_t space = line.find(' ');
        if (space == std::string_view::npos || line.size() < space + 3 || line[space + 2] != ' ')
            continue;
        int32_t tankId = 0;
        const auto [ptr, ec] = std::from_chars(line.data(), line.data() + space, tankId);
        if (ec != std::errc() || ptr != line.data() + space)
            continue;
        const char form = line[space + 1];
        const std::string_view payload = line.substr(space + 3);
        if (form == 'b')
            rows.push_back(UserPlayData{tankId, std::string(payload), 0});
        else if (form == 't')
            rows.push_back(UserPlayData{tankId, CUserDataQueryManager::Encode(payload), 0});
    }
    return rows;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lumar::fuzz::QuietLogs();
    lumar::fuzz::LoadShippedTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<UserPlayData> rows =
        ReadRows(std::string_view(reinterpret_cast<const char*>(data), size));
    lumar::fuzz::FreshPrefs();
    PlayerPrefs::SetString(kMainKey, kMainBefore);
    PlayerPrefs::SetString(kSharedKey, kSharedBefore);

    const CUserDataQueryManager::ImportResult result = CUserDataQueryManager::OverwriteToLocalData(rows);
    if (!result.ok || rows.empty())
    {
        // A refused (or empty) import leaves the local save as it was.
        FUZZ_CHECK(result.ok || !result.error.empty());
        FUZZ_CHECK(PlayerPrefs::GetString(kMainKey) == kMainBefore);
        FUZZ_CHECK(PlayerPrefs::GetString(kSharedKey) == kSharedBefore);
        return 0;
    }

    // An accepted import stores each map's decoded text (the last row of a map wins) and drops the
    // other map's record; each local record it changed is kept under the key's first backup, and
    // loading what it stored never overwrites it.
    std::map<std::string, std::string> expected;
    for (const UserPlayData& row : rows)
    {
        const ExpansionMap::RefMapDefine* define = ExpansionMap::RefMapDefine::FindByIdx(row.tank_id);
        FUZZ_CHECK(define != nullptr);
        std::string text;
        std::string error;
        FUZZ_CHECK(CUserDataQueryManager::Decode(row.playdata, text, error));
        expected[CUserDataQueryManager::GetUserDataKey(define->map_code)] = text;
    }
    const std::map<std::string, std::string> before{{kMainKey, kMainBefore}, {kSharedKey, kSharedBefore}};
    for (const auto& [key, local] : before)
    {
        const auto it = expected.find(key);
        FUZZ_CHECK(PlayerPrefs::HasKey(key) == (it != expected.end()));
        if (it != expected.end())
            FUZZ_CHECK(PlayerPrefs::GetString(key) == it->second);
        const bool changed = it == expected.end() || it->second != local;
        FUZZ_CHECK(PlayerPrefs::HasKey(key + ".corrupt") == changed);
        if (changed)
            FUZZ_CHECK(PlayerPrefs::GetString(key + ".corrupt") == local);
    }
    CUserDataQueryManager::GetUserData(MAP_CODE::main);
    CUserDataQueryManager::GetSharingData();
    for (const auto& [key, text] : expected)
        FUZZ_CHECK(PlayerPrefs::GetString(key) == text);
    return 0;
}
