// The machine's own social identity: one kept id per user, never replaced.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>

#include "game/services/LocalIdentityProvider.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{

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
    LocalIdentityProvider first(file);
    bool initialised = false;
    first.Init([&] { initialised = true; }, {});
    EXPECT_TRUE(initialised && first.IsInitialized());
    EXPECT_FALSE(first.IsLoggedIn());
    const auto answer = LogIn(first);
    ASSERT_TRUE(answer && answer->error.empty());
    EXPECT_FALSE(answer->cancelled);
    const std::string id = first.CurrentUserId();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_NE(answer->rawResult.find("\"token\":\"" + id + "\""), std::string::npos) << answer->rawResult;

    struct stat info
    {
    };
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    first.LogOut();
    EXPECT_EQ(first.CurrentUserId(), "");
    LocalIdentityProvider second(file);
    LogIn(second);
    EXPECT_EQ(second.CurrentUserId(), id);

    LocalIdentityProvider elsewhere(dir.path() / "other" / "local-identity");
    LogIn(elsewhere);
    EXPECT_NE(elsewhere.CurrentUserId(), id) << "another user gets another id";
}

TEST(LocalIdentityProviderTests, AFileThatIsNoIdentityIsAnErrorAndStaysAsItIs)
{
    lumar::testing::TempDir dir;
    const auto file = dir.path() / "local-identity";
    for (const char* content : {"", "not-an-id\n", "0123456789ABCDEF0123456789ABCDEF\n"})
    {
        std::ofstream(file, std::ios::trunc) << content;
        LocalIdentityProvider provider(file);
        const auto answer = LogIn(provider);
        ASSERT_TRUE(answer);
        EXPECT_NE(answer->error.find("is not an identity file"), std::string::npos) << content;
        EXPECT_FALSE(provider.IsLoggedIn());
        std::ifstream in(file);
        std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, content);
    }
}

} // namespace
} // namespace ExpansionMap
