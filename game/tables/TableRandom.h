#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ExpansionMap::TableRandom
{

// Uniform integer from a to b, both included.
int RangeInt(int a, int b);
// Uniform number from a to b, both included.
float RangeFloat(float a, float b);
// Uniform index from 0 to count - 1; 0 when count is 1 or less.
int Index(int count);
// A uniformly drawn element of the list (through Index); T{} when the list is empty.
template <class T> T Pick(const std::vector<T>& list)
{
    return list.empty() ? T{} : list[static_cast<std::size_t>(Index(static_cast<int>(list.size())))];
}
// Reseeds the generator that the record draws use (tests and replays).
void Seed(uint32_t seed);

} // namespace ExpansionMap::TableRandom
