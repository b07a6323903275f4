/*
 * Runs the 18 scenes of the forced first-play tutorial. Initialize registers them from a table,
 * and the manager then calls one action per scene. Some scenes only set the overlay and leave the
 * ending to AutoSkip, some point at an object found by path, and those whose target may appear
 * late start a routine that waits for it. Scene 3 differs: its touch handler counts the taps and
 * ends the scene itself. A directly searched target that is missing is logged and its scene
 * skipped, so the tutorial does not hang on it.
 */
#include "game/tutorial/CTutorialSequence_Force.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/photo/CPopupCamera.h"
#include "game/progression/CStoneManager.h"
#include "game/scene/AudioManager.h"
#include "game/tutorial/ITutorialHost.h"
#include "game/tutorial/TutorialPaths.h"
#include "game/tutorial/TutorialTargets.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{
using TutorialTargets::ChildOf;
using TutorialTargets::SkipSceneWithoutTarget;
using TutorialTargets::TargetAll;
namespace Paths = TutorialPaths;

// Sends the stone's new animation to the user as a game message with the type as its argument.
// Without a user nothing is sent and the calling scene carries on with its other steps.
void SendStoneAnimation(CUser* user, CStoneManager::ANIMATION_TYPE type)
{
    if (user != nullptr)
        user->HandleMessage(GAME_MESSAGE::STONE_ANIMATION, MakeGameMessageArgs(type));
}

// The form for messages without arguments; like SendStoneAnimation it does nothing when there is
// no user.
void Send(CUser* user, GAME_MESSAGE message)
{
    if (user != nullptr)
        user->HandleMessage(message);
}

// Accepts null, so callers can pass the registered popup without checking it. A popup that exists
// but is inactive or disabled counts as closed.
bool PhotoModeOpen(const CPopupCamera* popup)
{
    return popup != nullptr && popup->isActiveAndEnabled();
}

// An object of the photo popup at `path`; null when the popup or the object is missing.
lumar::GameObject* PhotoPopupChild(std::string_view path)
{
    CPopupCamera* popup = CPopupCamera::Registered();
    return popup != nullptr ? ChildOf(&popup->gameObject(), path) : nullptr;
}

// The button hook at a bottom tab, the arrow and the message box at its icon.
void TargetTabButton(CTutorialManager& manager, std::string_view buttonPath, int scene)
{
    lumar::GameObject* button = CTutorialSequence::FindUnderCanvas(buttonPath);
    if (button == nullptr)
    {
        lumar::Log::Error("tutorial: scene {} has no tab button at {}", scene, buttonPath);
        SkipSceneWithoutTarget(manager, CTutorialSequence_Force::kSeq, scene);
        return;
    }
    // The click belongs to the whole tab, but the arrow and the message box point at its icon. A
    // tab without an icon serves as its own pointing target.
    lumar::GameObject* icon = ChildOf(button, "Icon");
    if (icon == nullptr)
        icon = button;
    TutorialTargets::HookButton(manager, button);
    manager.SetTarget_Arrow(icon);
    manager.SetTarget_MessageBox(icon);
}
} // namespace

void CTutorialSequence_Force::Initialize(CUser& owner, CTutorialManager& tutorials)
{
    CTutorialSequence::Initialize(owner, tutorials);
    sanhoStoneTouchCount = 0;
    sanhoStoneTouched = false;
    // Pairs each scene number with its method. A new scene needs an entry here, or the manager
    // gets no action for it.
    const std::pair<int, void (CTutorialSequence_Force::*)()> scenes[] = {
        {1, &CTutorialSequence_Force::OnTutorialScene_01},
        {2, &CTutorialSequence_Force::OnTutorialScene_02},
        {3, &CTutorialSequence_Force::OnTutorialScene_03},
        {4, &CTutorialSequence_Force::OnTutorialScene_04},
        {5, &CTutorialSequence_Force::OnTutorialScene_05},
        {6, &CTutorialSequence_Force::OnTutorialScene_06},
        {7, &CTutorialSequence_Force::OnTutorialScene_07},
        {8, &CTutorialSequence_Force::OnTutorialScene_08},
        {9, &CTutorialSequence_Force::OnTutorialScene_09},
        {10, &CTutorialSequence_Force::OnTutorialScene_10},
        {11, &CTutorialSequence_Force::OnTutorialScene_11},
        {12, &CTutorialSequence_Force::OnTutorialScene_12},
        {13, &CTutorialSequence_Force::OnTutorialScene_13},
        {14, &CTutorialSequence_Force::OnTutorialScene_14},
        {15, &CTutorialSequence_Force::OnTutorialScene_15},
        {16, &CTutorialSequence_Force::OnTutorialScene_16},
        {17, &CTutorialSequence_Force::OnTutorialScene_17},
        {18, &CTutorialSequence_Force::OnTutorialScene_18},
    };
    for (const auto& [scene, action] : scenes)
    {
        // Stays empty for every scene but 3, the one scene that reacts to touches on the
        // full-screen lock.
        std::function<void()> onTouch;
        if (scene == 3)
            onTouch = [this] { OnTutorialScene_01_03_OnScreenTouch(); };
        // The lambda keeps its own copy of the member pointer, since the table is a local array
        // that is gone when Initialize returns. It also holds a raw this, so the sequence must
        // outlive the registered actions.
        tutorials.AddTutorialAction(
            kSeq, scene, [this, call = action] { (this->*call)(); }, std::move(onTouch));
    }
}

