/*
 * Wraps the default table loader in functions that answer some paths themselves and pass the rest
 * through, and cuts text files into lines and fields. Both wrappers hold copies of what they need,
 * so they outlive the arguments they were made from. Line reading goes through the whole-file
 * read, so both see the same unchanged bytes.
 */
#include "tests/game/devtools/BalanceFixture.h"

#include <fstream>
#include <sstream>

namespace ExpansionMap::DevtoolsTest
{

CTableManager::TextLoader ContentWith(Overrides overrides)
{
    return [overrides = std::move(overrides), content = CTableManager::DefaultTextLoader()](
               const std::string& path) -> std::optional<std::string>
    {
        auto it = overrides.find(path);
        if (it == overrides.end())
            return content(path);
        // An empty text stands for a missing resource, so an override cannot serve a table that
        // exists but is empty.
        if (it->second.empty())
            return std::nullopt;
        return it->second;
    };
}

CTableManager::TextLoader ContentWithCachesFrom(const std::filesystem::path& cacheRoot)
{
    return [cacheRoot, content = CTableManager::DefaultTextLoader()](
               const std::string& path) -> std::optional<std::string>
    {
        if (path.find("level_cache") == std::string::npos)
            return content(path);
        const std::filesystem::path file = cacheRoot / (path + ".txt");
        if (!std::filesystem::exists(file))
            return std::nullopt;
        return ReadFile(file);
    };
}

std::string ReadFile(const std::filesystem::path& file)
{
    // Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
    // string, not an error.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> ReadLines(const std::filesystem::path& file)
{
    const std::string text = ReadFile(file);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size())
    {
        const size_t lf = text.find('\n', start);
        if (lf == std::string::npos)
        {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    return lines;
}

std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (true)
    {
        // Empty fields are kept: "a,,b" gives "a", "" and "b". An empty line gives one empty
        // field, so the result has at least one entry.
        const size_t at = line.find(separator, start);
        fields.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return fields;
        start = at + 1;
    }
}

} // namespace ExpansionMap::DevtoolsTest
