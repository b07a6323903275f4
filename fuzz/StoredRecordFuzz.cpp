// A stored record read back as the game reads it at start-up: the map record and the shared record
// from the preferences store, each repaired by its PostLoad. Input: the stored text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "game/userdata/CUser.h"
#include "game/userdata/CUserDataQueryManager.h"

namespace
{
using ExpansionMap::CUser;
using ExpansionMap::CUserDataQueryManager;
using lumar::prefs::PlayerPrefs;

// Loads the text stored under key; a text that does not parse is kept under the backup key.
// Whatever loads is saved, and the saved text loads back and saves to the same text.
template <class Load> void CheckRecord(const std::string& key, const std::string& text, Load load)
{
    lumar::fuzz::FreshPrefs();
    PlayerPrefs::SetString(key, text);
    const std::string saved = CUser::Serialize(load());
    if (PlayerPrefs::HasKey(key + ".corrupt"))
    {
        FUZZ_CHECK(PlayerPrefs::GetString(key + ".corrupt") == text);
        return;
    }
    PlayerPrefs::SetString(key, saved);
    FUZZ_CHECK(CUser::Serialize(load()) == saved);
    FUZZ_CHECK(!PlayerPrefs::HasKey(key + ".corrupt"));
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
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckRecord(ExpansionMap::UserDataKey::USERDATA_KEY_MAIN, text,
                [] { return CUserDataQueryManager::GetUserData(ExpansionMap::MAP_CODE::main); });
    CheckRecord(ExpansionMap::SharingDataKey::SHARINGDATA_KEY, text,
                [] { return CUserDataQueryManager::GetSharingData(); });
    return 0;
}
