/*
 * Moves the saved records between their in-memory form, the preferences store and the text form
 * exchanged with the server. Loading looks up a key, parses the JSON and lets the record repair
 * itself with PostLoad; a value that does not read whole is first copied to a backup key. Export
 * packs the stored texts with LZF and Base64, and import undoes that, checks the rows in memory
 * and only then changes the store with one WriteMany. The methods are static and share the store,
 * where the keys from GetUserDataKey tie a map code to its record.
 */
#include "game/userdata/CUserDataQueryManager.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/frame/SaveJson.h"
#include "game/tables/RefMapDefine.h"
#include "game/base/Base64.h"
#include "game/userdata/LzfCodec.h"
#include "game/userdata/RecordLog.h"

namespace ExpansionMap
{

namespace
{
using lumar::prefs::PlayerPrefs;

// Here none stands for the shared record. Export, the backups and the deletions of an import all
// walk this list, so a new map code must be added here as well as in GetUserDataKey.
constexpr std::array<MAP_CODE, 2> kMapCodes{MAP_CODE::main, MAP_CODE::none};

// Whether an imported text reads as the record of its map; `error` says why not. A record whose lists
// repeat keyed entries or run past their caps is refused too.
bool ParsesAsRecord(MAP_CODE mapCode, std::string_view text, std::string& error)
{
    if (text.empty())
        return true;
    std::string why;
    auto json = SaveJson::ParseRecord(text, &why);
    if (!json)
    {
        error = "text does not parse as its record (" + why + ")";
        return false;
    }
    // Must be in place before FromJson runs: the readers are not handed it, yet its count is
    // checked afterwards. The record itself is thrown away.
    SaveJson::DroppedEntries dropped;
    try
    {
        if (mapCode == MAP_CODE::none)
        {
            SharingData record;
            SharingData::FromJson(*json, record);
        }
        else
        {
            UserData record;
            UserData::FromJson(*json, record);
        }
    }
    catch (const std::exception&)
    {
        error = "text does not parse as its record";
        return false;
    }
    if (dropped.count() > 0)
    {
        error = "list " + dropped.firstList() + " repeats entries or has more than the tables allow (" +
                std::to_string(dropped.count()) + " entries too many)";
        return false;
    }
    return true;
}

// Keeps the stored value of the key under its backup key before anything overwrites it.
void KeepBackup(const std::string& key, const std::string& problem, const char* outcome)
{
    const std::string backup = CUserDataQueryManager::BackupKey(key);
    // Copy works by key, so the value need not be text or parse; the flush puts the copy down
    // before a later save replaces the original.
    if (PlayerPrefs::Copy(key, backup))
    {
        PlayerPrefs::Save();
        lumar::Log::Error("stored record {} {}; kept it under {} and {}", key, problem, backup, outcome);
    }
    else
    {
        lumar::Log::Error("stored record {} {}; could not keep it under {} ({}); {}", key, problem, backup,
                          PlayerPrefs::LastError(), outcome);
    }
}

// The record stored under the key. A stored value that cannot be read, is no text or does not parse is
// kept under a backup key and logged; the record is then fresh. One that parses but does not read whole
// (fields of the wrong type or out of range, list entries dropped) is kept the same way, and what was
// read is used.
template <class T> T LoadStored(const std::string& key)
{
    using lumar::prefs::ReadStatus;
    const lumar::prefs::PrefRead stored = PlayerPrefs::Lookup(key);
    // Stays empty when nothing is stored, which is how the end of the method tells a first run
    // from a bad value.
    std::string problem;
    if (stored.status == ReadStatus::Failed)
        problem = "cannot be read (" + PlayerPrefs::LastError() + ")";
    else if (stored.status == ReadStatus::Found)
    {
        const std::string* text = std::get_if<std::string>(&*stored.value);
        if (text == nullptr)
            problem = "holds a number where its text belongs";
        else
        {
            // Both collectors must exist before LoadData: they count the fields and list entries
            // it has trouble with, though it is not handed them.
            SaveJson::FieldProblems fields(key);
            SaveJson::DroppedEntries dropped;
            bool parsed = true;
            T record = CUserDataQueryManager::LoadData<T>(*text, &parsed);
            if (parsed && fields.count() == 0 && dropped.count() == 0)
                return record;
            if (parsed)
            {
                // The next save writes the reduced record over the original, so the original is
                // kept first.
                KeepBackup(key,
                           fmt::format("does not read whole ({} fields fell back or were clamped, {} list "
                                       "entries dropped)",
                                       fields.count(), dropped.count()),
                           "goes on with what reads");
                return record;
            }
            problem = "does not parse";
        }
    }
    if (problem.empty())
        return T();
    KeepBackup(key, problem, "started from a fresh record");
    return T();
}
} // namespace

std::string CUserDataQueryManager::GetUserDataKey(MAP_CODE mapCode)
{
    switch (mapCode)
    {
    case MAP_CODE::main:
        return UserDataKey::USERDATA_KEY_MAIN;
    case MAP_CODE::none:
        return SharingDataKey::SHARINGDATA_KEY;
    }
    // Callers treat the empty key as a refusal: SaveToFile writes nothing and an import rejects
    // the row.
    lumar::Log::Error("Cannot find map code!! {}", static_cast<int>(mapCode));
    return {};
}

template <class T> T CUserDataQueryManager::LoadData(std::string_view savedData, bool* parsed)
{
    // Set first, so an empty text counts as parsed and LoadStored makes no backup for it.
    if (parsed)
        *parsed = true;
    T record;
    if (savedData.empty())
        return record;
    if (RecordLog::enabled)
        lumar::Log::Debug("load : {}", savedData);
    std::string why;
    auto json = SaveJson::ParseRecord(savedData, &why);
    if (!json)
    {
        lumar::Log::Warning("saved record: {}", why);
        if (parsed)
            *parsed = false;
        return record;
    }
    T::FromJson(*json, record);
    return record;
}

// The body of LoadData is in this source file, so other files can link only against the types
// instantiated here; a further record type needs its own line.
template UserData CUserDataQueryManager::LoadData<UserData>(std::string_view, bool*);
template SharingData CUserDataQueryManager::LoadData<SharingData>(std::string_view, bool*);

UserData CUserDataQueryManager::GetUserData(MAP_CODE mapCode)
{
    UserData record = LoadStored<UserData>(GetUserDataKey(mapCode));
    // PostLoad runs on a fresh record too, so a first run gets the same repair as a loaded one.
    record.PostLoad();
    return record;
}

SharingData CUserDataQueryManager::GetSharingData()
{
    SharingData record = LoadStored<SharingData>(GetSharingDataKey());
    record.PostLoad();
    return record;
}

// Tries the plain suffix first, then numbers from 2 up to 1000: if userdata_main.corrupt is taken,
// userdata_main.corrupt.2 is looked up next.
std::string CUserDataQueryManager::BackupKey(const std::string& key)
{
    // A backup that cannot be read is taken too; a store that fails every read ends the search.
    constexpr int kMaxBackups = 1000;
    std::string candidate = key + ".corrupt";
    for (int n = 2;
         n <= kMaxBackups && PlayerPrefs::Lookup(candidate).status != lumar::prefs::ReadStatus::Missing; ++n)
        candidate = key + ".corrupt." + std::to_string(n);
    return candidate;
}

std::string CUserDataQueryManager::Encode(std::string_view text)
{
    LzfCodec::Result packed = LzfCodec::Compress(text);
    if (!packed.ok)
    {
        lumar::Log::Error("play data export: {}", packed.error);
        return {};
    }
    return Base64::Encode(packed.bytes);
}

// Undoes Encode in reverse order: Base64, then LZF, then a check that the bytes are UTF-8, since
// unpacked bytes can be anything. The first step that fails sets error and leaves text as it was.
bool CUserDataQueryManager::Decode(std::string_view playdata, std::string& text, std::string& error)
{
    std::optional<std::string> packed = Base64::Decode(playdata);
    if (!packed)
    {
        error = "not Base64";
        return false;
    }
    LzfCodec::Result unpacked = LzfCodec::Decompress(*packed);
    if (!unpacked.ok)
    {
        error = unpacked.error;
        return false;
    }
    if (!IsValidUtf8(unpacked.bytes))
    {
        error = "not UTF-8";
        return false;
    }
    text = std::move(unpacked.bytes);
    return true;
}

std::vector<std::pair<int, std::string>> CUserDataQueryManager::GetCompressedUserData()
{
    std::vector<std::pair<int, std::string>> entries;
    for (MAP_CODE mapCode : kMapCodes)
    {
        const RefMapDefine* row = RefMapDefine::FindByMapCode(mapCode);
        if (row == nullptr)
        {
            lumar::Log::Error("play data export: no map_define row for map {}", EnumName(mapCode));
            continue;
        }
        const std::string text = PlayerPrefs::GetString(GetUserDataKey(mapCode), "");
        entries.emplace_back(row->server_idx, Encode(text));
    }
    return entries;
}

CUserDataQueryManager::ImportResult
CUserDataQueryManager::OverwriteToLocalData(const std::vector<UserPlayData>& compressedUserData)
{
    ImportResult result;
    // Without this return an empty list would go on to the deletions below and remove the local
    // records.
    if (compressedUserData.empty())
    {
        result.ok = true;
        return result;
    }
    struct Incoming
    {
        std::string key, text, serverTime;
    };
    // Filled by a first pass that changes only memory, so a bad row can return with the store as
    // it was.
    std::vector<Incoming> incoming;
    std::vector<lumar::prefs::PrefChange> writes;
    for (size_t i = 0; i < compressedUserData.size(); ++i)
    {
        const UserPlayData& row = compressedUserData[i];
        const RefMapDefine* define = RefMapDefine::FindByIdx(row.tank_id);
        std::string error;
        std::string text;
        // The result of ParsesAsRecord is not needed, because a non-empty error is what marks a
        // bad row from here on.
        if (define == nullptr)
            error = "no map_define row for this tank_id";
        else if (Decode(row.playdata, text, error))
            ParsesAsRecord(define->map_code, text, error);
        const std::string key = define ? GetUserDataKey(define->map_code) : std::string();
        if (error.empty() && key.empty())
            error = "map has no save key";
        if (!error.empty())
        {
            result.error =
                "row " + std::to_string(i) + " (tank_id " + std::to_string(row.tank_id) + "): " + error;
            lumar::Log::Error("play data import refused, local save kept: {}", result.error);
            return result;
        }
        // The time stamp is in Unix milliseconds: 90000 becomes 1970-01-01T00:01:30Z.
        const std::string serverTime =
            lumar::compat::DateTime::FromUnixMilliseconds(row.timestamp).ToSortableText();
        incoming.push_back({key, std::move(text), serverTime});
    }
    // The local records go first: each one the import changes is kept under its backup key.
    struct Replaced
    {
        std::string key, backup, localTime, serverTime;
    };
    std::vector<Replaced> replaced;
    for (MAP_CODE mapCode : kMapCodes)
    {
        const std::string key = GetUserDataKey(mapCode);
        const lumar::prefs::PrefRead local = PlayerPrefs::Lookup(key);
        if (local.status != lumar::prefs::ReadStatus::Found)
            continue;
        const auto row = std::find_if(incoming.begin(), incoming.end(),
                                      [&key](const Incoming& i) { return i.key == key; });
        const std::string* localText = std::get_if<std::string>(&*local.value);
        // The same text needs no backup. A local value that is a number leaves localText null and
        // is backed up.
        if (row != incoming.end() && localText != nullptr && *localText == row->text)
            continue;
        const std::string backup = BackupKey(key);
        // Only queued here, like the deletions and new values below, so that backups and
        // replacements succeed or fail together.
        writes.push_back({backup, *local.value});
        replaced.push_back({key, backup, PlayerPrefs::GetString(SavedTimeKey(key), "an unknown time"),
                            row != incoming.end() ? row->serverTime : std::string()});
    }
    for (MAP_CODE mapCode : kMapCodes)
    {
        // Deletions are queued ahead of the new values, so a record with a row ends up with the
        // row's text and one without a row stays deleted.
        writes.push_back({GetUserDataKey(mapCode), std::nullopt});
        writes.push_back({SavedTimeKey(GetUserDataKey(mapCode)), std::nullopt});
    }
    for (Incoming& row : incoming)
    {
        writes.push_back({SavedTimeKey(row.key), lumar::prefs::PrefValue(row.serverTime)});
        writes.push_back({row.key, lumar::prefs::PrefValue(std::move(row.text))});
    }
    if (!PlayerPrefs::WriteMany(writes))
    {
        result.error = "cannot write the store " + PlayerPrefs::Location() + ": " + PlayerPrefs::LastError();
        lumar::Log::Error("play data import not stored, local save kept: {}", result.error);
        return result;
    }
    PlayerPrefs::Save();
    for (const Replaced& r : replaced)
    {
        // An empty serverTime marks a local record that no row replaces.
        if (r.serverTime.empty())
            lumar::Log::Warning(
                "play data import: removed {} saved {} (the server has none); kept it under {}", r.key,
                r.localTime, r.backup);
        else
            lumar::Log::Warning(
                "play data import: replaced {} saved {} with the server's of {}; kept the local "
                "record under {}",
                r.key, r.localTime, r.serverTime, r.backup);
    }
    result.ok = true;
    return result;
}

} // namespace ExpansionMap
