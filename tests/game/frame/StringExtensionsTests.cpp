/*
 * Checks that a null string pointer and a default-built string_view count as null or empty, while
 * a text of one letter does not.
 */
#include "game/frame/StringExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace ExpansionMap
{
namespace
{

TEST(StringExtensionsTests, NullAndEmptyTextAreNullOrEmpty)
{
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(std::string_view()));
    EXPECT_FALSE(StringExtensions::IsNullOrEmpty(std::string_view("a")));
}

} // namespace
} // namespace ExpansionMap
