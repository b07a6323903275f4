/*
 * Draws uniform random numbers for table records from one generator shared by all the functions
 * here, so a call to Seed fixes the sequence of every later draw.
 */
#include "game/tables/TableRandom.h"

#include <cmath>
#include <random>
#include <utility>

namespace ExpansionMap::TableRandom
{

namespace
{
std::mt19937& Engine()
{
    // Built on the first call and seeded from the system's random device until Seed replaces that
    // state.
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
} // namespace

int RangeInt(int a, int b)
{
    // The distribution requires its lower bound first, so reversed arguments are swapped.
    if (b < a)
        std::swap(a, b);
    return std::uniform_int_distribution<int>(a, b)(Engine());
}

float RangeFloat(float a, float b)
{
    if (b < a)
        std::swap(a, b);
    if (a == b)
        return a;
    // closed interval: nextafter makes b reachable
    return std::uniform_real_distribution<float>(a, std::nextafter(b, b + 1.0f))(Engine());
}

int Index(int count)
{
    // Also keeps the upper bound below from becoming -1 for an empty list.
    if (count <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, count - 1)(Engine());
}

void Seed(uint32_t seed)
{
    Engine().seed(seed);
}

} // namespace ExpansionMap::TableRandom
