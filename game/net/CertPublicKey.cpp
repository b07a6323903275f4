/*
 * Computes the pin text of a certificate in steps: PEM to X509, its public key to DER, then
 * SHA-256 and Base64. The unique_ptr deleters free the OpenSSL objects on every return.
 */
#include "game/net/CertPublicKey.h"

#include <memory>
#include <vector>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/x509.h>

namespace ExpansionMap
{

std::optional<std::string> CertPublicKey::FromPem(std::string_view pem)
{
    if (pem.empty())
        return std::nullopt;
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                  &BIO_free);
    if (!bio)
        return std::nullopt;
    std::unique_ptr<X509, decltype(&X509_free)> cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr),
                                                     &X509_free);
    if (!cert)
        return std::nullopt;
    // With a null output pointer this only measures the DER, which sizes the buffer for the second
    // call.
    const int length = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(cert.get()), nullptr);
    if (length <= 0)
        return std::nullopt;
    std::vector<unsigned char> der(static_cast<std::size_t>(length));
    // i2d_X509_PUBKEY moves the pointer it is given past the written bytes, so a separate one is
    // passed and der.data() still marks the start.
    unsigned char* out = der.data();
    i2d_X509_PUBKEY(X509_get_X509_PUBKEY(cert.get()), &out);

    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(der.data(), der.size(), digest);
    // 32 digest bytes make 4 * 11 = 44 characters, plus one for the terminating NUL that
    // EVP_EncodeBlock writes but leaves out of its count.
    unsigned char base64[4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1];
    const int written = EVP_EncodeBlock(base64, digest, SHA256_DIGEST_LENGTH);
    return "sha256//" + std::string(reinterpret_cast<const char*>(base64), static_cast<std::size_t>(written));
}

} // namespace ExpansionMap
