/*
 * Checks that 123,456,789 ticks, at ten million a second, give 12 whole seconds without the
 * fraction.
 */
#include "game/frame/DateTimeExtensions.h"

#include <gtest/gtest.h>

namespace ExpansionMap
{
namespace
{

TEST(DateTimeExtensionsTests, TotalSecondsAreTheWholeSecondsOfTheTicks)
{
    EXPECT_EQ(DateTimeExtensions::TotalSeconds(
                  lumar::compat::DateTime(123'456'789, lumar::compat::DateTimeKind::Utc)),
              12);
}

} // namespace
} // namespace ExpansionMap
