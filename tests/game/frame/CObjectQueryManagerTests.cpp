/*
 * Checks that GetByIdx returns null for the index pair 1 and 2.
 */
#include "game/frame/CObjectQueryManager.h"

#include <gtest/gtest.h>

namespace ExpansionMap
{
namespace
{

TEST(CObjectQueryManagerTests, GetByIdxFindsNothing)
{
    EXPECT_EQ(CObjectQueryManager::GetByIdx(1, 2), nullptr);
}

} // namespace
} // namespace ExpansionMap
