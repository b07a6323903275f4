#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ExpansionMap
{

// The public-key text of an X.509 certificate, in the form libcurl pins against
// (CURLOPT_PINNEDPUBLICKEY): "sha256//" + Base64 of the SHA-256 of the DER SubjectPublicKeyInfo.
// The development server's connection is accepted only when its certificate gives the same text.
class CertPublicKey
{
public:
    // The key text of the first certificate in `pem`; nullopt when it holds no readable certificate.
    static std::optional<std::string> FromPem(std::string_view pem);
};

} // namespace ExpansionMap
