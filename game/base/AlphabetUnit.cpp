#include "game/base/AlphabetUnit.h"

#include <fstream>

#include <spdlog/spdlog.h>

namespace ExpansionMap
{
int AlphabetUnit::WriteUnitName(int index, char* out)
{
    if (index < 0)
        return 0;
    char reversed[MAX_NAME_LENGTH];
    int count = 0;
    int64_t n = static_cast<int64_t>(index) + 1;
    while (true)
    {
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
    file.close();
    if (!file)
    {
        spdlog::error("failed to write unit names to {}", path.string());
        return false;
    }
    return true;
}
} // namespace ExpansionMap
