#pragma once

#include <string>
#include <string_view>

namespace ExpansionMap::Protocol
{
// The header that carries the proof of a platform id: the secret whose digest the id is.
inline constexpr const char* kIdentityProofHeader = "qx_id_proof";

// The platform id of a secret: the SHA-256 of its bytes as 64 lowercase hexadecimal digits. The
// secret stays with its holder and travels only in the proof header; the id may be shown and kept.
std::string IdentityDigest(std::string_view secret);

// True when `proof` is a secret whose digest is `platform_id`; the digests are compared in constant
// time. An empty proof proves nothing.
bool ProvesIdentity(std::string_view platform_id, std::string_view proof);

// True when `proof` can travel as a header value: 1..256 visible ASCII characters.
bool IsSendableProof(std::string_view proof);

// The bytes as lowercase hexadecimal digits, two a byte (digests, random ids).
std::string HexText(std::string_view bytes);
} // namespace ExpansionMap::Protocol