void CTutorialSequence_Force::OnTutorialScene_01()
{
    SendStoneAnimation(user, CStoneManager::ANIMATION_TYPE::SLEEP);
    // The start is reported for first-time visitors only; a return visitor plays the same scene
    // without a second report.
    if (!manager->isReturnVisitor())
        Service<ITutorialHost>::Get().ReportTutorialStart();
    manager->SetUI_VeskIntro(true);
    manager->SetUI_SkipBtn(false);
    manager->AutoSkip(6.0f);
}

void CTutorialSequence_Force::OnTutorialScene_02()
{
    SendStoneAnimation(user, CStoneManager::ANIMATION_TYPE::SLEEP);
    manager->SetUI_Finger(true);
}

void CTutorialSequence_Force::OnTutorialScene_03()
{
    // A replayed scene 3 (a resume, or a second run of one manager) counts from zero again.
    sanhoStoneTouchCount = 0;
    sanhoStoneTouched = false;
    SendStoneAnimation(user, CStoneManager::ANIMATION_TYPE::SLEEP);
    if (user != nullptr)
        user->userData().vitality.SetCurrentToZero_TutorialOnly();
    // The tap message is sent once here before the player has touched anything, and it does not
    // count: the shown number starts at 0.
    Send(user, GAME_MESSAGE::SCREEN_TAP);
    manager->SetUI_Finger(true);
    manager->SetUI_MessageParam(std::to_string(sanhoStoneTouchCount));
    // Undoes the IGNORE_TAP_INPUT that the tenth touch sends, so a replayed scene 3 accepts taps
    // again.
    Send(user, GAME_MESSAGE::RESTORE_TAP_INPUT);
}

// Runs once per touch of the lock during scene 3. It hides the finger on the first touch, passes
// the tap on to the game, shows the new count and ends the scene when the goal is reached.
void CTutorialSequence_Force::OnTutorialScene_01_03_OnScreenTouch()
{
    if (!sanhoStoneTouched)
    {
        sanhoStoneTouched = true;
        manager->SetUI_Finger(false);
    }
    ++sanhoStoneTouchCount;
    Send(user, GAME_MESSAGE::SCREEN_TAP);
    manager->SetUI_MessageParam(std::to_string(sanhoStoneTouchCount));
    // The count is raised before this test, so the tenth touch itself ends the scene: touch 9
    // gives 9 and goes on, touch 10 gives 10 and ends it.
    if (sanhoStoneTouchCount >= kStoneTouchesToEnd)
    {
        manager->OnEndScene(TutorialDefine::SCENE_END_CODE::CODE_EVENT);
        Send(user, GAME_MESSAGE::IGNORE_TAP_INPUT);
    }
}

void CTutorialSequence_Force::OnTutorialScene_04()
{
    SendStoneAnimation(user, CStoneManager::ANIMATION_TYPE::WAKEUP);
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->stoneWakeup);
    manager->AutoSkip(3.0f);
}

void CTutorialSequence_Force::OnTutorialScene_05()
{
    lumar::GameObject* counter = FindUnderCanvas(Paths::kVitalityCounter);
    if (counter == nullptr)
    {
        lumar::Log::Error("## TUTORIAL 05 ## OBJECT FIND FAIL.");
        SkipSceneWithoutTarget(*manager, kSeq, 5);
        return;
    }
    manager->SetTarget_MessageBox(counter);
}

void CTutorialSequence_Force::OnTutorialScene_06()
{
    lumar::GameObject* menu = FindUnderCanvas(Paths::kMenuButton);
    if (menu == nullptr)
    {
        lumar::Log::Error("## TUTORIAL 06 ## OBJECT FIND FAIL.");
        SkipSceneWithoutTarget(*manager, kSeq, 6);
        return;
    }
    TargetAll(*manager, menu);
}

void CTutorialSequence_Force::OnTutorialScene_07()
{
    manager->StartTutorialRoutine(IE_StoneLevelUp());
}

void CTutorialSequence_Force::OnTutorialScene_08()
{
    // The list is locked before the search, so it is held still even when the skill cells are
    // missing and the scene is skipped.
    ComponentInstanceLock<lumar::ui::ScrollRect>(Paths::kStoneList);
    lumar::GameObject* skills = FindUnderCanvas(Paths::kSkillCells);
    if (skills == nullptr)
    {
        lumar::Log::Error("## TUTORIAL 08 ## OBJECT FIND FAIL.");
        SkipSceneWithoutTarget(*manager, kSeq, 8);
        return;
    }
    manager->SetTarget_MessageBox(skills);
}

void CTutorialSequence_Force::OnTutorialScene_09()
{
    // Scene 9 asks for the lock itself and so does not depend on scene 8 having run before it.
    ComponentInstanceLock<lumar::ui::ScrollRect>(Paths::kStoneList);
    TargetTabButton(*manager, Paths::kCoralTabButton, 9);
}

