/*
 * Runs the three scenes of the camera-view tutorial. Scenes 1 and 3 share TargetViewButton, which
 * points at one button or skips the scene when it is missing. Scene 2 has no target: its routine
 * opens the middle of the screen for a fixed time, closes it again and ends the scene itself.
 */
#include "game/tutorial/CTutorialSequence_CameraView.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/tutorial/TutorialPaths.h"
#include "game/tutorial/TutorialTargets.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainDefault.h"

namespace ExpansionMap
{
namespace
{
namespace Paths = TutorialPaths;

// Seconds of game time in which scene 2 lets the player turn the camera.
constexpr float kFreeCameraSeconds = 3.0f;

// The scene number is used only to skip when the button is missing, so it must be the number of
// the calling scene.
void TargetViewButton(CTutorialManager& manager, std::string_view path, int scene)
{
    lumar::GameObject* button = CTutorialSequence::FindUnderCanvas(path);
    if (button == nullptr)
    {
        lumar::Log::Error("## Tutorial ## OBJECT FIND FAIL.");
        TutorialTargets::SkipSceneWithoutTarget(manager, CTutorialSequence_CameraView::kSeq, scene);
        return;
    }
    TutorialTargets::TargetButtonAndArrow(manager, button);
}
} // namespace

void CTutorialSequence_CameraView::Initialize(CUser& owner, CTutorialManager& tutorials)
{
    // The base is initialised before the actions are registered, because the scenes use its
    // manager member.
    CTutorialSequence::Initialize(owner, tutorials);
    tutorials.AddTutorialAction(
        kSeq, 1, [this] { OnTutorialScene_01(); }, nullptr);
    tutorials.AddTutorialAction(
        kSeq, 2, [this] { OnTutorialScene_02(); }, nullptr);
    tutorials.AddTutorialAction(
        kSeq, 3, [this] { OnTutorialScene_03(); }, nullptr);
}

void CTutorialSequence_CameraView::OnTutorialScene_01()
{
    manager->SetUI_SkipBtn(false);
    TargetViewButton(*manager, Paths::kViewButton, 1);
}

void CTutorialSequence_CameraView::OnTutorialScene_02()
{
    manager->SetUI_SkipBtn(false);
    manager->StartTutorialRoutine(
        [](CTutorialManager* tutorials) -> lumar::Routine
        {
            if (CUIManager* ui = CUIManager::Get())
                if (CMainDefault* bar = ui->get_component<CMainDefault>())
                    bar->Show_Default();
            // The full lock gives way to the top and bottom locks, so the middle of the screen
            // takes touches while the bars stay blocked. After the wait the two steps are undone
            // in reverse, and the full lock is back before the scene ends.
            tutorials->SetUI_Lock(false);
            tutorials->SetUI_Lock_TopBottom(true);
            co_await lumar::WaitForSeconds{kFreeCameraSeconds};
            tutorials->SetUI_Lock_TopBottom(false);
            tutorials->SetUI_Lock(true);
            tutorials->OnEndScene(TutorialDefine::SCENE_END_CODE::CODE_EVENT);
        }(manager));
}

void CTutorialSequence_CameraView::OnTutorialScene_03()
{
    manager->SetUI_SkipBtn(false);
    TargetViewButton(*manager, Paths::kViewResetButton, 3);
}

} // namespace ExpansionMap
