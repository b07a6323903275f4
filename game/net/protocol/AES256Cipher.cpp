/*
 * Encrypts text with AES-256 in CBC mode and carries the result as Base64, or undoes both steps.
 * Encryption goes through Run and then ToBase64; decryption goes through FromBase64, a whole-block
 * check and Run with the direction flipped. Both directions need the same key, which the caller
 * passes in. The checks along the way throw AES256Cipher::Error, so a failed call returns no
 * partial text.
 */
#include "game/net/protocol/AES256Cipher.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <openssl/evp.h>

#include "engine/core/Settings.h"

namespace ExpansionMap::Protocol
{
namespace
{
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;
// The fixed initialisation vector of both directions.
constexpr std::array<unsigned char, kBlockBytes> kIv{};

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs up to three bytes into a 24-bit group, first byte highest, and cuts it into four 6-bit
// indexes. The single byte 65 gives the group 0x410000 and the indexes 16 and 16, so the result is
// "QQ==".
std::string ToBase64(const std::vector<unsigned char>& bytes)
{
    std::string out;
    // Each started group of three takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3)
    {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
        if (n > 1)
            group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (n > 2)
            group |= bytes[i + 2];
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += n > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

int SextetOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Standard Base64 with "=" padding; blanks and line breaks are skipped.
std::vector<unsigned char> FromBase64(std::string_view text)
{
    std::string chars;
    chars.reserve(text.size());
    for (char c : text)
    {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            chars += c;
    }
    if (chars.size() % 4 != 0)
        throw AES256Cipher::Error("not Base64: length is not a multiple of 4");
    std::vector<unsigned char> out;
    out.reserve(chars.size() / 4 * 3);
    for (std::size_t i = 0; i < chars.size(); i += 4)
    {
        // Padding counts only in the last two places of the last group; an "=" anywhere else
        // reaches SextetOf, gets -1 and throws.
        const bool last = i + 4 == chars.size();
        int padding = 0;
        uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k)
        {
            const char c = chars[i + k];
            if (c == '=' && last && k >= 2)
            {
                ++padding;
                group <<= 6;
                continue;
            }
            const int v = SextetOf(c);
            // The padding test refuses a digit after "=", as in "QQ=A".
            if (v < 0 || padding > 0)
                throw AES256Cipher::Error("not Base64: unexpected character");
            group = (group << 6) | static_cast<uint32_t>(v);
        }
        // Padding shifted the group too, so the bytes sit where ToBase64 put them: "QQ==" is
        // 0x410000 with padding 2, and only 65 is pushed.
        out.push_back(static_cast<unsigned char>(group >> 16));
        if (padding < 2)
            out.push_back(static_cast<unsigned char>(group >> 8));
        if (padding < 1)
            out.push_back(static_cast<unsigned char>(group));
    }
    return out;
}

struct ContextFree
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::vector<unsigned char> Run(const unsigned char* data, std::size_t size, std::string_view key, bool encrypt)
{
    if (key.size() != kKeyBytes)
        throw AES256Cipher::Error("the key must be 32 bytes");
    // OpenSSL counts in int, and the output can be one block longer than the input; this bound
    // keeps written + last in range as well.
    if (size > static_cast<std::size_t>(INT32_MAX) - kBlockBytes)
        throw AES256Cipher::Error("the text is too long");
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
    if (!context)
        throw AES256Cipher::Error("no cipher context");
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                          kIv.data(), encrypt ? 1 : 0) != 1)
        throw AES256Cipher::Error("cipher set-up failed");
    // Encryption pads by 1 to 16 bytes, so 16 bytes of text become 32 and an empty text becomes
    // 16.
    std::vector<unsigned char> out(size + kBlockBytes);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data, static_cast<int>(size)) != 1)
        throw AES256Cipher::Error(encrypt ? "encryption failed" : "decryption failed");
    int last = 0;
    // When decrypting, this step checks and strips the padding, so a wrong key usually shows up
    // here.
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1)
        throw AES256Cipher::Error(encrypt ? "encryption failed" : "bad padding after decryption");
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}
} // namespace

std::string AES256Cipher::AES_encrypt(std::string_view Input, std::string_view key)
{
    return ToBase64(Run(reinterpret_cast<const unsigned char*>(Input.data()), Input.size(), key, true));
}

std::string AES256Cipher::AES_decrypt(std::string_view Input, std::string_view key)
{
    const std::vector<unsigned char> cipher = FromBase64(Input);
    // Padding turns even an empty text into one block, so AES_encrypt never yields an empty cipher
    // text.
    if (cipher.empty() || cipher.size() % kBlockBytes != 0)
        throw Error("the cipher text is not whole blocks");
    const std::vector<unsigned char> plain = Run(cipher.data(), cipher.size(), key, false);
    return std::string(plain.begin(), plain.end());
}

std::optional<std::string> AES256Cipher::KeyFromSettings()
{
    return lumar::Settings::Get(kKeySetting);
}

} // namespace ExpansionMap::Protocol
