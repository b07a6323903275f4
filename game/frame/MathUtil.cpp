#include "game/frame/MathUtil.h"

namespace ExpansionMap
{
// Each is 1 exactly when its comparison holds and 0 otherwise; a NaN operand compares unequal to
// everything, so only when_neq gives 1 for it.
float MathUtil::when_eq(float x, float y)
{
    return x == y ? 1.0f : 0.0f;
}

float MathUtil::when_neq(float x, float y)
{
    return x == y ? 0.0f : 1.0f;
}

float MathUtil::when_gt(float x, float y)
{
    return x > y ? 1.0f : 0.0f;
}

float MathUtil::when_lt(float x, float y)
{
    return x < y ? 1.0f : 0.0f;
}

float MathUtil::when_ge(float x, float y)
{
    return x >= y ? 1.0f : 0.0f;
}

float MathUtil::when_le(float x, float y)
{
    return x <= y ? 1.0f : 0.0f;
}

} // namespace ExpansionMap
