/*
 * Derives a platform id from a secret and checks a claimed id by hashing the offered proof again.
 * HexText fixes the lowercase form that the byte-for-byte comparison relies on.
 */
#include "game/protocol/IdentityProof.h"

#include <array>

#include <openssl/crypto.h>
#include <openssl/sha.h>

namespace ExpansionMap::Protocol
{
std::string IdentityDigest(std::string_view secret)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return HexText(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

std::string HexText(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (char c : bytes)
    {
        // Where char is signed, 0xf0 would otherwise shift to a negative index.
        const auto b = static_cast<unsigned char>(c);
        text.push_back(kHex[b >> 4]);
        text.push_back(kHex[b & 0x0f]);
    }
    return text;
}

bool ProvesIdentity(std::string_view platform_id, std::string_view proof)
{
    // Even no bytes have a SHA-256 digest, so an empty proof is refused before hashing.
    if (proof.empty())
        return false;
    const std::string expected = IdentityDigest(proof);
    // The digest's length is public: only equal lengths are compared, and in constant time.
    return platform_id.size() == expected.size() &&
           CRYPTO_memcmp(platform_id.data(), expected.data(), expected.size()) == 0;
}

bool IsSendableProof(std::string_view proof)
{
    if (proof.empty() || proof.size() > 256)
        return false;
    // Space, control characters and DEL fail; bytes from 0x80 up fail whether char is signed or
    // not.
    for (char c : proof)
        if (c < 0x21 || c > 0x7e)
            return false;
    return true;
}
} // namespace ExpansionMap::Protocol
