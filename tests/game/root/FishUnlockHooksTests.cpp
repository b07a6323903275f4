// The game root lets the creation scene, the camera's flights and the stone's evolution hold back
// unlock announcements: all three go through the one installed IFishUnlockPopups.
#include <gtest/gtest.h>

#include "game/base/Service.h"
#include "game/fish/CFishUnlockManager.h"
#include "game/progression/IFishUnlockPopups.h"
#include "game/root/GameServices.h"

namespace ExpansionMap
{
namespace
{

TEST(FishUnlockHooks, TheInstalledHoldHoldsAndReleasesAnnouncements)
{
    InstallGameServices();
    IFishUnlockPopups& popups = Service<IFishUnlockPopups>::Get();
    CFishUnlockManager::EnableFishPopup();
    popups.DisableFishPopup();
    EXPECT_FALSE(CFishUnlockManager::IsAllowFishPopup());
    popups.EnableFishPopup();
    EXPECT_TRUE(CFishUnlockManager::IsAllowFishPopup());
}

} // namespace
} // namespace ExpansionMap
