#include "game/net/ApiLogText.h"

#include <array>
#include <cctype>

#include <nlohmann/json.hpp>

namespace ExpansionMap
{

namespace
{
// A store receipt's payload carries the purchase token and the signature inside it.
constexpr std::array<std::string_view, 9> kSecretNames{"token",  "receipt",     "purchaseToken",
                                                       "secret", "platform_id", "socialAccounts",
                                                       "dbid",   "payload",     "signature"};
constexpr const char* kMask = "***";

bool IsSecretName(std::string_view name)
{
    for (std::string_view secret : kSecretNames)
        if (name == secret)
            return true;
    return false;
}

// `parent` is the key the value sits under: the account record of a login answer ("user") carries
// the login id (the request's "dbid") as its "id".
void MaskJson(nlohmann::ordered_json& value, std::string_view parent = {})
{
    if (value.is_object())
    {
        for (auto it = value.begin(); it != value.end(); ++it)
        {
            if (IsSecretName(it.key()) || (parent == "user" && it.key() == "id"))
                it.value() = kMask;
            else
                MaskJson(it.value(), it.key());
        }
    }
    else if (value.is_array())
    {
        for (auto& item : value)
            MaskJson(item);
    }
}

std::size_t SkipSpace(std::string_view text, std::size_t at)
{
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

// End of the value that starts at `at`: a string with its escapes, or a run up to , } ] or a line end.
std::size_t ValueEnd(std::string_view text, std::size_t at)
{
    if (at < text.size() && text[at] == '"')
    {
        std::size_t i = at + 1;
        while (i < text.size() && text[i] != '"')
            i += (text[i] == '\\') ? 2 : 1;
        return i < text.size() ? i + 1 : text.size();
    }
    std::size_t i = at;
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && text[i] != '\n' &&
           text[i] != '\r')
        ++i;
    return i;
}

// Masks `"name" : value` for the secret names in text that is not well-formed JSON.
std::string MaskText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        bool masked = false;
        if (text[i] == '"')
        {
            for (std::string_view name : kSecretNames)
            {
                const std::size_t nameEnd = i + 1 + name.size();
                if (text.compare(i + 1, name.size(), name) != 0 || nameEnd >= text.size() ||
                    text[nameEnd] != '"')
                    continue;
                const std::size_t colon = SkipSpace(text, nameEnd + 1);
                if (colon >= text.size() || text[colon] != ':')
                    continue;
                const std::size_t valueStart = SkipSpace(text, colon + 1);
                out.append(text.substr(i, valueStart - i));
                out += '"';
                out += kMask;
                out += '"';
                i = ValueEnd(text, valueStart);
                masked = true;
                break;
            }
        }
        if (!masked)
            out += text[i++];
    }
    return out;
}
} // namespace

std::string ApiLogText(std::string_view body)
{
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(body, nullptr, false);
    if (parsed.is_discarded())
        return MaskText(body);
    MaskJson(parsed);
    return parsed.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace ExpansionMap
