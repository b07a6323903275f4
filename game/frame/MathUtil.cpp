#include "game/frame/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace ExpansionMap
{
namespace
{

// -1, 0 or 1 (0 for a zero difference).
float Sign(float value)
{
    return static_cast<float>((value > 0.0f) - (value < 0.0f));
}

} // namespace

float MathUtil::when_eq(float x, float y)
{
    return 1.0f - std::fabs(Sign(x - y));
}

float MathUtil::when_neq(float x, float y)
{
    return std::fabs(Sign(x - y));
}

float MathUtil::when_gt(float x, float y)
{
    return std::max(Sign(x - y), 0.0f);
}

float MathUtil::when_lt(float x, float y)
{
    return std::max(Sign(y - x), 0.0f);
}

float MathUtil::when_ge(float x, float y)
{
    return 1.0f - when_lt(x, y);
}

float MathUtil::when_le(float x, float y)
{
    return 1.0f - when_gt(x, y);
}

} // namespace ExpansionMap
