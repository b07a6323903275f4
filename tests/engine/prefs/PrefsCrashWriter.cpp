// Writes changing preferences in a loop until killed: big self-checking string "big", then the
// counter "counter" of the same write. Started by the preferences crash test.
#include <cstdio>

#include "engine/prefs/SqlitePrefsBackend.h"
#include "tests/engine/prefs/CrashValue.h"

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <prefs file>\n", argv[0]);
        return 2;
    }
    lumar::prefs::SqlitePrefsBackend store(argv[1]);
    if (!store.isOpen())
        return 1;
    long n = 0;
    if (auto stored = store.Read("counter"))
        n = std::get<int>(*stored);
    for (;;)
    {
        ++n;
        store.Write("big", lumar::testing::CrashValue(n));
        store.Write("counter", static_cast<int>(n));
        store.Write("half", static_cast<float>(n) * 0.5f);
        if (n % 3 == 0)
            store.Delete("temp");
        else
            store.Write("temp", std::string("temp"));
    }
}
