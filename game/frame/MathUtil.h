#pragma once

namespace ExpansionMap
{

// Branch-free comparisons of two floats, each giving 0 or 1, built on the sign of the difference.
class MathUtil
{
public:
    MathUtil() = delete;

    static float when_eq(float x, float y);
    static float when_neq(float x, float y);
    static float when_gt(float x, float y);
    static float when_lt(float x, float y);
    static float when_ge(float x, float y);
    static float when_le(float x, float y);
};

} // namespace ExpansionMap
