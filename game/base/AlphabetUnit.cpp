/*
 * Builds letter names from indices: names of one or two letters are copied from a table filled at
 * compile time, and longer ones are worked out letter by letter. The string versions and the file
 * writer all go through WriteUnitName, which fills a caller's buffer without a terminator. Callers
 * therefore rely on the returned length.
 */
#include "game/base/AlphabetUnit.h"

#include <fstream>

#include <spdlog/spdlog.h>

namespace ExpansionMap
{
namespace
{
// The names of one and two letters (entries 0 to 701), the units of every number below 10^2109.
constexpr int kShortNames = 26 + 26 * 26;

struct ShortNames
{
    // One-letter names leave the second char at zero, so the length has to come from the index.
    char letters[kShortNames][2] = {};

    constexpr ShortNames()
    {
        for (int i = 0; i < 26; ++i)
            letters[i][0] = static_cast<char>('A' + i);
        for (int i = 0; i < 26 * 26; ++i)
        {
            letters[26 + i][0] = static_cast<char>('A' + i / 26);
            letters[26 + i][1] = static_cast<char>('A' + i % 26);
        }
    }
};

constexpr ShortNames kShort;
} // namespace

int AlphabetUnit::WriteUnitName(int index, char* out)
{
    if (index < 0)
        return 0;
    if (index < kShortNames) [[likely]]
    {
        // Both chars are copied even for a one-letter name, so out needs room for two.
        out[0] = kShort.letters[index][0];
        out[1] = kShort.letters[index][1];
        return index < 26 ? 1 : 2;
    }
    char reversed[MAX_NAME_LENGTH];
    int count = 0;
    // Widened first, because index + 1 would overflow an int at its largest value.
    int64_t n = static_cast<int64_t>(index) + 1;
    while (true)
    {
        // Letters come out last first. Index 702 gives n = 703, 27, 1, with b = 0 each time:
        // "AAA".
        const int64_t b = (n - 1) % 26;
        reversed[count++] = static_cast<char>('A' + b);
        if (n - b <= 25)
            break;
        n = (n - b) / 26;
    }
    for (int i = 0; i < count; ++i)
        out[i] = reversed[count - 1 - i];
    return count;
}

std::string AlphabetUnit::GetUnitName(int index)
{
    char buf[MAX_NAME_LENGTH];
    const int length = WriteUnitName(index, buf);
    return std::string(buf, static_cast<size_t>(length));
}

std::string AlphabetUnit::GetMaxAlphabet()
{
    return GetUnitName(UNIT_COUNT - 1);
}

bool AlphabetUnit::WriteAll(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path path = dataFolder / ".." / "alphabetunit.txt";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    char buf[MAX_NAME_LENGTH + 1];
    for (int i = 0; i < UNIT_COUNT && file; ++i)
    {
        const int length = WriteUnitName(i, buf);
        buf[length] = '\n';
        file.write(buf, length + 1);
    }
    // Closing flushes the buffered rest, so the check below also catches a failure in that last
    // write.
    file.close();
    if (!file)
    {
        spdlog::error("failed to write unit names to {}", path.string());
        return false;
    }
    return true;
}
} // namespace ExpansionMap
