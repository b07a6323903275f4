// The absence reward popup: the form's amount and buttons, a gauge that fills at most once, and every
// way out claiming by the form (the plain reward and its notice, or the notice of the doubled one).
#include "tests/game/ui/UiFrameworkFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "game/base/Service.h"
#include "game/fish/IServerPing.h"
#include "game/screens/CPopupAbsenceReward.h"
#include "game/screens/ScreenControllers.h"

namespace ExpansionMap::testing
{
namespace
{

using S = UI_STATE;
using Type = CPopupAbsenceReward::POPUP_TYPE;

// Drives the absence reward popup through the UI framework and records what reaches the test user.
// The fixture's handlers append the three absence messages to one shared list in arrival order, so
// a comparison covers both which messages came and in what order. The ping service is replaced by
// a stub that keeps its answer callback until the test calls it, which makes the wait in between
// observable. Tests open the popup, let the UI settle, act, and then compare the record with the
// popup's state.
class HeldPing final : public IServerPing
{
public:
    // Holds one callback: a second ping before the answer would replace the first.
    void Ping(std::function<void()> onAnswer) override { answer = std::move(onAnswer); }
    std::function<void()> answer;
};

class AbsenceRewardPopupTest : public UiFrameworkTest
{
protected:
    void BeforeCreate() override { RegisterScreenControllers(); }
    void SetUp() override
    {
        // The base setup comes first, and the user must exist before handlers can be registered on
        // it below.
        UiFrameworkTest::SetUp();
        MakeUser();
        for (GAME_MESSAGE m : {GAME_MESSAGE::ABSENCE_GET_REWARD, GAME_MESSAGE::ABSENCE_NOTI_REWARD,
                               GAME_MESSAGE::ABSENCE_SHOW_VIDEO})
            user->RegisterMessageHandler(m,
                                         [this, m](const GameMessageArgs& args)
                                         {
                                             sent.push_back(m);
                                             // Only the notice's first argument is read as a
                                             // string; nothing is assumed about the arguments of
                                             // the other two messages.
                                             if (m == GAME_MESSAGE::ABSENCE_NOTI_REWARD)
                                                 notices.push_back(GetGameMessageArg<std::string>(args, 0));
                                         });
    }
    void Open(Type type, float progress = 0.5f)
    {
        CPopupAbsenceReward::Show(type, "1.234K", progress);
        Settle();
    }
    bool Active(const char* path) const
    {
        // A missing child counts as inactive, and so does one whose parent is switched off, since
        // the whole hierarchy is asked.
        lumar::GameObject* object = Child(S::POPUP_ABSENCE_REWARD, path);
        return object != nullptr && object->activeInHierarchy();
    }
    float Fill() const
    {
        return Child(S::POPUP_ABSENCE_REWARD, "Icon/Fill")->GetComponent<lumar::ui::Image>()->fillAmount;
    }

