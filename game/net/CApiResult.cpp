/*
 * Reads a result record out of reply text, either as the whole text or as the "result" member of
 * an envelope, and reports bad text through the return value.
 */
#include "game/net/CApiResult.h"

#include "game/protocol/ProtocolJson.h"

namespace ExpansionMap
{

CApiResultRead ReadBareResult(std::string_view text)
{
    CApiResultRead outcome;
    Protocol::Parsed<Protocol::Result> parsed = Protocol::Parse<Protocol::Result>(text);
    if (parsed.ok())
    {
        outcome.status = CApiResultReadStatus::Read;
        outcome.result = std::move(*parsed.value);
        return outcome;
    }
    // Faults other than WrongType, such as broken JSON, end as NotReadable; either way
    // outcome.result keeps its defaults.
    outcome.status = parsed.error.fault == Protocol::ParseFault::WrongType
                         ? CApiResultReadStatus::CastFailure
                         : CApiResultReadStatus::NotReadable;
    outcome.failure = parsed.error.Describe();
    return outcome;
}

std::optional<Protocol::Result> ReadEnvelopeResult(std::string_view text)
{
    // With the last argument false, nlohmann's parser returns a discarded value for bad JSON
    // instead of throwing.
    const Protocol::Json parsed = Protocol::Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return std::nullopt;
    const auto result = parsed.find("result");
    if (result == parsed.end() || !result->is_object())
        return std::nullopt;
    Protocol::Parsed<Protocol::Result> read = Protocol::FromJson<Protocol::Result>(*result);
    if (!read.ok())
        return std::nullopt;
    return std::move(*read.value);
}

} // namespace ExpansionMap
