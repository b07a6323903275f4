// Draws the fish list tab with 30 owned fish in English, Korean and Japanese and the fish detail
// popup on a real GL context (xvfb-run with Mesa), and checks that cells and texts are drawn.
#include "tests/game/ui/UiRenderFixture.h"

#include <cstdlib>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/resources/Resources.h"
#include "game/scene/TouchRotation.h"
#include "game/screens/ScreenControllers.h"
#include "game/screens/fish/CFishManagementTapListView.h"
#include "game/screens/fish/CPopupFishGet.h"
#include "game/screens/fish/CPopupFishUnlocked.h"
#include "game/screens/fish/CpopupFishDetailInfo.h"
#include "game/screens/fish/IFishPopupServices.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/userdata/CUser.h"
#include "game/userdata/UserData.h"

namespace ExpansionMap
{
namespace
{

// Each test starts with a UI opened on the real screen controllers and a player who already owns
// fish. The members must outlive the UI calls that use them, so the tables, the services and their
// guard belong to the fixture and not to SetUp.
class FishScreensRender : public testing::UiRenderFixture
{
protected:
    void SetUp() override
    {
        // Tables come before the UI and the player, because the loop below fills the inventories
        // from rows of fishes_management.
        tables.MakeCurrent();
        tables.LoadCommon();
        tables.Initialize(MAP_CODE::main);
        OpenUi(&RegisterScreenControllers);
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        UserData& data = user->userData();
        data.fishManagement.PostLoad();
        // 30 kinds owned (one to three of each) and unlocked, two of the first in the tank.
        for (std::size_t i = 0; i < 30 && i < tables.fishes_management.size(); ++i)
        {
            const RefFish& fish = *tables.fishes_management[i];
            // The count cycles with i: 0 gives 3, 1 gives 2, 2 gives 1, and 3 starts again at 3,
            // so neighbouring cells differ in their counts and none is zero.
            data.fishManagement.fishInventory.Add(fish, 3 - static_cast<int>(i % 3));
            data.unlockManagement.unlockedFishInventory.Add(fish.idx);
        }
        // The first kind was given 3 above, so the two in the tank stay within the number owned.
        data.fishManagement.tankInventory.GetCurrentActivatedTank()->Add(*tables.fishes_management[0], 2);
    }
    void TearDown() override
    {
        lumar::GameObject::Destroy(&user->gameObject());
        UiRenderFixture::TearDown();
    }

    // Dark (text-like) pixels in a screen box.
    static int Dark(const lumar::render::Image& image, const lumar::ui::Rect& box)
    {
        int n = 0;
        // Corners are cut to whole pixels, with the lower edge counted and the upper one left out.
        // An empty box runs no loop and gives 0, which fails the callers' lower limits.
        for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y)
            for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x)
            {
                const glm::u8vec4 p = At(image, x, y);
                // The three channels are summed as int, so they cannot wrap. (90, 90, 90) makes
                // 270 and counts, (120, 120, 120) makes 360 and does not. A strong single colour
                // such as (0, 0, 255) also counts.
                n += p.r + p.g + p.b < 300 ? 1 : 0;
            }
        return n;
    }
    lumar::ui::Rect BoxOf(lumar::GameObject& object) const
    {
        // CanvasRect is in canvas units while Dark reads image pixels, so both corners go through
        // the canvas conversion first.
        const lumar::ui::Rect r = lumar::ui::EnsureRect(object).CanvasRect();
        return {ui->canvas()->CanvasToScreen(r.min), ui->canvas()->CanvasToScreen(r.max)};
    }

    // Fixed answers, offline and with no tutorial due, keep the popups from depending on anything
    // outside the test.
    struct NoPopupServices : IFishPopupServices
    {
        bool IsOffline() override { return true; }
        bool IsNeedToPlayHiddenFishTutorial() override { return false; }
        void StartTutorial() override {}
        void SendNextTimingControl() override {}
    };

    CTableManager tables;
    CUser* user = nullptr;
    NoPopupServices popupServices;
    // Declared after popupServices, so it is built after the object it refers to and destroyed
    // before it.
    ScopedServices<IFishPopupServices> popupGuard{popupServices};
};

