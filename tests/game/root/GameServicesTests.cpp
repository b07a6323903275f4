#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "game/root/GameServices.h"

namespace ExpansionMap
{
namespace
{
// Every interface the game root lists has its implementation once the root has installed them.
TEST(GameServices, TheRootInstallsEveryInterfaceItLists)
{
    InstallGameServices();
    EXPECT_EQ(MissingGameServices(), std::vector<std::string_view>{});
}
} // namespace
} // namespace ExpansionMap
