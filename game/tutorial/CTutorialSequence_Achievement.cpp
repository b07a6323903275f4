/*
 * Runs the two scenes of the achievement tutorial as routines on the tutorial manager. Initialize
 * registers one action per scene; when the manager runs it, the action turns the skip button off,
 * waits two frames, locks the scrolling parts and then points the player at a button. Scene 1
 * looks for its button once and skips itself if it is missing, while scene 2 waits for a list row
 * to appear.
 */
#include "game/tutorial/CTutorialSequence_Achievement.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "game/tutorial/TutorialPaths.h"
#include "game/tutorial/TutorialTargets.h"

namespace ExpansionMap
{
namespace
{
namespace Paths = TutorialPaths;
using TutorialTargets::ChildOf;
using TutorialTargets::TargetAll;

// The row of the achievement list that scene 2 points at (the second).
constexpr int kTargetRow = 1;
// Scene 2 keeps waiting while the list content has fewer children than this: with two rows the
// finder returns null, with three it takes index 1.
constexpr int kRowsBeforeTarget = 3;
} // namespace

void CTutorialSequence_Achievement::Initialize(CUser& owner, CTutorialManager& tutorials)
{
    CTutorialSequence::Initialize(owner, tutorials);
    // The actions hold a raw this, so the sequence must outlive its registration with the manager.
    // The null last argument means that the scene has no touch handler.
    tutorials.AddTutorialAction(
        kSeq, 1, [this] { OnTutorialScene_01(); }, nullptr);
    tutorials.AddTutorialAction(
        kSeq, 2, [this] { OnTutorialScene_02(); }, nullptr);
}

void CTutorialSequence_Achievement::OnTutorialScene_01()
{
    manager->SetUI_SkipBtn(false);
    // The lambda takes self as a parameter because parameters are copied into the coroutine frame,
    // whereas captures would be gone with the temporary lambda once this statement ends.
    manager->StartTutorialRoutine(
        [](CTutorialSequence_Achievement* self) -> lumar::Routine
        {
            co_await lumar::WaitForEndOfFrame{};
            co_await lumar::WaitForEndOfFrame{};
            self->ComponentInstanceLock<lumar::ui::ScrollRect>(Paths::kStoneList);
            lumar::GameObject* button = FindUnderCanvas(Paths::kAchievementButton);
            if (button == nullptr)
            {
                lumar::Log::Error("## OnTutorialScene_01 ## OBJECT FIND FAIL.");
                TutorialTargets::SkipSceneWithoutTarget(*self->manager, kSeq, 1);
                co_return;
            }
            TargetAll(*self->manager, button);
        }(this));
}

void CTutorialSequence_Achievement::OnTutorialScene_02()
{
    manager->SetUI_SkipBtn(false);
    manager->StartTutorialRoutine(
        [](CTutorialSequence_Achievement* self) -> lumar::Routine
        {
            co_await lumar::WaitForEndOfFrame{};
            co_await lumar::WaitForEndOfFrame{};
            self->ComponentInstanceLock<lumar::ui::ScrollRect>(Paths::kAchievementScrollView);
            self->ComponentInstanceLock<lumar::ui::RecyclingList>(Paths::kAchievementList);
            lumar::GameObject* button = nullptr;
            co_await self->manager->WaitForTarget(
                []() -> lumar::GameObject*
                {
                    lumar::GameObject* content = FindUnderCanvas(Paths::kAchievementListContent);
                    if (content == nullptr || content->transform().childCount() < kRowsBeforeTarget)
                        return nullptr;
                    return ChildOf(&content->transform().GetChild(kTargetRow)->gameObject(),
                                   Paths::kAchievementCellButton);
                },
                button, std::string(Paths::kAchievementListContent));
            // A null button after the wait means that no row button turned up, so there is nothing
            // to target.
            if (button == nullptr)
                co_return;
            co_await lumar::WaitForEndOfFrame{};
            co_await lumar::WaitForEndOfFrame{};
            // Repeated after the waits, so the skip button is off when the target is set, whatever
            // happened to it in between.
            self->manager->SetUI_SkipBtn(false);
            TargetAll(*self->manager, button);
        }(this));
}

} // namespace ExpansionMap
