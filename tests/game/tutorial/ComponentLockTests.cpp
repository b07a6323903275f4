// The sequences' component lock: a component under the UI canvas is frozen for one scene and given
// back when the scene or the sequence ends.
#include <gtest/gtest.h>

#include "tests/game/tutorial/TutorialOverlayFixture.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/tutorial/CTutorialSequence.h"
#include "game/tutorial/CTutorialSequenceController.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{

using TutorialDefine::SCENE_END_CODE;
using TutorialDefine::TUTORIAL_END_CODE;

// Adds to the overlay fixture a shortcut to the sequence under test and a way to place a lockable
// list under a known name.
class ComponentLockTest : public TutorialTest::OverlayFixture
{
protected:
    CTutorialSequence& Sequence() { return *manager->sequenceAction()->seq_ShopSubmenu; }

    // The name doubles as the path that ComponentInstanceLock looks up, so it must be unique
    // within a test.
    lumar::ui::ScrollRect& MakeList(const std::string& name, bool enabled)
    {
        auto& list = MakeTarget(name, {0.0f, 0.0f}, {100.0f, 100.0f}).AddComponent<lumar::ui::ScrollRect>();
        list.SetEnabled(enabled);
        return list;
    }
};

TEST_F(ComponentLockTest, ALockedComponentComesBackWhenItsSceneEnds)
{
    struct Row
    {
        const char* name;
        bool enabledBefore;
        bool endsTheSequence; // else the scene ends with a scene after it
    };
    for (const Row& row :
         {Row{"SceneEnd", true, false}, Row{"SequenceEnd", true, true}, Row{"AlreadyDisabled", false, false}})
    {
        SCOPED_TRACE(row.name);
        // Progress left by the previous row is cleared so that each row starts the tutorial from
        // the same state.
        user->userData().tutorialManagement.tutorialProgress.clear();
        Start();
        // Lists of earlier rows are not removed, so the row's name goes into the object name to
        // keep the lookup on this list.
        lumar::ui::ScrollRect& list = MakeList(std::string("List_") + row.name, row.enabledBefore);
        Sequence().ComponentInstanceLock<lumar::ui::ScrollRect>(std::string("List_") + row.name);
        EXPECT_FALSE(list.enabled()) << "frozen while the scene plays";
        if (row.endsTheSequence)
            manager->OnEndTutorial(TUTORIAL_END_CODE::SKIP);
        else
            manager->OnEndScene(SCENE_END_CODE::TOUCH_BUTTON);
        EXPECT_EQ(list.enabled(), row.enabledBefore) << "given back as it was";
        // Given back once: a later scene end leaves it as the game set it.
        list.SetEnabled(false);
        // The SequenceEnd row has already finished here. The others go on through another scene
        // end and the sequence end, and neither may restore the list again.
        if (manager->_isPlaying())
        {
            manager->OnEndScene(SCENE_END_CODE::TOUCH_BUTTON);
            manager->OnEndTutorial(TUTORIAL_END_CODE::SKIP);
        }
        // In the SceneEnd row the list was enabled before the lock, so a second restore would turn
        // it on and fail here.
        EXPECT_FALSE(list.enabled());
    }
}

TEST_F(ComponentLockTest, AMissingObjectOrComponentIsLoggedAndTheSceneGoesOn)
{
    Start();
    // This object exists but has no ScrollRect, so it reaches the component message, while
    // Nowhere/List already fails at the object.
    MakeTarget("Plain", {0.0f, 0.0f}, {10.0f, 10.0f});
    lumar::testing::LogCapture log;
    Sequence().ComponentInstanceLock<lumar::ui::ScrollRect>("Nowhere/List");
    Sequence().ComponentInstanceLock<lumar::ui::ScrollRect>("Plain");
    EXPECT_TRUE(log.Contains("Transform is none. path: Nowhere/List"));
    EXPECT_TRUE(log.Contains("Component is none. path: Plain"));
    manager->OnEndScene(SCENE_END_CODE::TOUCH_BUTTON);
    // The tutorial has moved on, so the two failed locks did not hold up the scene end.
    EXPECT_TRUE(CTutorialManager::IsPlaying(401, 2));
}

TEST_F(ComponentLockTest, ALockedObjectDestroyedDuringTheSceneIsSkippedAtItsEnd)
{
    Start();
    lumar::ui::ScrollRect& list = MakeList("Gone", true);
    Sequence().ComponentInstanceLock<lumar::ui::ScrollRect>("Gone");
    lumar::GameObject::Destroy(&list.gameObject());
    // The step lets the destruction take effect before the scene ends. From here on the list
    // reference is dangling, so the test asks only the manager.
    driver.Step(1);
    manager->OnEndScene(SCENE_END_CODE::TOUCH_BUTTON);
    EXPECT_TRUE(CTutorialManager::IsPlaying(401, 2));
}

} // namespace
} // namespace ExpansionMap
