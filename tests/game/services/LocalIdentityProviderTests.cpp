// The machine's own social identity: one kept id per user, never replaced.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "game/protocol/IdentityProof.h"
#include "game/services/LocalIdentityProvider.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{

// Reads the whole file through stream iterators, trailing newline included, so a comparison such
// as `former + "\n"` checks every byte. A file that cannot be opened gives an empty string, not an
// exception.
std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Keeps only the permission bits, so the file type in st_mode does not disturb a comparison with
// 0600. A failed stat gives 0, which makes such a comparison fail.
unsigned Mode(const std::filesystem::path& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// The callback writes to a local through a reference, so this helper relies on the provider
// answering before LogInWithReadPermissions returns. No callback and a callback with a null result
// both come back as nullopt.
std::optional<SocialLoginResult> LogIn(LocalIdentityProvider& provider)
{
    std::optional<SocialLoginResult> got;
    provider.LogInWithReadPermissions({"public_profile"}, [&](const SocialLoginResult* r)
                                      { got = r ? std::optional<SocialLoginResult>(*r) : std::nullopt; });
    return got;
}

TEST(LocalIdentityProviderTests, TheFirstLoginMakesAPrivateIdThatLaterProvidersKeep)
{
    lumar::testing::TempDir dir;
    const auto file = dir.path() / "data" / "lumar" / "local-identity";
    // The empty second path stands for no former place, so this test sees only what the provider
    // does with its own file.
    LocalIdentityProvider first(file, {});
    bool initialised = false;
    first.Init([&] { initialised = true; }, {});
    EXPECT_TRUE(initialised && first.IsInitialized());
    EXPECT_FALSE(first.IsLoggedIn());
    const auto answer = LogIn(first);
    ASSERT_TRUE(answer && answer->error.empty());
    EXPECT_FALSE(answer->cancelled);
    const std::string id = first.CurrentUserId();
    const std::string secret = first.CurrentUserProof();
    ASSERT_EQ(secret.size(), 32u);
    // The public id is derived from the secret by digest, so the file needs to hold the secret
    // alone.
    EXPECT_EQ(id, Protocol::IdentityDigest(secret));
    std::string kept;
    // Extraction stops at white space, so a newline at the end of the file does not become part of
    // the compared text.
    std::ifstream(file) >> kept;
    EXPECT_EQ(kept, secret);
    EXPECT_NE(answer->rawResult.find("\"user_id\":\"" + id + "\""), std::string::npos) << answer->rawResult;
    EXPECT_EQ(answer->rawResult.find(secret), std::string::npos) << "the answer never carries the secret";

    struct stat info
    {
    };
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // Only the owner may read the secret or enter its folder. The folder is checked as well
    // because the provider had to create it below the temporary directory.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // Logging out clears the id and the proof held in memory but leaves the file, which is how the
    // second provider arrives at the same id.
    first.LogOut();
    EXPECT_EQ(first.CurrentUserId(), "");
    EXPECT_EQ(first.CurrentUserProof(), "");
    LocalIdentityProvider second(file, {});
    LogIn(second);
    EXPECT_EQ(second.CurrentUserId(), id);

    LocalIdentityProvider elsewhere(dir.path() / "other" / "local-identity", {});
    LogIn(elsewhere);
    EXPECT_NE(elsewhere.CurrentUserId(), id) << "another user gets another id";
}

TEST(LocalIdentityProviderTests, AFileThatIsNoIdentityIsAnErrorAndStaysAsItIs)
{
    lumar::testing::TempDir dir;
    const auto file = dir.path() / "local-identity";
    // The last text has the right length, 32 hex digits, but in upper case, so it shows that only
    // the lower-case form is taken as an identity.
    for (const char* content : {"", "not-an-id\n", "0123456789ABCDEF0123456789ABCDEF\n"})
    {
        // The unnamed stream closes at the end of the statement, so the content is on disk before
        // the provider opens the file.
        std::ofstream(file, std::ios::trunc) << content;
        LocalIdentityProvider provider(file, {});
        const auto answer = LogIn(provider);
        ASSERT_TRUE(answer);
        EXPECT_NE(answer->error.find("is not an identity file"), std::string::npos) << content;
        EXPECT_FALSE(provider.IsLoggedIn());
        // The file is read again after the failed login, because a provider that wrote a fresh id
        // here would replace an identity its user might still repair.
        std::ifstream in(file);
        std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, content);
    }
}

