/*
 * Checks that the income effect is the product of the functions set in its slots, with an empty
 * slot counting as 1. The slots are shared static state, so the fixture clears them after each
 * test.
 */
#include "game/economy/IncomeEffect.h"

#include <gtest/gtest.h>

#include <string>

namespace ExpansionMap
{
namespace
{

class IncomeEffectTests : public ::testing::Test
{
protected:
    // Besides separating the tests, this drops functions that hold references to a finished test's
    // locals.
    void TearDown() override { IncomeEffect::ClearAll(); }
};

TEST_F(IncomeEffectTests, EmptySlotsCountAsOne)
{
    EXPECT_EQ(IncomeEffect::AllEffect(), 1.0f);
    IncomeEffect::Set(IncomeEffect::Factor::BoosterBonus, [] { return 2.0f; });
    IncomeEffect::Clear(IncomeEffect::Factor::BoosterBonus);
    EXPECT_EQ(IncomeEffect::AllEffect(), 1.0f);
}

TEST_F(IncomeEffectTests, FactorsMultiplyLeftToRightInSlotOrderInSinglePrecision)
{
    std::string order;
    const float values[] = {1.55f, 1.1f, 3.0f, 1.37f, 0.7f};
    for (int i = 0; i < 5; ++i)
    {
        IncomeEffect::Set(static_cast<IncomeEffect::Factor>(i),
                          [&order, &values, i]
                          {
                              // Records the call order, which the product alone could not prove.
                              order += static_cast<char>('0' + i);
                              return values[i];
                          });
    }
    // Float products depend on the order of multiplication, so the same left-to-right loop is
    // needed for an exact comparison.
    float expected = 1.0f;
    for (float v : values)
        expected *= v;
    EXPECT_EQ(IncomeEffect::AllEffect(), expected);
    EXPECT_EQ(order, "01234");
}

} // namespace
} // namespace ExpansionMap
