// A platform id is the digest of its holder's secret; only that secret proves it.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "game/protocol/IdentityProof.h"

namespace ExpansionMap::Protocol
{
namespace
{

TEST(IdentityProofTests, TheIdIsTheSha256OfTheSecretInLowercaseHex)
{
    EXPECT_EQ(IdentityDigest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(IdentityDigest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(IdentityProofTests, OnlyTheSecretItselfProvesTheId)
{
    const std::string id = IdentityDigest("abc");
    // The digest comparison is case-sensitive, so the same digits in capitals must be refused. The
    // cast to unsigned char keeps toupper within the range it is defined for.
    std::string upper = id;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case
    {
        const char* what;
        std::string platformId;
        std::string proof;
        bool proves;
    };
    // A matching digest is not enough on its own: the "no proof" row passes the digest of its own
    // proof and is still refused. The id cut to 63 of its 64 digits shows that a matching prefix
    // does not count either.
    const Case cases[] = {
        {"the secret", id, "abc", true},
        {"another secret", id, "abd", false},
        {"no proof", IdentityDigest(""), "", false},
        {"the id as its own proof", id, id, false},
        {"the id in upper case", upper, "abc", false},
        {"the id cut short", id.substr(0, 63), "abc", false},
        {"an id that is no digest", "abc", "abc", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProvesIdentity(c.platformId, c.proof), c.proves) << c.what;
}

} // namespace
} // namespace ExpansionMap::Protocol