// One tab instance is kept through all three languages, so this also checks that texts already on
// screen follow a change of language.
TEST_F(FishScreensRender, TheListTabWithThirtyFishIsDrawnInEachLanguage)
{
    lumar::GameObject* holder =
        lumar::Resources::Instantiate("UI/test/FishListTab", &ui->popup_root()->transform());
    ASSERT_NE(holder, nullptr);
    lumar::GameObject& tabObject = holder->transform().Find("Management/Panel/Tab_List")->gameObject();
    tabObject.AddComponent<CFishManagementTapListView>().Refresh(0);
    for (const char* language : {"en", "ko", "ja"})
    {
        // Puts the language into any failure message of this round, since the checks are the same
        // for all three.
        SCOPED_TRACE(language);
        lumar::ui::Localization::Shared().SetLanguage(language);
        lumar::render::Image image = Shot(std::string("fish_list_tab_30_") + language + ".png");
        ASSERT_EQ(image.width, 540);
        EXPECT_GT(Dark(image, BoxOf(tabObject.transform().Find("Text_Collect")->gameObject())), 40);
        EXPECT_GT(Dark(image, BoxOf(tabObject.transform().Find("Indicator")->gameObject())), 100);
        // The first row of the first page: its fish icons.
        lumar::GameObject& view = tabObject.transform().Find("View")->gameObject();
        const lumar::ui::Rect box = BoxOf(view);
        // Screen y grows upwards, so the first row lies at the top end of the box. With box.max.y
        // at 700 the strip runs from 610 to 700 across the full width.
        const lumar::ui::Rect firstRow{{box.min.x, box.max.y - 90.0f}, box.max};
        EXPECT_GT(Dark(image, firstRow), 200);
    }
}

// Unlike the list tab, the popup is opened anew for each language, after the language is set.
TEST_F(FishScreensRender, TheDetailPopupIsDrawnWithItsTexts)
{
    for (const char* language : {"en", "ko", "ja"})
    {
        SCOPED_TRACE(language);
        lumar::ui::Localization::Shared().SetLanguage(language);
        CpopupFishDetailInfo::Show(*tables.fishes_management[0], nullptr);
        lumar::render::Image image = Shot(std::string("fish_detail_") + language + ".png");
        EXPECT_GT(Dark(image, ScreenRect(UI_STATE::POPUP_FISH_DETAIL_INFO, "Title_BG/Title")), 100);
        EXPECT_GT(Dark(image, ScreenRect(UI_STATE::POPUP_FISH_DETAIL_INFO, "Content_Class")), 100);
        EXPECT_GT(Dark(image, ScreenRect(UI_STATE::POPUP_FISH_DETAIL_INFO, "Pannel_Condition")), 100);
        ui->hide(UI_STATE::POPUP_FISH_DETAIL_INFO);
        // Gives the hidden popup half a second of frames to go away before the next round shows
        // the same state again.
        driver.Step(30);
    }
}

TEST_F(FishScreensRender, TheDetailPopupShowsTheTurningFishModelInItsModelArea)
{
    const RefFish& fish = *tables.fishes_management[0];
    CpopupFishDetailInfo::Show(fish, nullptr);
    lumar::GameObject& popup = *ui->get_object(UI_STATE::POPUP_FISH_DETAIL_INFO);
    const lumar::Transform* icon = popup.transform().Find("Icon/Image");
    ASSERT_NE(icon, nullptr);
    // activeSelf reads the icon's own flag, so a hidden parent could not make this pass by itself.
    EXPECT_FALSE(icon->gameObject().activeSelf()) << "the model, not the icon, shows in the model area";
    const lumar::render::Image first = Shot("fish_detail_model_en.png");
    // The area's plain backdrop is (219, 233, 240); the model's pixels differ from it.
    const lumar::ui::Rect area = ScreenRect(UI_STATE::POPUP_FISH_DETAIL_INFO, "Icon/ModelView");
    auto modelPixels = [&area](const lumar::render::Image& image)
    {
        int n = 0;
        // The 4 pixel margin keeps the area's edge, where the backdrop meets its surroundings, out
        // of the count.
        for (int y = static_cast<int>(area.min.y) + 4; y < static_cast<int>(area.max.y) - 4; ++y)
            for (int x = static_cast<int>(area.min.x) + 4; x < static_cast<int>(area.max.x) - 4; ++x)
            {
                const glm::u8vec4 p = At(image, x, y);
                // Sums the distance from the backdrop over the three channels. (200, 210, 220) is
                // 19 + 23 + 20 = 62 away and counts as model, (205, 220, 230) is 14 + 13 + 10 = 37
                // away and does not, so slight shading differences are ignored.
                n += std::abs(p.r - 219) + std::abs(p.g - 233) + std::abs(p.b - 240) > 60 ? 1 : 0;
            }
        return n;
    };
    EXPECT_GT(modelPixels(first), 400);
    // It turns: a second later other pixels are covered.
    driver.Step(60);
    const lumar::render::Image later = Shot("fish_detail_model_later_en.png");
    // No backdrop colour is needed here: both pictures are compared at the same positions, and any
    // difference in a pixel counts. The limit of 100 asks for more than a few stray pixels.
    int changed = 0;
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y)
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x)
            changed += At(first, x, y) != At(later, x, y) ? 1 : 0;
    EXPECT_GT(changed, 100);
    ui->hide(UI_STATE::POPUP_FISH_DETAIL_INFO);
    driver.Step(30);
}

