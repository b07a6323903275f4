#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <spdlog/spdlog.h>

#include "game/tables/CTableManager.h"

namespace ExpansionMap
{

namespace
{
std::filesystem::path ContentRoot()
{
    if (const char* env = std::getenv("LUMAR_CONTENT_DIR"); env && *env)
        return env;
    return LUMAR_CONTENT_DIR;
}

std::string Trimmed(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return {};
    const size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}
} // namespace

CTableManager::TextLoader CTableManager::DefaultTextLoader()
{
    return [](const std::string& path) -> std::optional<std::string>
    {
        if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos)
            return std::nullopt;
        for (const char* extension : {".txt", ".json", ".csv"})
        {
            const std::filesystem::path file = ContentRoot() / (path + extension);
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec))
                continue;
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            if (!in && !in.eof())
            {
                spdlog::error("failed to read table resource {}", file.string());
                return std::nullopt;
            }
            std::string content = text.str();
            if (content.rfind("\xEF\xBB\xBF", 0) == 0)
                content.erase(0, 3);
            return content;
        }
        return std::nullopt;
    };
}

std::string CTableManager::GetData(const Row& row, const std::string& column)
{
    auto it = row.find(column);
    return it == row.end() ? std::string() : it->second;
}

bool CTableManager::IsInvalid(const Row& row, const std::string& column)
{
    return GetData(row, column).empty();
}

int CTableManager::GetInt(const Row& row, const std::string& column)
{
    const std::string text = Trimmed(GetData(row, column));
    int value = 0;
    const char* begin = text.data();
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