    HeldPing ping;
    // Members are destroyed in reverse order, so this goes before the stub it was given.
    ScopedServices<IServerPing> services{ping};
    std::vector<GAME_MESSAGE> sent;
    std::vector<std::string> notices;
};

TEST_F(AbsenceRewardPopupTest, EachFormShowsItsAmountAndButtonsAndAGaugeFilledAtMostOnce)
{
    struct Case
    {
        Type type;
        float progress;
        float fill;
    };
    // 0.4 must pass through unchanged, while 1.25 and 2.5 must both stop at 1.0, so the cap is
    // tested in both forms.
    for (const Case& c :
         {Case{Type::NORMAL, 0.4f, 0.4f}, Case{Type::NORMAL, 1.25f, 1.0f}, Case{Type::CONFIRM, 2.5f, 1.0f}})
    {
        Open(c.type, c.progress);
        const bool normal = c.type == Type::NORMAL;
        EXPECT_EQ(Active("Container_Cost"), normal);
        EXPECT_EQ(Active("Container_Cost_x2"), !normal);
        EXPECT_EQ(Active("Btn_Set/Btn_TwoBtn"), normal);
        EXPECT_EQ(Active("Btn_Set/Btn_OneBtn"), !normal);
        // Both amount texts are checked in either form, even in the container that is off. The
        // doubled container shows the string as handed over: the popup does no arithmetic on it.
        EXPECT_EQ(TextOf(S::POPUP_ABSENCE_REWARD, "Container_Cost/Text"), "1.234K");
        EXPECT_EQ(TextOf(S::POPUP_ABSENCE_REWARD, "Container_Cost_x2/Text"), "1.234K");
        EXPECT_FLOAT_EQ(Fill(), c.fill);
        EXPECT_EQ(TextOf(S::POPUP_ABSENCE_REWARD, "Text"),
                  lumar::ui::Localization::Shared().GetFormat("popup_absence_desc", {"1.234K"}));
        CPopupAbsenceReward::Hide();
        Settle();
    }
    EXPECT_TRUE(sent.empty()) << "showing and hiding claims nothing";
    // Read after the last hide, so the popup's objects must outlive its closing. The factor is a
    // format argument, not part of the localized text.
    EXPECT_EQ(TextOf(S::POPUP_ABSENCE_REWARD, "Btn_Set/Btn_TwoBtn/Btn_01/Text"),
              lumar::ui::Localization::Shared().GetFormat("btn_get_multiple", {"2"}));
}

TEST_F(AbsenceRewardPopupTest, EveryWayOutClaimsByTheForm)
{
    using M = GAME_MESSAGE;
    struct Case
    {
        const char* what;
        Type type;
        std::function<void(AbsenceRewardPopupTest&)> act;
        std::vector<M> expected;
    };
    // The plain form must send the claim first and the notice second. The confirm form sends the
    // notice alone, so a claim there would show up as an extra entry.
    const std::vector<Case> cases = {
        {"take",
         Type::NORMAL,
         [](auto& t) { t.Click(S::POPUP_ABSENCE_REWARD, "Btn_Set/Btn_TwoBtn/Btn_00"); },
         {M::ABSENCE_GET_REWARD, M::ABSENCE_NOTI_REWARD}},
        {"back key",
         Type::NORMAL,
         [](auto& t) { t.PressBack(); },
         {M::ABSENCE_GET_REWARD, M::ABSENCE_NOTI_REWARD}},
        {"background",
         Type::NORMAL,
         [](auto& t) { t.ClickBlocker(); },
         {M::ABSENCE_GET_REWARD, M::ABSENCE_NOTI_REWARD}},
        {"confirm",
         Type::CONFIRM,
         [](auto& t) { t.Click(S::POPUP_ABSENCE_REWARD, "Btn_Set/Btn_OneBtn"); },
         {M::ABSENCE_NOTI_REWARD}},
        {"confirm back key", Type::CONFIRM, [](auto& t) { t.PressBack(); }, {M::ABSENCE_NOTI_REWARD}},
        {"confirm background", Type::CONFIRM, [](auto& t) { t.ClickBlocker(); }, {M::ABSENCE_NOTI_REWARD}},
    };
    for (const Case& c : cases)
    {
        // All six cases share one fixture, so records left from the previous case would spoil the
        // comparison.
        sent.clear();
        notices.clear();
        Open(c.type);
        c.act(*this);
        Settle();
        EXPECT_EQ(sent, c.expected) << c.what;
        EXPECT_EQ(notices, std::vector<std::string>{"1.234K"}) << c.what;
        EXPECT_FALSE(ui->IsShowing(S::POPUP_ABSENCE_REWARD)) << c.what;
    }
}

TEST_F(AbsenceRewardPopupTest, TheDoubledClaimAsksForTheVideoOnlyOnThePingsAnswer)
{
    Open(Type::NORMAL);
    Click(S::POPUP_ABSENCE_REWARD, "Btn_Set/Btn_TwoBtn/Btn_01");
    Settle();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(ui->IsShowing(S::POPUP_ABSENCE_REWARD)) << "the offer stays while the ping is out";
    // Calling an empty std::function throws, so the test stops here if no ping was sent.
    ASSERT_TRUE(ping.answer);
    ping.answer();
    // There is no settling after the answer: the message must go out within the callback itself.
    EXPECT_EQ(sent, std::vector<GAME_MESSAGE>{GAME_MESSAGE::ABSENCE_SHOW_VIDEO});
}

} // namespace
} // namespace ExpansionMap::testing