TEST_F(FishScreensRender, DraggingOverTheModelAreaPicksAndTurnsTheModel)
{
    CpopupFishDetailInfo::Show(*tables.fishes_management[0], nullptr);
    // The returned picture is not used. The call draws the popup once before the first press is
    // queued.
    Shot("fish_detail_before_drag_en.png");
    lumar::GameObject& popup = *ui->get_object(UI_STATE::POPUP_FISH_DETAIL_INFO);
    auto& rotation =
        *popup.transform().Find("Icon/ModelTouchArea")->gameObject().GetComponent<TouchRotation>();
    const lumar::ui::Rect area = ScreenRect(UI_STATE::POPUP_FISH_DETAIL_INFO, "Icon/ModelView");
    const glm::vec2 centre = (area.min + area.max) * 0.5f;
    // Off the model, inside the area: nothing is picked.
    lumar::platform::Input::QueueMouseButton(0, true, {area.min.x + 5.0f, area.min.y + 5.0f});
    driver.Step(2);
    EXPECT_EQ(rotation.targetObject.get(), nullptr);
    // Releases the button so that the press on the model below begins a new touch and not the
    // continuation of this one.
    lumar::platform::Input::QueueMouseButton(0, false, {area.min.x + 5.0f, area.min.y + 5.0f});
    driver.Step(2);
    // On the model: picked through the preview camera, and the drag turns it.
    lumar::platform::Input::QueueMouseButton(0, true, centre);
    driver.Step(1);
    lumar::GameObject* picked = rotation.targetObject.get();
    ASSERT_NE(picked, nullptr) << "the model under the pointer is picked";
    // Kept by value, because the drag below changes the rotation of the same transform.
    const glm::quat before = picked->transform().rotation();
    for (int i = 1; i <= 10; ++i)
    {
        // Positions are absolute, measured from the centre: 8 pixels right in the first frame, 16
        // in the second, 80 in the tenth. A frame runs after each move so the drag arrives in
        // steps, and the release below happens at the same 80 pixels.
        lumar::platform::Input::QueueMouseMove(centre + glm::vec2(8.0f * static_cast<float>(i), 0.0f));
        driver.Step(1);
    }
    // For unit quaternions the dot product is the cosine of half the angle between them. Below
    // 0.999 means a turn of more than about 5 degrees. The absolute value is needed because q and
    // -q are the same rotation.
    EXPECT_LT(std::abs(glm::dot(before, picked->transform().rotation())), 0.999f) << "the drag turned it";
    lumar::platform::Input::QueueMouseButton(0, false, centre + glm::vec2(80.0f, 0.0f));
    driver.Step(2);
    ui->hide(UI_STATE::POPUP_FISH_DETAIL_INFO);
    driver.Step(30);
}

TEST_F(FishScreensRender, TheFishGetAndUnlockedPopupsAreDrawnWithTheirTexts)
{
    // Answers that no tutorial is playing, so the popups are shown as in ordinary play.
    fakes.tutorials.isTutorialPlaying = [] { return false; };
    const RefFish& hidden = *RefFish::Find(1041);
    struct Case
    {
        UI_STATE state;
        const char* picture;
        const char* title;
    };
    // Title paths differ between the two prefabs, so each case carries its own along with the
    // state to hide afterwards.
    const Case cases[] = {{UI_STATE::POPUP_FISH_GET, "fish_get_en.png", "Text_Fish"},
                          {UI_STATE::POPUP_FISH_UNLOCKED, "fish_unlocked_hidden_en.png", "Title_BG/Title"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.picture);
        // The two Show functions take different arguments, so the state picks the call: the first
        // table fish for the get popup, the hidden fish 1041 for the unlocked one.
        if (c.state == UI_STATE::POPUP_FISH_GET)
            CPopupFishGet::Show(*tables.fishes_management[0], nullptr);
        else
            CPopupFishUnlocked::Show(hidden);
        lumar::render::Image image = Shot(c.picture);
        EXPECT_GT(Dark(image, ScreenRect(c.state, c.title)), 100);
        ui->hide(c.state);
        driver.Step(30);
    }
}

} // namespace
} // namespace ExpansionMap
