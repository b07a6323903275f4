// The game root lets the creation scene, the camera's flights and the stone's evolution hold back
// unlock announcements.
#include <gtest/gtest.h>

#include <functional>

#include "game/base/Service.h"
#include "game/fish/CFishUnlockManager.h"
#include "game/fish/IUnlockAnnouncements.h"
#include "game/root/FishUnlockHooks.h"
#include "game/root/GameServices.h"
#include "game/root/SceneHostServices.h"

namespace ExpansionMap
{
namespace
{

TEST(FishUnlockHooks, EverySceneThatHoldsAnnouncementsBackHoldsAndReleasesThem)
{
    InstallGameServices();
    FishUnlockPopupsService popups;
    struct Case
    {
        const char* name;
        std::function<void()> disable;
        std::function<void()> enable;
    };
    const Case cases[] = {
        {"creation scene", [] { Service<IUnlockAnnouncements>::Get().DisableFishPopup(); },
         [] { Service<IUnlockAnnouncements>::Get().EnableFishPopup(); }},
        {"camera flight", [&popups] { popups.DisableFishPopup(); }, [&popups] { popups.EnableFishPopup(); }},
        {"stone evolution", [&popups] { popups.DisableFishPopup(); },
         [&popups] { popups.EnableFishPopup(); }},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(c.disable && c.enable) << c.name;
        CFishUnlockManager::EnableFishPopup();
        c.disable();
        EXPECT_FALSE(CFishUnlockManager::IsAllowFishPopup()) << c.name;
        c.enable();
        EXPECT_TRUE(CFishUnlockManager::IsAllowFishPopup()) << c.name;
    }
}

} // namespace
} // namespace ExpansionMap