void CTutorialSequence_Force::OnTutorialScene_10()
{
    manager->StartTutorialRoutine(IE_FirstCell(std::string(Paths::kCoralList),
                                               std::string(Paths::kCoralListContent),
                                               std::string(Paths::kCoralCellButton)));
}

void CTutorialSequence_Force::OnTutorialScene_11()
{
    manager->AutoSkip(3.0f);
}

void CTutorialSequence_Force::OnTutorialScene_12()
{
    // The same wait as in scene 10: both scenes point at the button in the first coral cell.
    manager->StartTutorialRoutine(IE_FirstCell(std::string(Paths::kCoralList),
                                               std::string(Paths::kCoralListContent),
                                               std::string(Paths::kCoralCellButton)));
}

void CTutorialSequence_Force::OnTutorialScene_13()
{
    ComponentInstanceLock<lumar::ui::RecyclingList>(Paths::kCoralList);
    TargetTabButton(*manager, Paths::kFishTabButton, 13);
}

void CTutorialSequence_Force::OnTutorialScene_14()
{
    manager->StartTutorialRoutine(IE_FirstCell(std::string(Paths::kFishList),
                                               std::string(Paths::kFishListContent),
                                               std::string(Paths::kFishCellButton)));
}

void CTutorialSequence_Force::OnTutorialScene_15()
{
    manager->AutoSkip(5.0f);
}

void CTutorialSequence_Force::OnTutorialScene_16()
{
    // Photo mode is opened here only if the popup is registered but not open yet. When the player
    // already opened it, Show is not called a second time.
    if (CPopupCamera* popup = CPopupCamera::Registered(); popup != nullptr && !PhotoModeOpen(popup))
        CPopupCamera::Show();
    // Searched after Show, and null both for a missing popup and for a popup without a shutter;
    // either way the scene is skipped.
    lumar::GameObject* shutter = PhotoPopupChild(Paths::kPhotoShutter);
    if (shutter == nullptr)
    {
        lumar::Log::Error("tutorial: no shutter in photo mode ({})", Paths::kPhotoShutter);
        SkipSceneWithoutTarget(*manager, kSeq, 16);
        return;
    }
    TargetAll(*manager, shutter);
}

void CTutorialSequence_Force::OnTutorialScene_17()
{
    lumar::GameObject* back = PhotoPopupChild(Paths::kPhotoBack);
    if (back == nullptr)
    {
        lumar::Log::Error("tutorial: no back button in photo mode ({})", Paths::kPhotoBack);
        SkipSceneWithoutTarget(*manager, kSeq, 17);
        return;
    }
    TargetAll(*manager, back);
}

void CTutorialSequence_Force::OnTutorialScene_18()
{
    CPopupCamera* popup = CPopupCamera::Registered();
    // Photo mode is closed only if it is still open. PhotoModeOpen also rules out a null popup, so
    // the call to Exit needs no check of its own.
    if (PhotoModeOpen(popup))
        popup->Exit(true);
}

// Uses members after each suspension, so the sequence must stay alive until the routine ends or is
// stopped.
lumar::Routine CTutorialSequence_Force::IE_StoneLevelUp()
{
    co_await lumar::WaitForEndOfFrame{};
    co_await lumar::WaitForEndOfFrame{};
    ComponentInstanceLock<lumar::ui::ScrollRect>(Paths::kStoneList);
    lumar::GameObject* button = nullptr;
    co_await manager->WaitForTarget([] { return FindUnderCanvas(Paths::kStoneLevelUpButton); }, button,
                                    std::string(Paths::kStoneLevelUpButton));
    // The wait can finish without a button; targeting is left out then.
    if (button == nullptr)
        co_return;
    TargetAll(*manager, button);
}

// The paths are taken by value because the callers pass temporaries. The copies live in the
// coroutine frame, so the finder's references to them stay valid through the whole wait.
lumar::Routine CTutorialSequence_Force::IE_FirstCell(std::string listPath, std::string contentPath,
                                                     std::string cellButton)
{
    co_await lumar::WaitForEndOfFrame{};
    co_await lumar::WaitForEndOfFrame{};
    ComponentInstanceLock<lumar::ui::RecyclingList>(listPath);
    lumar::GameObject* button = nullptr;
    co_await manager->WaitForTarget(
        [&]() -> lumar::GameObject*
        {
            lumar::GameObject* content = FindUnderCanvas(contentPath);
            // An empty list counts as not ready yet. Returning null keeps the wait going and keeps
            // GetChild(0) off a list without children.
            if (content == nullptr || content->transform().childCount() < 1)
                return nullptr;
            return ChildOf(&content->transform().GetChild(0)->gameObject(), cellButton);
        },
        button, contentPath + "/" + cellButton);
    if (button == nullptr)
        co_return;
    // Two more frames pass between finding the cell and pointing at it, so the list has time to
    // settle around the new cell.
    co_await lumar::WaitForEndOfFrame{};
    co_await lumar::WaitForEndOfFrame{};
    TargetAll(*manager, button);
}

} // namespace ExpansionMap
