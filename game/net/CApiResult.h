#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/protocol/Envelope.h"

namespace ExpansionMap
{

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
    Protocol::Result result;
    std::string failure; // the reader's reason, when not Read
};

// Reads `text` as a bare result object {"errorCode": n, "errorMsg": "..."} (an HTTP error body).
CApiResultRead ReadBareResult(std::string_view text);
// The result inside a reply envelope {"result": {...}, ...}; nullopt when `text` is not a JSON
// object with an object "result" that reads as a result record.
std::optional<Protocol::Result> ReadEnvelopeResult(std::string_view text);

} // namespace ExpansionMap
