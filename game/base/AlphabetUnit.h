#pragma once

#include <filesystem>
#include <string>

namespace ExpansionMap
{
// The unit names of alphabet-unit text: entry i is the bijective base-26 numeral of i + 1 in A..Z
// (A, B, ..., Z, AA, AB, ..., ZZ, AAA, ...); unit number k (entry k - 1) stands for 10^(3k).
// Names are computed on demand, so the table costs no memory; the game uses the first UNIT_COUNT.
class AlphabetUnit
{
public:
    static constexpr int UNIT_COUNT = 500'000;
    // Longest name of any non-negative int index.
    static constexpr int MAX_NAME_LENGTH = 7;

    // Name of entry index (0 is "A"); empty for a negative index.
    static std::string GetUnitName(int index);
    // Writes the name of entry index into out (room for MAX_NAME_LENGTH chars); returns its length.
    static int WriteUnitName(int index, char* out);
    // The last name of the table, "ABKPT".
    static std::string GetMaxAlphabet();
    // Developer tool: writes all UNIT_COUNT names, one per line, to "../alphabetunit.txt" relative to
    // dataFolder. False (and a logged error) when the file cannot be written.
    static bool WriteAll(const std::filesystem::path& dataFolder);
};
} // namespace ExpansionMap
