// Writes changing preferences in a loop until killed: big self-checking string "big", then the
// counter "counter" of the same write. Started by the preferences crash test; after its first
// complete round it writes one byte to the file descriptor given as its second argument, so the
// test kills it only once it is really writing.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "engine/prefs/SqlitePrefsBackend.h"
#include "tests/engine/prefs/CrashValue.h"

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <prefs file> <ready fd>\n", argv[0]);
        return 2;
    }
    lumar::prefs::SqlitePrefsBackend store(argv[1]);
    if (!store.isOpen())
        return 1;
    int readyFd = std::atoi(argv[2]);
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
        if (readyFd >= 0)
        {
            const char ready = 1;
            if (write(readyFd, &ready, 1) != 1)
                return 3;
            close(readyFd);
            readyFd = -1;
        }
    }
}
