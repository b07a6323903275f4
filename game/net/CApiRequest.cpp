#include "game/net/CApiRequest.h"

#include <array>
#include <random>

#include <openssl/rand.h>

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
    callback = callbackResponse ? std::move(callbackResponse) : OnApiSuccessCallbackByString(&DoNothing);
}

std::string CApiRequest::NewRequestId()
{
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
    {
        // Unique, not secret: a seeded engine will do when OpenSSL has no entropy to give.
        static std::mt19937_64 engine{std::random_device{}()};
        for (unsigned char& b : bytes)
            b = static_cast<unsigned char>(engine());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    id.reserve(bytes.size() * 2);
    for (unsigned char b : bytes)
    {
        id.push_back(kHex[b >> 4]);
        id.push_back(kHex[b & 0x0f]);
    }
    return id;
}

} // namespace ExpansionMap
