// The address opener: which addresses it hands on, and that each reaches the opener as one argument.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "tests/support/TempDir.h"

namespace lumar::platform
{
namespace
{

// Polls 200 times at 10 ms, about two seconds, since the opener is a process of its own and may
// write after Open has returned. If the file never appears the result is empty, so the caller's
// comparison fails and the test does not hang.
std::string ReadWhenWritten(const std::filesystem::path& file)
{
    for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(UrlOpenerTests, OnlyWebAndMailAddressesAreOpenable)
{
    struct Case
    {
        const char* url;
        bool openable;
    };
    // The scheme matches in either case but needs something after it, a leading dash could be read
    // as an option, and a blank or line break rules an address out.
    const Case cases[] = {
        {"https://example.org/policy/TermsofService.html", true},
        {"HTTP://example.org", true},
        {"mailto:help@example.org?subject=Lumar", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"-https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlOpener::IsOpenable(c.url), c.openable) << c.url;
}

TEST(UrlOpenerTests, TheAddressReachesTheOpenerAsOneArgumentWithoutAShell)
{
    testing::TempDir dir;
    const std::filesystem::path out = dir.path() / "args";
    const std::filesystem::path opener = dir.path() / "opener.sh";
    {
        // The inner scope closes the script before it is run; Linux refuses to execute a file
        // still open for writing.
        std::ofstream script(opener);
        // printf repeats its format for each argument, so the output is the argument count, then
        // the arguments, each ended by a bar. The rename makes the file appear only when complete.
        script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" << out.string() << ".tmp\"\nmv \""
               << out.string() << ".tmp\" \"" << out.string() << "\"\n";
    }
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    Settings::Set("desktop.url_opener", opener.string());
    // Shell syntax in the address stays text.
    const std::string url = "https://example.org/?q=$(touch${IFS}pwned)&x=`id`;echo";
    ASSERT_TRUE(UrlOpener::Open(url));
    EXPECT_EQ(ReadWhenWritten(out), "1|" + url + "|");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));

    EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
    Settings::Set("desktop.url_opener", (dir.path() / "missing-opener").string());
    EXPECT_FALSE(UrlOpener::Open("https://example.org")) << "an opener that cannot start is a failure";
    // Settings outlive the test, while the folder holding the opener does not.
    Settings::Reset();
}

} // namespace
} // namespace lumar::platform
