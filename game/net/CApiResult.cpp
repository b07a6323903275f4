#include "game/net/CApiResult.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace ExpansionMap
{

namespace
{
using Json = nlohmann::json;

// Fills `out` from a JSON object; false with `failure` set when a member has the wrong type.
bool ReadMembers(const Json& object, CApiResult& out, std::string& failure)
{
    if (auto code = object.find("errorCode"); code != object.end())
    {
        const bool integral = code->is_number_integer() || code->is_number_unsigned();
        if (!integral)
        {
            failure = "errorCode is not an integer";
            return false;
        }
        if (code->is_number_unsigned() ? code->get<std::uint64_t>() >
                                             static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                                       : (code->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                                          code->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()))
        {
            failure = "errorCode is beyond 32 bits";
            return false;
        }
        out.errorCode = static_cast<std::int32_t>(code->get<std::int64_t>());
    }
    if (auto message = object.find("errorMsg"); message != object.end())
    {
        if (message->is_string())
            out.errorMsg = message->get<std::string>();
        else if (!message->is_null())
        {
            failure = "errorMsg is not a string";
            return false;
        }
    }
    return true;
}
} // namespace

CApiResultRead ReadBareResult(std::string_view text)
{
    CApiResultRead outcome;
    const Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded())
    {
        outcome.failure = "not JSON";
        return outcome;
    }
    if (!parsed.is_object())
    {
        outcome.failure = "not a JSON object";
        return outcome;
    }
    if (!ReadMembers(parsed, outcome.result, outcome.failure))
    {
        outcome.status = CApiResultReadStatus::CastFailure;
        outcome.result = CApiResult{};
        return outcome;
    }
    outcome.status = CApiResultReadStatus::Read;
    return outcome;
}

std::optional<CApiResult> ReadEnvelopeResult(std::string_view text)
{
    const Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return std::nullopt;
    const auto result = parsed.find("result");
    if (result == parsed.end() || !result->is_object())
        return std::nullopt;
    CApiResult out;
    std::string failure;
    if (!ReadMembers(*result, out, failure))
        return std::nullopt;
    return out;
}

} // namespace ExpansionMap
