// The stone object (its mark for touches, the talk anchor and the faces) and the stone's speech bubble.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/economy/Stone.h"
#include "game/frame/CObjectProperty.h"
#include "game/progression/CStone.h"
#include "game/progression/CStoneTalk.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace ExpansionMap
{
namespace
{

// An animator whose triggers stay set (one state, no transitions), with these parameters.
lumar::anim::Animator& AddAnimator(lumar::GameObject& object, std::initializer_list<const char*> triggers,
                                   std::initializer_list<const char*> bools = {})
{
    // ordered_json keeps the keys in the order written. The extra braces around the layer and the
    // state make each a one-element array instead of an object. The parameter array starts empty
    // and is filled by the two loops below.
    nlohmann::ordered_json json = {{"name", "test"},
                                   {"parameters", nlohmann::ordered_json::array()},
                                   {"layers", {{{"name", "Base Layer"}, {"states", {{{"name", "Idle"}}}}}}}};
    for (const char* t : triggers)
        json["parameters"].push_back({{"name", t}, {"type", "trigger"}});
    for (const char* b : bools)
        json["parameters"].push_back({{"name", b}, {"type", "bool"}});
    auto& animator = object.AddComponent<lumar::anim::Animator>();
    animator.SetController(std::make_shared<const lumar::anim::AnimatorController>(
        lumar::anim::AnimatorController::FromJson(json)));
    return animator;
}

// Calls nest to build a path, as in Child(*Child(*face, "bg_stone_default"), "collider"). The
// returned pointer is not owned by the caller.
lumar::GameObject* Child(lumar::GameObject& parent, const char* name)
{
    return lumar::GameObject::Create(name, &parent.transform());
}

// Builds a small map piece: bg_stone_01 holds bg_ground and bg_stone, and bg_stone holds pos_talk
// and the face object. CStone itself is not created here, because a test may first set up the
// record that CStone::Create reads.
class CStoneTests : public ProgressionTest::ProgressionFixture
{
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        stoneRoot = lumar::GameObject::Create("bg_stone_01");
        Child(*stoneRoot, "bg_ground")->SetTag("Ground");
        lumar::GameObject* stone = Child(*stoneRoot, "bg_stone");
        anchor = Child(*stone, "pos_talk");
        // The face object and its child below share the name bg_stone_default. The animator sits
        // on the outer one, so a lookup that stopped at the inner one would find no animator.
        lumar::GameObject* face = Child(*stone, "bg_stone_default");
        faceAnimator = &AddAnimator(*face, {"random01", "random02", "random03", "tap"}, {"wakeup"});
        collider = Child(*Child(*face, "bg_stone_default"), "collider");
        collider->SetTag("SanhoStone");
        // Carries the same tag as the collider but comes later in the tree. It is the object that
        // must stay unmarked when the search stops at the first match.
        secondTagged = Child(*face, "other");
        secondTagged->SetTag("SanhoStone");
    }

    lumar::GameObject* stoneRoot = nullptr;
    lumar::GameObject* anchor = nullptr;
    lumar::GameObject* collider = nullptr;
    lumar::GameObject* secondTagged = nullptr;
    lumar::anim::Animator* faceAnimator = nullptr;
};

TEST_F(CStoneTests, TheStoneMarksItsFirstTaggedChildWithItsIdxAndFindsItsAnchorAndFace)
{
    // Held by reference on purpose: the stone has to work on the player's own record, and the
    // level check at the end reads the change back through this same variable.
    Stone& record = user->userData().stone;
    record.idx = 7;
    CStone* stone = CStone::Create(record, stoneRoot->transform());
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stoneRoot->GetComponent<CStone>(), stone);
    ASSERT_NE(collider->GetComponent<CObjectProperty>(), nullptr);
    EXPECT_EQ(collider->GetComponent<CObjectProperty>()->id, 7);
    EXPECT_EQ(secondTagged->GetComponent<CObjectProperty>(), nullptr);
    EXPECT_EQ(stone->pos_talk(), &anchor->transform());
    EXPECT_EQ(stone->animator_face(), faceAnimator);
    // Read before the call, so the check holds whatever level a new record starts with.
    const int level = record.level;
    stone->IncreaseLevel(2);
    EXPECT_EQ(record.level, level + 2);
}

