/*
 * Splits a multipart/form-data body into name and value pairs. FormBoundary takes the boundary out
 * of the content type, and ParseFormData walks the body from delimiter to delimiter, asking
 * SectionName for each section's field name. Failures travel as empty values: no usable boundary
 * or no field name is an empty string, which ParseFormData turns into nullopt for the whole body,
 * never a partial list.
 */
#include "server/api/FormData.h"

#include <algorithm>
#include <cctype>

namespace lumar::server
{
namespace
{
// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF.
std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return out;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The value of `key` among the "; key=value" parameters of a header value; nullopt when absent.
// Quoted values may hold ';' but no quote.
std::optional<std::string> Parameter(std::string_view value, std::string_view key)
{
    // Starts at the first ';', so the leading type, such as form-data, is skipped.
    std::size_t at = value.find(';');
    while (at != std::string_view::npos)
    {
        std::string_view rest = Trim(value.substr(at + 1));
        const std::size_t eq = rest.find('=');
        if (eq == std::string_view::npos)
            return std::nullopt;
        const std::string name = Lower(Trim(rest.substr(0, eq)));
        rest = Trim(rest.substr(eq + 1));
        std::string found;
        if (!rest.empty() && rest.front() == '"')
        {
            const std::size_t close = rest.find('"', 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            found = std::string(rest.substr(1, close - 1));
            rest = rest.substr(close + 1);
        }
        else
        {
            const std::size_t end = rest.find(';');
            found = std::string(Trim(rest.substr(0, end)));
            // The ';' stays at the front of rest, so the search at the end of the loop finds the
            // next parameter at once.
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
        }
        // Only the parameter's name was lowered, so key must be given in lower case, while the
        // returned value keeps its case.
        if (name == key)
            return found;
        // After a quoted value this search starts behind the closing quote. In name="a;b"; x=y the
        // ';' inside the quotes is therefore not taken for a separator.
        at = rest.find(';');
        value = rest;
    }
    return std::nullopt;
}

// The name of a section from its header lines; empty when it is no plain form field.
std::string SectionName(std::string_view headers)
{
    std::string name;
    while (!headers.empty())
    {
        const std::size_t end = headers.find("\r\n");
        const std::string_view line = headers.substr(0, end);
        // The last header line has no line end, since the caller cuts the block before the blank
        // line; that empties headers and ends the loop.
        headers = end == std::string_view::npos ? std::string_view() : headers.substr(end + 2);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return {};
        // Other headers, such as Content-Type, are allowed and ignored, but a line without a colon
        // rejects the section.
        if (Lower(Trim(line.substr(0, colon))) != "content-disposition")
            continue;
        const std::string_view value = Trim(line.substr(colon + 1));
        if (Lower(value.substr(0, value.find(';'))) != "form-data" || Parameter(value, "filename"))
            return {};
        name = Parameter(value, "name").value_or("");
    }
    return name;
}
} // namespace

std::string FormBoundary(std::string_view contentType)
{
    if (Lower(Trim(contentType.substr(0, contentType.find(';')))) != "multipart/form-data")
        return {};
    std::string boundary = Parameter(contentType, "boundary").value_or("");
    // At most 70 characters, none that ends a header line.
    if (boundary.size() > 70 || boundary.find_first_of("\r\n") != std::string::npos)
        return {};
    return boundary;
}

std::optional<FormFields> ParseFormData(std::string_view body, std::string_view boundary)
{
    if (boundary.empty())
        return std::nullopt;
    // The opening delimiter stands at the very start of the body, without the line break that
    // precedes the later ones. A preamble before it is refused.
    const std::string first = "--" + std::string(boundary);
    const std::string delimiter = "\r\n" + first;
    if (body.substr(0, first.size()) != first)
        return std::nullopt;
    body.remove_prefix(first.size());
    FormFields fields;
    while (true)
    {
        // At the top of each round body starts right behind a delimiter: "--" closes the form, a
        // line break opens another section, and anything else is a framing error.
        if (body.substr(0, 2) == "--")
        {
            body.remove_prefix(2);
            // After the closing delimiter only an optional line end may follow.
            if (!body.empty() && body != "\r\n")
                return std::nullopt;
            return fields;
        }
        if (body.substr(0, 2) != "\r\n")
            return std::nullopt;
        body.remove_prefix(2);
        const std::size_t headersEnd = body.find("\r\n\r\n");
        if (headersEnd == std::string_view::npos)
            return std::nullopt;
        std::string name = SectionName(body.substr(0, headersEnd));
        if (name.empty())
            return std::nullopt;
        body.remove_prefix(headersEnd + 4);
        // The line break before a delimiter belongs to the delimiter, so "7\r\n--X" yields the
        // value "7". Other line breaks stay in the value, and an empty value is found at position
        // 0.
        const std::size_t valueEnd = body.find(delimiter);
        if (valueEnd == std::string_view::npos)
            return std::nullopt;
        // Repeated names are kept as separate entries; uniqueness is left to the caller.
        fields.emplace_back(std::move(name), std::string(body.substr(0, valueEnd)));
        body.remove_prefix(valueEnd + delimiter.size());
    }
}
} // namespace lumar::server
