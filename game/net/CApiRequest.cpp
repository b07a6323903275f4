/*
 * Builds the queued request object and its ids; the constructor and SetCallback keep the success
 * callback callable.
 */
#include "game/net/CApiRequest.h"

#include <array>
#include <random>

#include <openssl/rand.h>

#include "game/protocol/IdentityProof.h"

namespace ExpansionMap
{

namespace
{
void DoNothing(const std::string&) {}
} // namespace

CApiRequest::CApiRequest(std::string uri_, REQUEST_OWNER owner, REQUEST_TYPE type)
    : uri(std::move(uri_)), callback(&DoNothing), request_owner(owner), request_type(type)
{
}

void CApiRequest::SetCallback(OnApiSuccessCallbackByString callbackResponse)
{
    // Calling an empty std::function throws std::bad_function_call, so an empty one is swapped for
    // DoNothing.
    callback = callbackResponse ? std::move(callbackResponse) : OnApiSuccessCallbackByString(&DoNothing);
}

std::string CApiRequest::NewRequestId()
{
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
    {
        // Unique, not secret: a seeded engine will do when OpenSSL has no entropy to give.
        static std::mt19937_64 engine{std::random_device{}()};
        // The engine is seeded once and runs on across calls; each byte keeps the low 8 bits of
        // one 64-bit draw.
        for (unsigned char& b : bytes)
            b = static_cast<unsigned char>(engine());
    }
    return Protocol::HexText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace ExpansionMap