TEST(LocalIdentityProviderTests, TheFileLivesInTheSaveFolder)
{
    lumar::testing::TempDir dir;
    // With no path set on the application, the two environment variables decide the folder.
    lumar::Application::SetPersistentDataPath({});
    {
        lumar::testing::ScopedEnv data("LUMAR_DATA_DIR", (dir.path() / "save").string());
        lumar::testing::ScopedEnv xdg("XDG_DATA_HOME", (dir.path() / "xdg").string());
        EXPECT_EQ(LocalIdentityProvider::DefaultFile(), dir.path() / "save" / "local-identity");
        EXPECT_EQ(LocalIdentityProvider::LegacyFile(), dir.path() / "xdg" / "lumar" / "local-identity");
    }
    {
        // Without LUMAR_DATA_DIR the default falls back to the XDG folder, so the default and the
        // legacy path are one and the same file.
        lumar::testing::ScopedEnv data("LUMAR_DATA_DIR", std::nullopt);
        lumar::testing::ScopedEnv xdg("XDG_DATA_HOME", (dir.path() / "xdg").string());
        EXPECT_EQ(LocalIdentityProvider::DefaultFile(), LocalIdentityProvider::LegacyFile());
    }
}

TEST(LocalIdentityProviderTests, AFileAtTheFormerPlaceIsMovedOnceAndNeverLost)
{
    const std::string former = "0123456789abcdef0123456789abcdef";
    const std::string other = "fedcba9876543210fedcba9876543210";
    struct Case
    {
        const char* what;
        bool keptHere;           // a file is already at the new place
        bool newPlaceUnwritable; // the new folder cannot be made
        std::string secret;      // the secret used
        bool formerStays;        // the file at the former place is still there
    };
    // A file at the new place wins and the former one is left untouched. If the move fails, the
    // former secret is still used, so the player keeps the same id.
    const Case cases[] = {
        {"moved", false, false, former, false},
        {"the new place's own file holds", true, false, other, true},
        {"used where it is when it cannot move", false, true, former, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        lumar::testing::TempDir dir;
        const auto legacy = dir.path() / "xdg" / "lumar" / "local-identity";
        const auto file = dir.path() / "save" / "local-identity";
        std::filesystem::create_directories(legacy.parent_path());
        std::ofstream(legacy) << former << "\n";
        if (c.keptHere)
        {
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << other << "\n";
        }
        // A plain file named "save" stops the folder of that name from being made, and does so
        // even for a user whom permissions would not hold back.
        if (c.newPlaceUnwritable)
            std::ofstream(dir.path() / "save") << "a file where the folder would be";

        LocalIdentityProvider provider(file, legacy);
        const auto answer = LogIn(provider);
        ASSERT_TRUE(answer && answer->error.empty()) << (answer ? answer->error : "no answer");
        EXPECT_EQ(provider.CurrentUserProof(), c.secret);
        EXPECT_EQ(provider.CurrentUserId(), Protocol::IdentityDigest(c.secret));
        EXPECT_EQ(std::filesystem::exists(legacy), c.formerStays);
        if (c.formerStays)
        {
            EXPECT_EQ(Read(legacy), former + "\n");
        }
        if (!c.newPlaceUnwritable)
        {
            EXPECT_EQ(Read(file), c.secret + "\n");
            // The mode is checked only where the provider put the file there itself. In the
            // keptHere case the test wrote it, with whatever mode the umask allowed.
            if (!c.keptHere)
            {
                EXPECT_EQ(Mode(file), 0600u);
            }
        }

        // The next start reads the same secret again.
        LocalIdentityProvider again(file, legacy);
        // In the "moved" case the legacy file is gone by now, so this login has to find the secret
        // at the new place.
        LogIn(again);
        EXPECT_EQ(again.CurrentUserProof(), c.secret);
    }
}

} // namespace
} // namespace ExpansionMap
