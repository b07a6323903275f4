/*
 * Reads table text through the engine's resources and turns a row's text cells into strings,
 * integers and floats. An absent column reads as an empty string in all the getters; GetInt
 * rejects that, while GetFloat takes it as 0.
 */
#include <charconv>
#include <stdexcept>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/resources/Resources.h"
#include "game/tables/CTableManager.h"

namespace ExpansionMap
{

namespace
{
// Text with only blanks gives an empty string. For "  12 ", begin is 2 and end is 3, so 2
// characters are kept.
std::string Trimmed(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return {};
    const size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}
} // namespace

// Returns nothing both for a missing file and for a failed read; only the latter sets error.
std::optional<std::string> CTableManager::ReadResource(const std::string& path,
                                                       std::optional<std::string>& error)
{
    auto text = lumar::Resources::LoadText(path);
    if (text)
        return std::move(text).value();
    // a missing table is normal; anything else is worth a line
    if (text.error() != lumar::resources::LoadError::NotFound)
        error = text.message();
    return std::nullopt;
}

CTableManager::TextLoader CTableManager::DefaultTextLoader()
{
    return [](const std::string& path) -> std::optional<std::string>
    {
        std::optional<std::string> error;
        auto text = ReadResource(path, error);
        if (error)
            spdlog::error("failed to load table {}: {}", path, *error);
        return text;
    };
}

std::string CTableManager::GetData(const Row& row, const std::string& column)
{
    auto it = row.find(column);
    return it == row.end() ? std::string() : it->second;
}

// Empty and absent count alike; a cell of blanks is not invalid, as nothing is trimmed here.
bool CTableManager::IsInvalid(const Row& row, const std::string& column)
{
    return GetData(row, column).empty();
}

// The whole trimmed cell must be a number that fits an int: "12a" stops short of the end and
// throws, as do an empty and an out-of-range one.
int CTableManager::GetInt(const Row& row, const std::string& column)
{
    const std::string text = Trimmed(GetData(row, column));
    int value = 0;
    const char* begin = text.data();
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over.
    if (!text.empty() && text.front() == '+')
        ++begin;
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("column " + column + ": not an integer: " + text);
    return value;
}

float CTableManager::GetFloat(const Row& row, const std::string& column)
{
    const std::string text = Trimmed(GetData(row, column));
    if (text.empty())
        return 0.0f;
    float value = 0.0f;
    const char* begin = text.data();
    if (text.front() == '+')
        ++begin;
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("column " + column + ": not a number: " + text);
    return value;
}

std::string CTableManager::GetString(const Row& row, const std::string& column)
{
    return GetData(row, column);
}

} // namespace ExpansionMap
