/*
 * Runs the two scenes of the shop sub-menu tutorial, which differ only in their paths and scene
 * number. Each turns the skip button off and starts TargetSubmenu, which points at a tab and locks
 * a scroll area one frame later. If the tab is missing, the scene is skipped and nothing is
 * locked.
 */
#include "game/tutorial/CTutorialSequence_ShopSubmenu.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "game/tutorial/TutorialPaths.h"
#include "game/tutorial/TutorialTargets.h"

namespace ExpansionMap
{
namespace
{
namespace Paths = TutorialPaths;

// Points at a sub-menu tab, then freezes the list below it from the next frame on.
lumar::Routine TargetSubmenu(CTutorialSequence_ShopSubmenu* self, std::string_view tabPath,
                             std::string_view lockPath, int scene)
{
    lumar::GameObject* tab = CTutorialSequence::FindUnderCanvas(tabPath);
    if (tab == nullptr)
    {
        lumar::Log::Error("target is null. seq:{}, scene:{}", CTutorialSequence_ShopSubmenu::kSeq, scene);
        TutorialTargets::SkipSceneWithoutTarget(*self->manager, CTutorialSequence_ShopSubmenu::kSeq, scene);
        co_return;
    }
    TutorialTargets::TargetAll(*self->manager, tab);
    co_await lumar::NextFrame{};
    self->ComponentInstanceLock<lumar::ui::ScrollRect>(lockPath);
}
} // namespace

void CTutorialSequence_ShopSubmenu::Initialize(CUser& owner, CTutorialManager& tutorials)
{
    CTutorialSequence::Initialize(owner, tutorials);
    tutorials.AddTutorialAction(
        kSeq, 1, [this] { OnTutorialScene_01(); }, nullptr);
    tutorials.AddTutorialAction(
        kSeq, 2, [this] { OnTutorialScene_02(); }, nullptr);
}

void CTutorialSequence_ShopSubmenu::OnTutorialScene_01()
{
    manager->SetUI_SkipBtn(false);
    // The routine keeps views of the paths, not copies of the text, so the paths passed here must
    // outlive it. The sequence passed as self must do so too, as it is used after the frame wait.
    manager->StartTutorialRoutine(TargetSubmenu(this, Paths::kShopPackageTab, Paths::kShopPearlList, 1));
}

void CTutorialSequence_ShopSubmenu::OnTutorialScene_02()
{
    // Scene 2 points at the character tab while locking the package scroll area, the sub-menu that
    // scene 1 led to.
    manager->SetUI_SkipBtn(false);
    manager->StartTutorialRoutine(
        TargetSubmenu(this, Paths::kShopCharacterTab, Paths::kShopPackageScroll, 2));
}

} // namespace ExpansionMap
