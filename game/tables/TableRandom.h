#pragma once

#include <cstdint>

namespace ExpansionMap::TableRandom
{

// Uniform integer from a to b, both included.
int RangeInt(int a, int b);
// Uniform number from a to b, both included.
float RangeFloat(float a, float b);
// Uniform index from 0 to count - 1; 0 when count is 1 or less.
int Index(int count);
// Reseeds the generator that the record draws use (tests and replays).
void Seed(uint32_t seed);

} // namespace ExpansionMap::TableRandom
