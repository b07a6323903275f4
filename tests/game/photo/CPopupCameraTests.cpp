/*
 * Drives the photo popup through its own public calls and checks what it leaves behind: the page
 * it is on, the game's time scale, the messages sent, the dialogs asked for and the PNG files in
 * the album. The fixture builds the popup from its prefab, hands it a fake screen layer that only
 * toggles the object and records dialogs, and points the pictures folder into a temporary
 * directory. Tests show the popup, take a photo to reach the capture page, then save, share or
 * leave. Saving runs over several frames and a write off the frame, so tests that need its result
 * wait in FinishSave before they look at files or counts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/PngFile.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiComponents.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/photo/CPhotoCapture.h"
#include "game/photo/CPopupCamera.h"
#include "game/photo/IPhotoScreens.h"
#include "game/photo/PhotoGallery.h"
#include "game/frame/CObjectProperty.h"
#include "game/scene/CCameraManager.h"
#include "game/scene/UltimateOrbitCamera.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/tables/SharedEnums.h"
#include "game/userdata/CUser.h"
#include "tests/game/scene/SceneFakes.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{
namespace fs = std::filesystem;
using Page = CPopupCamera::SubPage;

struct FakePhotoScreens final : IPhotoScreens
{
    // Set by MakePopup once the prefab exists; until then showing and hiding do nothing.
    lumar::GameObject* popup = nullptr;
    // Title key first, body key second, one entry per dialog in the order they were asked for.
    std::vector<std::pair<std::string, std::string>> dialogs;

    void ShowCameraPopup() override
    {
        if (popup != nullptr)
            popup->SetActive(true);
    }
    void HideCameraPopup() override
    {
        if (popup != nullptr)
            popup->SetActive(false);
    }
    // The callback is dropped, so a test presses a button by calling the method behind it, such as
    // OnClick_Save.
    void BindButton(lumar::GameObject*, std::function<void()>) override {}
    void ShowOkDialog(const std::string& titleKey, const std::string& bodyKey) override
    {
        dialogs.emplace_back(titleKey, bodyKey);
    }
    void ShowNewFishFriend(const RefFish&) override {}
    void CloseNewFishFriend() override {}
    void SetNewFishFriendLandscape(bool) override {}
    glm::vec2 WorldToUISpace(const glm::vec3& world) override { return glm::vec2(world); }
    CFishView* FishView() override { return nullptr; }
    void SetSprite(lumar::ui::Image&, const std::string&) override {}
    void SetTextKey(lumar::ui::Text&, const std::string&) override {}
    std::string LocalizedText(const std::string& key) override { return "text of " + key; }
};

// Sets an environment variable for the object's life and puts back what was there before, telling
// a variable that was unset from one that was set but empty.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name)
    {
        // Copied into a string before setenv runs, because the pointer from getenv may not stay
        // valid once the variable changes.
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

// The photo popup from its prefab, headless, with the player's messages recorded.
class CPopupCameraTest : public UserDataTest::RecordTest
{
protected:
    QuietSceneServices scene;
    FakePhotoScreens screens;
    // Built from the fake above, so it must be declared after it; members are destroyed in reverse
    // order, which ends the guard while the fake still exists.
    ScopedServices<IPhotoScreens> guard{screens};
    lumar::TestDriver driver{1.0f / 30.0f};
    lumar::testing::TempDir dir;
    // Takes its value from dir, so it has to come after it. Album and the tests build the same
    // "Pictures" path by hand and must change along with this one.
    ScopedEnv pictures{"XDG_PICTURES_DIR", (dir.path() / "Pictures").string()};
    CUser* user = nullptr;
    CPopupCamera* popup = nullptr;
    std::vector<GAME_MESSAGE> sent;
    // One entry for each achievement message, so counting a mission type here tells how often it
    // was reported.
    std::vector<MISSION_TYPE> achievements;

    void SetUp() override
    {
        RecordTest::SetUp();
        lumar::ui::RegisterUiComponents();
        lumar::Application::SetPersistentDataPath(dir.path() / "data");
        lumar::Time::SetTimeScale(1.0f);
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        // The four messages share one recorder. Each handler copies its message value, since the
        // loop variable is gone by the time the handler runs.
        for (GAME_MESSAGE message : {GAME_MESSAGE::CHECK_CONDITION_RATEUS, GAME_MESSAGE::SHOW_POPUP_CAMERA,
                                     GAME_MESSAGE::HIDE_POPUP_CAMERA, GAME_MESSAGE::SHOW_POPUP_RATEUS})
            user->RegisterMessageHandler(message, [this, message](const GameMessageArgs&)
                                         { sent.push_back(message); });
        // The mission type travels as argument 0 of the message, and it is the only part kept.
        user->RegisterMessageHandler(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION,
                                     [this](const GameMessageArgs& args)
                                     { achievements.push_back(GetGameMessageArg<MISSION_TYPE>(args, 0)); });
        MakePopup();
    }
    // Returns void because ASSERT_NE needs that. A failed assert leaves only this method, not the
    // calling test, and popup then keeps its former value.
    void MakePopup()
    {
        lumar::GameObject* object = lumar::Resources::Instantiate("UI/prefabs/popups/Popup_Camera");
        ASSERT_NE(object, nullptr);
        popup = &object->AddComponent<CPopupCamera>();
        // Hidden before the first frame, so that a later Show is what makes the popup appear.
        object->SetActive(false);
        screens.popup = object;
        driver.Step(1);
    }
    void TearDown() override
    {
        // The opener program, the data path and the time scale are static settings that outlive
        // the fixture. Without the resets a test that ends on the capture page would hand a frozen
        // clock to the next one.
        PhotoGallery::SetOpenerProgram("xdg-open");
        lumar::Application::SetPersistentDataPath({});
        lumar::Time::SetTimeScale(1.0f);
        RecordTest::TearDown();
    }

    // Finds an object by its path below the popup's root; gives null when no such path exists, so
    // callers that dereference the result rely on the prefab's names.
    lumar::GameObject* At(const char* path) const
    {
        lumar::Transform* found = popup->transform().Find(path);
        return found != nullptr ? &found->gameObject() : nullptr;
    }
    CPhotoCapture& Capture() const { return *popup->photoCapture; }
    int Count(GAME_MESSAGE message) const
    {
        return static_cast<int>(std::count(sent.begin(), sent.end(), message));
    }
    int Shares() const
    {
        return static_cast<int>(
            std::count(achievements.begin(), achievements.end(), MISSION_TYPE::SHARE_PHOTO_COUNT));
    }
    // Steps until the capture and the save running off the frame are over.
    void FinishSave()
    {
        // The file is written off the frame: frames go on while it is.
        bool done = false;
        // Bounded so that a save that hangs fails the test instead of blocking it: 2000 rounds
        // with a 5 ms sleep give the writer at least 10 seconds.
        for (int i = 0; i < 2000 && !done; ++i)
        {
            driver.Step(1);
            // Both have to be over: the capture comes first and the file write follows it, so
            // either flag alone could read false while work remains.
            done = !Capture().isCapturing && !Capture().photoNative->IsSaving();
            if (!done)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(done) << "capturing " << Capture().isCapturing << ", saving "
                          << Capture().photoNative->IsSaving();
    }
    std::vector<fs::path> Album() const
    {
        std::vector<fs::path> files;
        std::error_code ec;
        // The error code overload yields an empty range when the album folder does not exist, so
        // "nothing saved yet" comes back as an empty list and not as an exception.
        for (const auto& entry : fs::directory_iterator(dir.path() / "Pictures" / "LumarindoVesk", ec))
            files.push_back(entry.path());
        return files;
    }
    void Opener(const char* script)
    {
        const fs::path opener = dir.path() / "opener.sh";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it is made executable and handed over as the opener.
        std::ofstream(opener) << script;
        fs::permissions(opener, fs::perms::owner_all);
        PhotoGallery::SetOpenerProgram(opener.string());
    }
};

TEST_F(CPopupCameraTest, TheShutterFreezesTheGameAndEveryWayOutOfTheCapturePageRunsItAgain)
{
    // Each entry pairs a name for the failure trace with one way to leave the capture page. The
    // destroying case comes last because it takes the popup with it.
    const std::pair<const char*, std::function<void(CPopupCamera&)>> ends[] = {
        {"back button", [](CPopupCamera& p) { p.Exit(); }},
        {"forced exit", [](CPopupCamera& p) { p.Exit(true); }},
        {"popup hidden", [](CPopupCamera& p) { p.gameObject().SetActive(false); }},
        {"popup destroyed", [](CPopupCamera& p) { lumar::GameObject::Destroy(&p.gameObject()); }},
    };
    for (const auto& [name, end] : ends)
    {
        SCOPED_TRACE(name);
        // Builds a new popup if a case is ever placed after the one that destroys it.
        if (popup == nullptr)
            MakePopup();
        CPopupCamera::Show();
        ASSERT_TRUE(popup->gameObject().activeSelf());
        EXPECT_EQ(popup->currentPage(), Page::TAKE);
        popup->photoTake->OnTakePhoto();
        EXPECT_EQ(popup->currentPage(), Page::CAPTURE);
        // Proves the freeze before the exit is tried; otherwise a scale that never left 1 would
        // pass the check below.
        EXPECT_EQ(lumar::Time::timeScale(), 0.0f);
        end(*popup);
        // One more frame runs before the scale is read, so an exit that needs a frame to finish is
        // covered as well.
        driver.Step(1);
        EXPECT_EQ(lumar::Time::timeScale(), 1.0f);
        // Compared as a string because name is a plain pointer and == would compare addresses. The
        // pointer to the destroyed popup is dropped here so that nothing uses it again.
        if (std::string(name) == "popup destroyed")
            popup = nullptr;
        else
            popup->gameObject().SetActive(false);
    }
}

TEST_F(CPopupCameraTest, TheBackKeyStepsFromTheCapturePageToTheTakePageThenCloses)
{
    CPopupCamera::Show();
    popup->photoTake->OnTakePhoto();
    // The same call does two different things by page: here it only steps back, so the popup stays
    // active and no hide message goes out; the second call closes it.
    popup->OnClose();
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(popup->currentPage(), Page::TAKE);
    EXPECT_EQ(Count(GAME_MESSAGE::HIDE_POPUP_CAMERA), 0);
    popup->OnClose();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(Count(GAME_MESSAGE::HIDE_POPUP_CAMERA), 1);
    EXPECT_EQ(Count(GAME_MESSAGE::SHOW_POPUP_RATEUS), 1);
    // A picture with no camera target still counts as seen.
    EXPECT_EQ(std::count(achievements.begin(), achievements.end(), MISSION_TYPE::SEE_PHOTO_COUNT), 1);
}

TEST_F(CPopupCameraTest, ASaveCapturesWithTheLogoWithoutButtonsAndWritesAPngIntoTheAlbum)
{
    CPopupCamera::Show();
    popup->photoTake->OnTakePhoto();
    lumar::GameObject* buttons = At("Panel/Main_Container/Menu_Capture/Bottom_Menu/Bottom_btn");
    lumar::GameObject* logo = At("Panel/Main_Container/Menu_Capture/Logo");
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(logo, nullptr);
    // The button and logo checks below run before any frame is stepped, so the swap has to happen
    // inside the press itself.
    Capture().OnClick_Save();
    // The press alone feeds no rate-us.
    EXPECT_EQ(Count(GAME_MESSAGE::CHECK_CONDITION_RATEUS), 0);
    EXPECT_FALSE(buttons->activeSelf());
    EXPECT_TRUE(logo->activeSelf());
    FinishSave();
    EXPECT_TRUE(buttons->activeSelf());
    EXPECT_FALSE(logo->activeSelf());
    const auto files = Album();
    // An assert and not an expect, since files[0] would be out of range on an empty album.
    ASSERT_EQ(files.size(), 1u);
    const auto png = lumar::render::ReadPng(files[0].string());
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, Capture().photoTexture->Width());
    EXPECT_EQ(png->height, Capture().photoTexture->Height());
    EXPECT_TRUE(Capture().isSaved);
    EXPECT_EQ(Count(GAME_MESSAGE::CHECK_CONDITION_RATEUS), 1);
    ASSERT_EQ(screens.dialogs.size(), 1u);
    EXPECT_EQ(screens.dialogs[0].second, "photo_save_success");
    // A second save within the second writes a second file; the first picture is let go.
    std::weak_ptr<lumar::render::Texture2D> first = Capture().photoTexture;
    Capture().OnClick_Save();
    FinishSave();
    EXPECT_EQ(Album().size(), 2u);
    EXPECT_TRUE(first.expired());
}

TEST_F(CPopupCameraTest, APicturesFolderThatCannotBeWrittenShowsTheMessageAndCountsNothing)
{
    std::ofstream(dir.path() / "Pictures") << "a file, not a folder";
    // The opener would succeed if it were run, so a share count of 0 can only come from the failed
    // save.
    Opener("#!/bin/sh\nexit 0\n");
    CPopupCamera::Show();
    popup->photoTake->OnTakePhoto();
    // Goes through the share button on purpose: with nothing saved yet it saves first, and the
    // failure has to stop the share that would follow.
    Capture().ShareMenuOpen();
    FinishSave();
    EXPECT_FALSE(Capture().isSaved);
    ASSERT_EQ(screens.dialogs.size(), 1u);
    EXPECT_EQ(screens.dialogs[0], std::make_pair(std::string(CPhotoCapture::kSaveFailTitle),
                                                 std::string(CPhotoCapture::kSaveFailBody)));
    EXPECT_EQ(Count(GAME_MESSAGE::CHECK_CONDITION_RATEUS), 0);
    EXPECT_EQ(Shares(), 0);
}

TEST_F(CPopupCameraTest, ShareSavesFirstThenOpensTheAlbumAndCountsOnlyAnOpenedShare)
{
    Opener("#!/bin/sh\nexit 0\n");
    CPopupCamera::Show();
    popup->photoTake->OnTakePhoto();
    // No social service on the desktop: the share button goes to the folder, saving first.
    EXPECT_FALSE(Capture().isCanShare);
    Capture().ShareMenuOpen();
    FinishSave();
    EXPECT_EQ(Album().size(), 1u);
    EXPECT_EQ(Shares(), 1);
    // Saved already: the next share reuses the file.
    Capture().ShareMenuOpen();
    EXPECT_EQ(Album().size(), 1u);
    EXPECT_EQ(Shares(), 2);
    // An opener that cannot start shares nothing and counts nothing.
    PhotoGallery::SetOpenerProgram((dir.path() / "no-such-opener").string());
    Capture().ShareMenuOpen();
    EXPECT_EQ(Shares(), 2);
    // Sharing is not saving: no rate-us for it.
    EXPECT_EQ(Count(GAME_MESSAGE::CHECK_CONDITION_RATEUS), 0);
}

TEST_F(CPopupCameraTest, LeavingTheCapturePageMidCaptureBringsTheButtonsBack)
{
    CPopupCamera::Show();
    popup->photoTake->OnTakePhoto();
    lumar::GameObject* buttons = At("Panel/Main_Container/Menu_Capture/Bottom_Menu/Bottom_btn");
    Capture().OnClick_Save();
    // A single frame leaves the capture under way, so the exit below interrupts it.
    driver.Step(1);
    popup->Exit();
    EXPECT_EQ(popup->currentPage(), Page::TAKE);
    // Enters the capture page again, because what matters is how the page looks the next time the
    // player sees it.
    popup->photoTake->OnTakePhoto();
    EXPECT_TRUE(buttons->activeSelf());
    EXPECT_FALSE(At("Panel/Main_Container/Menu_Capture/Logo")->activeSelf());
    EXPECT_FALSE(Capture().isCapturing);
    EXPECT_TRUE(Album().empty());
}

TEST_F(CPopupCameraTest, TheBannerGoesWhenTheCameraLosesItsTarget)
{
    ASSERT_FALSE(CTableManager::Tables().fishes.empty());
    CPopupCamera::Show();
    // The table check above makes front() valid; this call raises the banner that the null target
    // then has to take down.
    popup->OnCallbackDuoFish(CTableManager::Tables().fishes.front());
    ASSERT_TRUE(popup->notificationCurrent()->is_active);
    popup->OnOrbitCameraTargetChange(nullptr);
    EXPECT_FALSE(popup->notificationCurrent()->is_active);
}

// A picture of what the camera looks at: a fish reports its row and asks for duo partners, the stone
// reports its object id, anything else reports nothing.
TEST_F(CPopupCameraTest, APictureReportsWhatTheCameraLooksAt)
{
    const RefFish& row = CTableManager::Tables().fishes.front();
    // Answers with the same row for any object, so the stone and the ground stay without a duo
    // check because of their tags and not because a row is missing.
    scene.cameraTargets.fishRowOf = [&row](lumar::GameObject&) { return &row; };
    CCameraManager& cameras = CCameraManager::Instance();
    cameras.CreateViewProperties(MAP_CODE::main);
    lumar::GameObject* rig = lumar::GameObject::Create("rig");
    UltimateOrbitCamera& orbit = rig->AddComponent<UltimateOrbitCamera>();
    lumar::GameObject::Create("Main Camera", &rig->transform())->SetTag("MainCamera");
    driver.Step(1);
    cameras.Initialize(&orbit);
    std::vector<const RefFish*> duoChecks;
    // The fish row is argument 1 of this message, and it is stored as a pointer so that its
    // identity can be checked.
    user->RegisterMessageHandler(GAME_MESSAGE::CHECK_DUO_FISH, [&duoChecks](const GameMessageArgs& args)
                                 { duoChecks.push_back(GetGameMessageArg<const RefFish*>(args, 1)); });
    struct Case
    {
        const char* tag;
        bool duoCheck;
    };
    for (const Case c : {Case{"Fish", true}, Case{"SanhoStone", false}, Case{"Ground", false}})
    {
        SCOPED_TRACE(c.tag);
        duoChecks.clear();
        lumar::GameObject* target = lumar::GameObject::Create(c.tag);
        target->SetTag(c.tag);
        if (std::string(c.tag) == "SanhoStone")
            target->AddComponent<CObjectProperty>().id = 7;
        // Focuses the camera on the target before the photo is taken; the assert below makes sure
        // the camera manager really looks at it.
        CPopupCamera::ShowWithFocus(target->transform(), false);
        ASSERT_EQ(cameras.GetTargetObject(), &target->transform());
        popup->photoTake->OnTakePhoto();
        EXPECT_EQ(duoChecks.size(), c.duoCheck ? 1u : 0u);
        // The expect above does not stop the test, so this guards the index when a fish produced
        // no check.
        if (c.duoCheck && !duoChecks.empty())
        {
            // Compares addresses: the message must carry the table's own row, not a copy with
            // equal fields.
            EXPECT_EQ(duoChecks[0], &row);
        }
        // A forced exit closes the popup from the capture page in one call, so the next case
        // starts afresh.
        popup->Exit(true);
    }
}

} // namespace
} // namespace ExpansionMap
