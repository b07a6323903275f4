#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/tables/MapCode.h"
#include "game/userdata/SharingData.h"
#include "game/userdata/UserData.h"
#include "game/userdata/UserPlayData.h"

namespace ExpansionMap
{

struct UserDataKey
{
    static constexpr const char* USERDATA_KEY_MAIN = "userdata_main";
};

struct SharingDataKey
{
    static constexpr const char* SHARINGDATA_KEY = "sharingdata";
};

// Loading, keys, server export and import of the saved records in the preferences store.
class CUserDataQueryManager
{
public:
    CUserDataQueryManager() = delete;

    // "userdata_main" for main, "sharingdata" for none; any other value logs
    // "Cannot find map code!! {0}" and gives the empty text.
    static std::string GetUserDataKey(MAP_CODE mapCode);
    static std::string GetSharingDataKey() { return SharingDataKey::SHARINGDATA_KEY; }

    // The stored record (fresh when absent), repaired by its PostLoad. A stored value that cannot be
    // read, is no text, or does not parse (nested deeper than SaveJson::kMaxRecordDepth included) is
    // kept under a backup key (see BackupKey), logged, and a fresh record is returned.
    static UserData GetUserData(MAP_CODE mapCode);
    static SharingData GetSharingData();

    // Empty text: a fresh record. Otherwise the text read into a new record; false in `parsed` when
    // the text is no JSON object (the record is then fresh).
    template <class T> static T LoadData(std::string_view savedData, bool* parsed = nullptr);

    // The stored texts of every map code (main, then none) as UTF-8, raw LZF and Base64, each under
    // the server_idx of its map-define row, in that order. A map code without a row is logged and left out.
    static std::vector<std::pair<int, std::string>> GetCompressedUserData();

    struct ImportResult
    {
        bool ok = false;
        std::string error; // the first row that failed and why
    };
    // Replaces the stored records with the server's rows. Every row is decoded and checked first
    // (Base64, LZF, UTF-8, the text parses as the record of its map with no repeated keyed entries and
    // no list longer than the tables allow, a tank_id with a map-define row); any failure leaves the
    // store untouched and is logged. An empty list changes nothing. Otherwise, in one transaction, each
    // stored record that the rows replace or drop with another text is kept under its backup key, both
    // keys are deleted and each row's text is stored under its map's key with the row's time stamp as
    // its saved time, then the store is flushed; a list without the shared row leaves no shared
    // record. Each replaced record is logged with its saved time and the server's.
    static ImportResult OverwriteToLocalData(const std::vector<UserPlayData>& compressedUserData);

    // The first unused backup key of a key: "{key}.corrupt", then "{key}.corrupt.2", ...
    static std::string BackupKey(const std::string& key);
    // The key of a record's saved time ("yyyy-MM-ddTHH:mm:ssZ"), written with the record.
    static std::string SavedTimeKey(const std::string& key) { return key + ".saved"; }

    // One stored text to the server form and back.
    static std::string Encode(std::string_view text);
    static bool Decode(std::string_view playdata, std::string& text, std::string& error);
};

} // namespace ExpansionMap
