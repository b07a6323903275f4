/*
 * Checks the text cipher against known OpenSSL results, on malformed input and with a wrong key,
 * and checks that its key is read from the settings. The known pairs run in both directions, so
 * encryption and decryption are each held to an outside result and not merely to each other.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "game/protocol/AES256Cipher.h"

using ExpansionMap::Protocol::AES256Cipher;

namespace
{
// 32 characters, used as the 32 raw bytes of a 256-bit key; the digits are not read as hex.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";
}

// Cipher texts made once with `openssl enc -aes-256-cbc -K <hex of the key> -iv 0...0 -base64 -A`.
TEST(AES256CipherTests, MatchesOpensslOnKnownTexts)
{
    // The lengths cover the padding. An empty text still fills one block of 16 bytes, or 24 Base64
    // characters. A text of exactly 16 bytes gains a whole padding block, making 32 bytes and 44
    // characters. The UTF-8 case shows that bytes are kept as they are.
    const struct
    {
        std::string plain;
        const char* key;
        const char* cipher;
    } cases[] = {
        {"", kKey, "iqNiQf3o3wVNwyXGxpW4ng=="},
        {"hello", kKey, "pZwJZBLuy3mDACEQT4YTBw=="},
        {"0123456789abcdef", kKey, "+DyaYNwM25ghn3nW1dsWNRhWclz0EUq0zBE9AaMduUs="},
        {"\xec\x95\x88\xeb\x85\x95 Lumar \xe2\x9c\x93", kKey, "WY7lmuVJJdV3UnYkfQq1Cv+2CTsVTbDgQktM23sUSW0="},
        {std::string(100, 'x'), kKey,
         "PfYGYPsoMoEhvLnqbiipJbPsAbHnwGrnUknxw7yOpFncn84Atgs5N9OnlJZmNnEqzaUYbSFVrRFtcNhMEGjv1Z/"
         "Z9tfrcLORAYKsa2h0nRiPV2Jv"
         "x9MXEWqLpC3GHnw4MegXPe7AYePMvlFu7iXG6A=="},
        {"hello", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "w5m0YC4kv72QF/VV9oZV3g=="},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(AES256Cipher::AES_encrypt(c.plain, c.key), c.cipher);
        EXPECT_EQ(AES256Cipher::AES_decrypt(c.cipher, c.key), c.plain);
    }
}

TEST(AES256CipherTests, SameTextAndKeyGiveTheSameOutput)
{
    EXPECT_EQ(AES256Cipher::AES_encrypt("pearls", kKey), AES256Cipher::AES_encrypt("pearls", kKey));
    // Spaces and line breaks inside the Base64 text are skipped, so wrapped text decrypts to the
    // same result.
    EXPECT_EQ(AES256Cipher::AES_decrypt("pZwJ ZBLu\ny3mD ACEQT4YTBw==", kKey), "hello");
}

TEST(AES256CipherTests, BadInputRaisesAnError)
{
    // A valid cipher text, so the case with the short key on decrypt can fail on the key alone.
    const std::string good = AES256Cipher::AES_encrypt("hello", kKey);
    // "aGVsbG8=" is well-formed Base64 but holds 5 bytes, less than one 16-byte block. Empty input
    // fails as well, because even an empty text encrypts to a full block.
    const struct
    {
        const char* what;
        std::string input;
        std::string key;
        bool encrypt;
    } cases[] = {
        {"short key", "hello", "short", true},
        {"long key", "hello", std::string(33, 'k'), true},
        {"short key on decrypt", good, std::string(16, 'k'), false},
        {"not Base64", "@@@@", kKey, false},
        {"padding in the middle", "pZ==ZBLuy3mDACEQT4YTBw==", kKey, false},
        {"length not a multiple of 4", "pZwJZBLuy3mDACEQT4YTBw=", kKey, false},
        {"not whole blocks", "aGVsbG8=", kKey, false},
        {"empty cipher text", "", kKey, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.encrypt)
            EXPECT_THROW(AES256Cipher::AES_encrypt(c.input, c.key), AES256Cipher::Error);
        else
            EXPECT_THROW(AES256Cipher::AES_decrypt(c.input, c.key), AES256Cipher::Error);
    }
}

TEST(AES256CipherTests, AnotherKeyFailsOnThePaddingOrGivesAnotherText)
{
    const std::string cipher = AES256Cipher::AES_encrypt("a secret text", kKey);
    const std::string other = "ffffffffffffffffffffffffffffffff";
    // Both outcomes are allowed: a wrong key mostly breaks the padding, but now and then the last
    // bytes happen to form a valid one and some other text comes back.
    try
    {
        EXPECT_NE(AES256Cipher::AES_decrypt(cipher, other), "a secret text");
    }
    catch (const AES256Cipher::Error& e)
    {
        // The error's message must not contain the key that was tried.
        EXPECT_EQ(std::string(e.what()).find(other), std::string::npos);
    }
}

TEST(AES256CipherTests, TheKeyComesFromTheSettingsWithNoBuiltInValue)
{
    // Settings are shared, so they are emptied first to rule out a key left by another test, and
    // again at the end to leave none behind.
    lumar::Settings::Reset();
    EXPECT_FALSE(AES256Cipher::KeyFromSettings().has_value());
    lumar::Settings::Set(AES256Cipher::kKeySetting, kKey);
    EXPECT_EQ(AES256Cipher::KeyFromSettings(), kKey);
    lumar::Settings::Reset();
}
