#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ExpansionMap
{

// The outcome of a call as the server client reports it to its error callbacks: the code and message
// of the protocol's result record (errorCode, errorMsg), read leniently from raw JSON.
struct CApiResult
{
    static constexpr std::int32_t Success = 0;
    static constexpr std::int32_t TokenExpired = 9002;
    static constexpr std::int32_t NetworkError = 9010;
    static constexpr std::int32_t SystemError = 9011;
    static constexpr std::int32_t KeepOfflinePlay = 9018;

    std::int32_t errorCode = Success;
    std::string errorMsg;
};

// How a text read as a bare result record went.
enum class CApiResultReadStatus
{
    Read,        // a JSON object; missing members keep 0 and ""
    CastFailure, // a JSON object with a member of the wrong type (or errorCode beyond 32 bits)
    NotReadable, // not JSON, or JSON that is not an object
};
struct CApiResultRead
{
    CApiResultReadStatus status = CApiResultReadStatus::NotReadable;
    CApiResult result;
    std::string failure; // the reader's reason, when not Read
};

// Reads `text` as a bare result object {"errorCode": n, "errorMsg": "..."} (an HTTP error body).
CApiResultRead ReadBareResult(std::string_view text);
// The result inside a reply envelope {"result": {...}, ...}; nullopt when `text` is not a JSON
// object with an object "result" that reads as a result record.
std::optional<CApiResult> ReadEnvelopeResult(std::string_view text);

} // namespace ExpansionMap
