#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/base/Service.h"
#include "game/screens/ScreenControllers.h"
#include "game/screens/fish/CFishListView.h"
#include "game/screens/fish/CFishListViewFrame.h"
#include "game/screens/fish/CFishManagementTapListView.h"
#include "game/screens/fish/IFishPopupServices.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/userdata/UserData.h"
#include "tests/game/ui/UiFrameworkFixture.h"

namespace ExpansionMap::testing
{

// What the fish unlocked popup asks of higher floors, counted.
struct FakeFishPopupServices : IFishPopupServices
{
    bool offline = false;
    bool tutorialDue = false;
    int tutorialsStarted = 0;
    int timingMessages = 0;
    bool IsOffline() override { return offline; }
    bool IsNeedToPlayHiddenFishTutorial() override { return tutorialDue; }
    void StartTutorial() override { ++tutorialsStarted; }
    void SendNextTimingControl() override { ++timingMessages; }
};

// The screen registry with the main map's tables, the fish popups' controllers and a fresh player.
// OpenTab puts the fish list tab (the test holder of its prefab) on the popup layer.
class FishScreensTest : public UiFrameworkTest
{
public:
    void BeforeCreate() override
    {
        tables.MakeCurrent();
        tables.LoadCommon();
        tables.Initialize(MAP_CODE::main);
        RegisterScreenControllers();
    }
    void SetUp() override
    {
        UiFrameworkTest::SetUp();
        MakeUser();
        // The default tanks, as a loaded record has them.
        Records().PostLoad();
    }
    // Lets the class pager glide to its target and settle there.
    void SettlePager() { driver.Step(150); }

    UserData& Data() { return user->userData(); }
    FishManagement& Records() { return Data().fishManagement; }
    static const RefFish& Fish(int idx) { return *RefFish::Find(idx); }
    void Own(int idx, int count) { Records().fishInventory.Add(Fish(idx), count); }
    void Unlock(int idx) { Data().unlockManagement.unlockedFishInventory.Add(idx); }

    CFishManagementTapListView& OpenTab()
    {
        holder = lumar::Resources::Instantiate("UI/test/FishListTab", &ui->popup_root()->transform());
        lumar::Transform* tabObject = holder->transform().Find("Management/Panel/Tab_List");
        tab = &tabObject->gameObject().AddComponent<CFishManagementTapListView>();
        driver.Step(2);
        return *tab;
    }
    lumar::GameObject* TabChild(const std::string& path) const
    {
        lumar::Transform* t = tab->transform().Find(path);
        return t != nullptr ? &t->gameObject() : nullptr;
    }
    std::string TabText(const std::string& path) const
    {
        lumar::GameObject* object = TabChild(path);
        auto* text = object != nullptr ? object->GetComponent<lumar::ui::Text>() : nullptr;
        return text != nullptr ? text->text : "<no text at " + path + ">";
    }
    void ClickObject(lumar::GameObject& object)
    {
        ASSERT_TRUE(object.activeInHierarchy()) << object.name() << " is not shown";
        ClickAt(CentreOf(object));
    }
    void ClickTab(const std::string& path)
    {
        lumar::GameObject* object = TabChild(path);
        ASSERT_NE(object, nullptr) << path;
        ClickObject(*object);
    }
    CFishListView& Page(int index) const { return *tab->viewFrame->GetView(index); }
    // The idx of the fish listed on a page, in order.
    std::vector<int> Listed(int page) const
    {
        std::vector<int> out;
        for (const RefFish* fish : Page(page).items())
            out.push_back(fish->idx);
        return out;
    }

    CTableManager tables;
    FakeFishPopupServices popupServices;
    ScopedServices<IFishPopupServices> popupGuard{popupServices};
    lumar::GameObject* holder = nullptr;
    CFishManagementTapListView* tab = nullptr;
};

} // namespace ExpansionMap::testing