TEST_F(CStoneTests, FacesPlayTheirTriggersAndOtherNumbersPlayNothing)
{
    struct Case
    {
        int number;
        const char* trigger; // nullptr: none
    };
    // The valid faces are 1 to 3. The values 0 and 4 sit just outside that range, and -1 covers a
    // negative number.
    const Case cases[] = {{1, "random01"}, {2, "random02"}, {3, "random03"},
                          {0, nullptr},    {4, nullptr},    {-1, nullptr}};
    CStone* stone = CStone::Create(user->userData().stone, stoneRoot->transform());
    auto& playback = faceAnimator->playback();
    for (const Case& c : cases)
    {
        // The test controller has no transition that would use a trigger up, so random01 from the
        // first case would still be set in the second without this reset.
        for (const char* t : {"random01", "random02", "random03", "tap"})
            playback.ResetTrigger(t);
        stone->PlayAnimationRandomFace(c.number);
        // Looks at the four triggers and not just the expected one, so a face that also fired
        // another would fail. The null test comes first and keeps a null pointer out of the string
        // comparison, and std::string compares the text where two char pointers would compare
        // addresses.
        for (const char* t : {"random01", "random02", "random03", "tap"})
            EXPECT_EQ(playback.IsTriggerSet(t), c.trigger != nullptr && std::string(t) == c.trigger)
                << "face " << c.number << ", trigger " << t;
    }
    stone->PlayAnimationTap();
    EXPECT_TRUE(playback.IsTriggerSet("tap"));
    // A tap alone must not wake the stone. The bool is false up to here and is set by the wake-up
    // call that follows.
    EXPECT_FALSE(playback.GetBool("wakeup"));
    stone->PlayAnimationWakeUp();
    EXPECT_TRUE(playback.GetBool("wakeup"));
}

TEST_F(CStoneTests, AStoneWithoutFaceOrAnchorPlaysNothingAndStillMarksItsCollider)
{
    lumar::GameObject* bare = lumar::GameObject::Create("bare_stone");
    // The tagged object hangs directly under the root, with no bg_stone level between, so the
    // marking may not depend on the usual tree.
    Child(*bare, "mesh")->SetTag("SanhoStone");
    CStone* stone = CStone::Create(user->userData().stone, bare->transform());
    EXPECT_EQ(stone->pos_talk(), nullptr);
    EXPECT_EQ(stone->animator_face(), nullptr);
    // These three calls have no result to check. They pass by returning although there is no
    // animator to play on.
    stone->PlayAnimationRandomFace(1);
    stone->PlayAnimationTap();
    stone->PlayAnimationWakeUp();
    EXPECT_NE(bare->transform().Find("mesh")->gameObject().GetComponent<CObjectProperty>(), nullptr);
}

TEST_F(CStoneTests, TheShippedFaceSleepsUntilWakeUpAndThenShowsOneFacePerTrigger)
{
    // The map's face object: the faces under "face", driven by the shipped controller.
    lumar::GameObject* face = lumar::GameObject::Create("bg_stone_default");
    lumar::GameObject* faces = Child(*face, "face");
    for (const char* f : {"idle", "blink", "happy", "surprised", "sleep"})
        Child(*faces, f);
    auto& animator = face->AddComponent<lumar::anim::Animator>();
    ASSERT_TRUE(animator.LoadController("Animation/StoneFace"));
    // A face counts as shown when its x scale is above one half, so the faces are told apart by
    // scale and not by their active flag. Two at once would read "idle+happy" and none would read
    // "", so either fault shows in the failure message.
    auto shownFace = [&]
    {
        std::string shown;
        for (int i = 0; i < faces->transform().childCount(); ++i)
            if (faces->transform().GetChild(i)->localScale().x > 0.5f)
                shown += (shown.empty() ? "" : "+") + faces->transform().GetChild(i)->gameObject().name();
        return shown;
    };
    struct Step
    {
        const char* trigger; // "wakeup": the bool; nullptr: time only
        float seconds;
        const char* shown;
    };
    // The steps run on one animator and build on each other, so their order matters. random01
    // changes nothing during sleep. Waking shows "surprised" at first and settles to "idle" within
    // the next 1.5 seconds. After that random02 and tap show "happy", random03 shows "surprised",
    // and time alone leads back to "idle".
    const Step steps[] = {
        {nullptr, 0.1f, "sleep"}, {"random01", 0.5f, "sleep"}, {"wakeup", 0.3f, "surprised"},
        {nullptr, 1.5f, "idle"},  {"random02", 0.2f, "happy"}, {nullptr, 2.0f, "idle"},
        {"tap", 0.1f, "happy"},   {nullptr, 1.0f, "idle"},     {"random03", 0.2f, "surprised"},
    };
    for (const Step& s : steps)
    {
        // wakeup is a bool parameter and needs SetBool. It stays true for the remaining steps,
        // while the others are triggers that are set once per step.
        if (s.trigger != nullptr && std::string(s.trigger) == "wakeup")
            animator.SetBool("wakeup", true);
        else if (s.trigger != nullptr)
            animator.SetTrigger(s.trigger);
        driver.AdvanceTime(s.seconds, 0.05f);
        EXPECT_EQ(shownFace(), s.shown) << (s.trigger ? s.trigger : "time");
    }
}

