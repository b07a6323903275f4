/*
 * Encrypts text to Base64 and decrypts it again through OpenSSL's EVP interface. Both directions
 * share Run, which works on raw bytes and takes a flag for the direction; encryption encodes its
 * result afterwards, while decryption decodes and checks the length beforehand. No state is kept
 * between calls, and a failed check is reported by throwing AES256Cipher::Error.
 */
#include "game/protocol/AES256Cipher.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <openssl/evp.h>

#include "engine/core/Settings.h"
#include "game/base/Base64.h"

namespace ExpansionMap::Protocol
{
namespace
{
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;
// The fixed initialisation vector of both directions.
constexpr std::array<unsigned char, kBlockBytes> kIv{};

std::string ToBase64(const std::vector<unsigned char>& bytes)
{
    return Base64::Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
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
    // Counted after the blanks are removed, so text wrapped over several lines is judged by its
    // real characters: eight characters and a line break pass as 8.
    if (chars.size() % 4 != 0)
        throw AES256Cipher::Error("not Base64: length is not a multiple of 4");
    const std::optional<std::string> bytes = Base64::Decode(chars);
    if (!bytes)
        throw AES256Cipher::Error("not Base64: unexpected character");
    return std::vector<unsigned char>(bytes->begin(), bytes->end());
}

// Lets unique_ptr release the OpenSSL context on every way out of Run, including the throws.
struct ContextFree
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::vector<unsigned char> Run(const unsigned char* data, std::size_t size, std::string_view key,
                               bool encrypt)
{
    // OpenSSL gets only a pointer to the key and reads 32 bytes from it, so a shorter key must be
    // stopped here.
    if (key.size() != kKeyBytes)
        throw AES256Cipher::Error("the key must be 32 bytes");
    // EVP lengths are int. Keeping one block in reserve means the padded size still fits.
    if (size > static_cast<std::size_t>(INT32_MAX) - kBlockBytes)
        throw AES256Cipher::Error("the text is too long");
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
    if (!context)
        throw AES256Cipher::Error("no cipher context");
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr,
                          reinterpret_cast<const unsigned char*>(key.data()), kIv.data(),
                          encrypt ? 1 : 0) != 1)
        throw AES256Cipher::Error("cipher set-up failed");
    // Padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes become 16, and 16 become
    // 32.
    std::vector<unsigned char> out(size + kBlockBytes);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data, static_cast<int>(size)) != 1)
        throw AES256Cipher::Error(encrypt ? "encryption failed" : "decryption failed");
    int last = 0;
    // Writes behind the bytes Update produced. When decrypting, this step also checks and removes
    // the padding.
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
    // Even an empty text encrypts to one full block of padding, so empty cipher text cannot be a
    // result of AES_encrypt.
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
