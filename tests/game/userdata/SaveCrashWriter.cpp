// Saves the player's records through the player object, either once (argument "once N": stone level
// N) or in a loop with a rising stone level until killed ("loop FD": one byte on the file descriptor
// FD after the first complete save). Started by the persistence tests.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "game/userdata/CUser.h"
#include "tests/game/userdata/UserDataFixture.h"

int main(int argc, char** argv)
{
    using namespace ExpansionMap;
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s <prefs file> loop <ready fd> | once <level>\n", argv[0]);
        return 2;
    }
    lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::SqlitePrefsBackend>(argv[1]));
    lumar::TestDriver driver;
    auto tables = UserDataTest::LoadTables();
    CUser& user = lumar::GameObject::Create("user")->AddComponent<CUser>();
    user.Initialize(CUser::Account{});
    user.CreateUser(MAP_CODE::main);
    if (std::strcmp(argv[2], "once") == 0 && argc == 4)
    {
        user.userData().stone.level = std::atoi(argv[3]);
        user.SaveToFile();
        return 0;
    }
    int ready = argc == 4 ? std::atoi(argv[3]) : -1;
    for (int level = user.userData().stone.level + 1;; ++level)
    {
        user.userData().stone.level = level;
        user.userData().vitality.UpdateVitality(BigInteger(static_cast<int64_t>(level) * 1000));
        user.userData().unlockManagement.unlockedFishInventory.Add(level);
        user.SaveToFile();
        if (ready >= 0)
        {
            const char byte = 1;
            (void)!write(ready, &byte, 1);
            close(ready);
            ready = -1;
        }
    }
}