// Sets up the bubble under UI_StoneTalk as Obj/Text_Set/Text, with the talk component on the root.
// The root stays active while tests switch the bubble object on and off.
class CStoneTalkTests : public ProgressionTest::ProgressionFixture
{
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        lumar::ui::Localization::Shared().LoadDefault();
        // The localization object is shared by the whole process and some tests switch it to "ko".
        // Setting the language here and again in TearDown keeps one test's language out of the
        // next.
        lumar::ui::Localization::Shared().SetLanguage("en");
        anchor = lumar::GameObject::Create("pos_talk");
        lumar::GameObject* root = lumar::GameObject::Create("UI_StoneTalk");
        bubble = Child(*root, "Obj");
        // Starts hidden, so an active bubble later on means that a line was shown.
        bubble->SetActive(false);
        bubbleAnimator = &AddAnimator(*bubble, {"Show", "Hide"});
        text = &Child(*Child(*bubble, "Text_Set"), "Text")->AddComponent<lumar::ui::Text>();
        talk = &root->AddComponent<CStoneTalk>();
        talk->Initialize(&anchor->transform());
        // Half-second frames put 9.5 and 10.0 exactly on frame ends, and 0.5 adds up without
        // rounding. The tests can therefore check the last frame before a mark and the mark
        // itself.
        driver.SetFrameDelta(0.5f);
    }
    void TearDown() override
    {
        lumar::ui::Localization::Shared().SetLanguage("en");
        ProgressionFixture::TearDown();
    }

    // Whether a line was shown since the last look (a shown line activates the bubble).
    bool ShownSinceLastLook()
    {
        // Looking also resets: the bubble is switched off here, so a second look right after the
        // first returns false until another line is shown.
        const bool shown = bubble->activeSelf();
        bubble->SetActive(false);
        return shown;
    }
    // Runs the frames up to `seconds` after the bubble was set up.
    void RunTo(float seconds)
    {
        // The argument is a point in time and not a length: RunTo(10) followed by RunTo(12) runs
        // two seconds. Times must not go backwards within a test.
        driver.AdvanceTime(seconds - elapsed);
        elapsed = seconds;
    }
    void Send(GAME_MESSAGE message, const GameMessageArgs& args = EmptyGameMessageArgs())
    {
        user->HandleMessage(message, args);
    }

    lumar::GameObject* anchor = nullptr;
    lumar::GameObject* bubble = nullptr;
    lumar::anim::Animator* bubbleAnimator = nullptr;
    lumar::ui::Text* text = nullptr;
    CStoneTalk* talk = nullptr;
    // Has to agree with the time that was really run, so a test that uses RunTo should not advance
    // the driver in another way in between.
    float elapsed = 0.0f;
};

TEST_F(CStoneTalkTests, WithTheTalkOptionOffNoLineIsShownAndSwitchingItOnShowsOneAtTheNextTenSecondMark)
{
    user->optionData().set_isStoneTalk(false);
    RunTo(9.5f);
    EXPECT_FALSE(ShownSinceLastLook());
    // The marks at 10, 20 and 30 seconds pass here with the option off.
    RunTo(35.0f);
    EXPECT_FALSE(ShownSinceLastLook());
    // An empty key shows that no line was even picked, which a hidden bubble alone would not
    // prove.
    EXPECT_TRUE(talk->currentLocalKey.empty());
    user->optionData().set_isStoneTalk(true);
    // Switched on at 35, the bubble waits for the mark at 40. It neither speaks at once nor starts
    // a new ten seconds from the switch.
    RunTo(39.5f);
    EXPECT_FALSE(ShownSinceLastLook());
    RunTo(40.0f);
    EXPECT_TRUE(ShownSinceLastLook());
    EXPECT_TRUE(bubbleAnimator->playback().IsTriggerSet("Show"));
}

TEST_F(CStoneTalkTests, ThePhotoPopupHidesTheBubbleAtOnceAndTheNextLineComesAtTheNextMarkAfterItCloses)
{
    RunTo(10.0f);
    EXPECT_TRUE(bubble->activeSelf());
    RunTo(12.0f);
    Send(GAME_MESSAGE::SHOW_POPUP_CAMERA);
    // Checked with no frame run since the message, so the bubble must be hidden inside the message
    // call itself.
    EXPECT_FALSE(bubble->activeSelf());
    // Passes the mark at 20 while the popup is open. That line is dropped and not kept for later:
    // closing at 22 shows nothing until 30.
    RunTo(22.0f);
    EXPECT_FALSE(ShownSinceLastLook());
    Send(GAME_MESSAGE::HIDE_POPUP_CAMERA);
    RunTo(29.5f);
    EXPECT_FALSE(ShownSinceLastLook());
    RunTo(30.0f);
    EXPECT_TRUE(ShownSinceLastLook());
}

