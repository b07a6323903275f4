#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HookedSet.h"
#include "engine/core/TestDriver.h"

using namespace lumar;

namespace
{
int gSteps = 0;
}

// Removal from the middle keeps every other item reachable, and the frame hook runs only while
// the set holds something.
TEST(HookedSet, SwapRemovalKeepsTheRestAndTheHookFollowsTheCount)
{
    int items[4] = {};
    gSteps = 0;
    HookedSet<int*> set{FramePhase::PostUpdate, 0, [] { ++gSteps; }};
    TestDriver driver;
    for (int& i : items)
        EXPECT_TRUE(set.Add(&i));
    EXPECT_FALSE(set.Add(&items[0]));
    driver.Step(2);
    EXPECT_EQ(gSteps, 2);

    EXPECT_TRUE(set.Remove(&items[1]));
    EXPECT_FALSE(set.Remove(&items[1]));
    std::vector<int*> left = set.values();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<int*>{&items[0], &items[2], &items[3]}));
    for (int* i : left)
        EXPECT_TRUE(set.Contains(i));

    for (int* i : left)
        set.Remove(i);
    driver.Step(2);
    EXPECT_EQ(gSteps, 2) << "the hook stays installed on an empty set";
}

// A new engine, even one allocated where the last one was, gets the hook again.
TEST(HookedSet, ReinstallsOnANewEngine)
{
    int item = 0;
    gSteps = 0;
    HookedSet<int*> set{FramePhase::PostUpdate, 0, [] { ++gSteps; }};
    {
        TestDriver first;
        set.Add(&item);
        first.Step(1);
    }
    set.Remove(&item);
    TestDriver second;
    set.Add(&item);
    second.Step(3);
    EXPECT_EQ(gSteps, 4);
}
