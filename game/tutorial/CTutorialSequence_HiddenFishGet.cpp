/*
 * Runs the two scenes of the hidden-fish tutorial. Scene 1 targets the button of the revealed
 * popup at once, or skips itself if the popup is not showing. Scene 2 is a routine that opens the
 * fish menu, has the host move to the hidden cell and then ties the message box to the hidden tab;
 * its steps depend on each other and must keep their order.
 */
#include "game/tutorial/CTutorialSequence_HiddenFishGet.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/base/Service.h"
#include "game/tutorial/ITutorialHost.h"
#include "game/tutorial/TutorialPaths.h"
#include "game/tutorial/TutorialTargets.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainUI.h"

namespace ExpansionMap
{
namespace
{
namespace Paths = TutorialPaths;

// Shared by both scenes, so a missing target is logged in one form with its sequence and scene
// number.
void LogTargetMissing(int scene)
{
    lumar::Log::Error("target is null. seq:{}, scene:{}", CTutorialSequence_HiddenFishGet::kSeq, scene);
}
} // namespace

void CTutorialSequence_HiddenFishGet::Initialize(CUser& owner, CTutorialManager& tutorials)
{
    CTutorialSequence::Initialize(owner, tutorials);
    tutorials.AddTutorialAction(
        kSeq, 1, [this] { OnTutorialScene_01(); }, nullptr);
    tutorials.AddTutorialAction(
        kSeq, 2, [this] { OnTutorialScene_02(); }, nullptr);
}

void CTutorialSequence_HiddenFishGet::OnTutorialScene_01()
{
    lumar::GameObject* button = FindUnderCanvas(Paths::kRevealedButton);
    if (button == nullptr || !button->activeInHierarchy())
    {
        // After a restart the popup is gone: the skip stays, and the scene moves on.
        LogTargetMissing(1);
        TutorialTargets::SkipSceneWithoutTarget(*manager, kSeq, 1);
        return;
    }
    TutorialTargets::TargetAll(*manager, button);
    // Turned off only once a target exists; the early return above leaves the skip button to the
    // player.
    manager->SetUI_SkipBtn(false);
}

void CTutorialSequence_HiddenFishGet::OnTutorialScene_02()
{
    manager->SetUI_SkipBtn(false);
    manager->StartTutorialRoutine(
        [](CTutorialManager* tutorials) -> lumar::Routine
        {
            co_await lumar::WaitForEndOfFrame{};
            co_await lumar::WaitForEndOfFrame{};
            // Without the UI manager or the main UI the menu change is left out, and the search
            // below decides whether the scene can go on.
            if (CUIManager* ui = CUIManager::Get())
                if (CMainUI* main = ui->get_component<CMainUI>())
                    main->OnChangeMenu(CMainUI::MENUTYPE_MAIN::FISH);
            // The menu change gets a frame to take effect before the host moves to the cell and
            // the tab is looked up.
            co_await lumar::WaitForEndOfFrame{};
            Service<ITutorialHost>::Get().MoveToHiddenCell();
            lumar::GameObject* hidden = FindUnderCanvas(Paths::kHiddenFishTab);
            if (hidden == nullptr)
            {
                LogTargetMissing(2);
                TutorialTargets::SkipSceneWithoutTarget(*tutorials, kSeq, 2);
                co_return;
            }
            tutorials->SetUI_SkipBtn(false);
            // Just the message box gets a target here; no button is hooked for this scene.
            tutorials->SetTarget_MessageBox(hidden);
        }(manager));
}

} // namespace ExpansionMap