TEST_F(CStoneTalkTests, WhenTheStoneIsOutOfViewTheBubbleHidesAndNoLineComesUntilItIsSeenAgain)
{
    struct Step
    {
        float at;
        int looking; // -1: no message
        bool hides;  // the hide animation is asked for
        bool shown;  // a line was shown since the step before
    };
    // A line comes at 10. Losing sight at 11 asks for the hide animation once, and the repeat at
    // 12 asks for nothing. The mark at 20 passes in silence, the stone is seen again at 25, and
    // the next line waits for 30.
    const Step steps[] = {
        {10.0f, -1, false, true},  {11.0f, 0, true, false},  {12.0f, 0, false, false},
        {20.0f, -1, false, false}, {25.0f, 1, false, false}, {26.0f, 1, false, false},
        {30.0f, -1, false, true},
    };
    for (const Step& s : steps)
    {
        RunTo(s.at);
        // A trigger set in an earlier step would stay set, so it is cleared before the message to
        // make the check speak for this step alone.
        bubbleAnimator->playback().ResetTrigger("Hide");
        if (s.looking >= 0)
            Send(GAME_MESSAGE::CHANGE_STONE_LOOKING, MakeGameMessageArgs(s.looking == 1));
        EXPECT_EQ(bubbleAnimator->playback().IsTriggerSet("Hide"), s.hides) << "at " << s.at;
        EXPECT_EQ(ShownSinceLastLook(), s.shown) << "at " << s.at;
    }
}

TEST_F(CStoneTalkTests, EveryLineKeyIsStoneTalkOneToFifty)
{
    std::set<int> seen;
    // If the draw is even, a given key is missed by 2000 draws with a chance of 0.98 to the power
    // 2000, about 3e-18. The check for 50 different keys at the end is therefore stable in spite
    // of the random draw.
    for (int i = 0; i < 2000; ++i)
    {
        talk->Show();
        const std::string& key = talk->currentLocalKey;
        // rfind with position 0 can match only at the start of the string, so this is a prefix
        // test. The prefix has 11 characters, which is where the number is cut off below.
        ASSERT_EQ(key.rfind("stone_talk_", 0), 0u) << key;
        const int n = std::stoi(key.substr(11));
        ASSERT_GE(n, 1) << key;
        ASSERT_LE(n, 50) << key;
        // std::stoi accepts leading zeros and ignores what follows the digits. Building the key
        // again rejects forms such as "stone_talk_07".
        EXPECT_EQ(key, "stone_talk_" + std::to_string(n));
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST_F(CStoneTalkTests, TheLineIsShownInTheCurrentLanguageAndAnEmptyKeyLeavesTheTextAlone)
{
    lumar::ui::Localization& texts = lumar::ui::Localization::Shared();
    text->SetText("before");
    // No line was picked yet, so the key is empty and the refresh must not replace the text.
    talk->RefreshText();
    EXPECT_EQ(text->text, "before");
    talk->Show();
    const std::string key = talk->currentLocalKey;
    EXPECT_EQ(text->text, texts.Get(key));
    EXPECT_FALSE(text->text.empty());
    // The test calls neither Show nor RefreshText after this, so the bubble has to follow the
    // language change by itself and keep the same key.
    texts.SetLanguage("ko");
    EXPECT_EQ(text->text, texts.Get(key, "ko"));
    // Makes sure the two languages differ for this key. Without it, a text that never changed
    // could pass the check above.
    EXPECT_NE(text->text, texts.Get(key, "en"));
}

TEST_F(CStoneTalkTests, ABubbleThatIsGoneStopsListening)
{
    lumar::GameObject::Destroy(&talk->gameObject());
    // A frame is run between Destroy and the messages, so the removal can take effect first.
    driver.Step(1);
    // Nothing is expected of these calls except that they return. They reach for the two message
    // listeners and the language listener, which must not call into the destroyed bubble.
    Send(GAME_MESSAGE::CHANGE_STONE_LOOKING, MakeGameMessageArgs(false));
    Send(GAME_MESSAGE::SHOW_POPUP_CAMERA);
    lumar::ui::Localization::Shared().SetLanguage("ko");
}

} // namespace
} // namespace ExpansionMap
