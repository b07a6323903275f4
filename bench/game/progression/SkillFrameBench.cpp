// The skills' part of a frame: a frame of the player object with the stone and skill managers and
// every skill running (the automatic taps paying, the income skill in its run, the whale in its
// payout), against the same frame with no skill running; and the income factor that every income
// computation asks. Target: the skills' part under 50 us.
#include <memory>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "engine/compat/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/base/Service.h"
#include "game/economy/GameFormula.h"
#include "game/progression/CSkillManager.h"
#include "game/progression/CStoneManager.h"
#include "game/progression/ISkillServices.h"
#include "game/progression/ISkillView.h"
#include "game/tables/AllTableRows.h"
#include "game/userdata/CUser.h"
#include "game/userdata/ServerTime.h"
#include "game/userdata/Skill.h"

namespace
{
using namespace ExpansionMap;

// A view that draws nothing, so the frame is the managers' own work.
class SilentView final : public ISkillView
{
public:
    void OnSkillUnlock(int) override {}
    void OnChangeState(const RefSkill&, STATE) override {}
    void OnEffect_Active(int) override {}
    void OnEffect_Finish(int) override {}
    void OnEffect_Reset(int) override {}
    void OnEffect_GetReward(int, const std::string&) override {}
    void OnRefresh_Notification(const Skill&, const RefSkill&, bool) override {}
    void OnRemove_Notification(const Skill&, const RefSkill&) override {}
    void OnRefresh_Notification_Recharge(const RefSkillRecharge*) override {}
    void OnChangeState_Recharge() override {}
    void OnSkillLevelup(const RefSkill&, SHOP_PURCHASE_CURRENCY) override {}
    void Update_Duration(const Skill&) override {}
    void Update_Cooldown(const Skill&) override {}
    void Update_Recharge_Cooldown(const SkillRecharge&) override {}
};

// The services the skill manager asks for, without UI, sound or payment. The callbacks of the
// unlock popup, the video and the pearl payment are never called, so a path that waits for one
// stops there.
class SilentServices final : public ISkillServices
{
public:
    // Hands out a reference to the member below, so the view is valid only as long as this object
    // lives.
    ISkillView& CreateSkillView(CUser&) override { return view; }
    void ShowStoneTapResult(const BigInteger&, float, float) override {}
    void ShowUnlockPopup(const RefSkill&, const std::string&, const std::string&,
                         std::function<void()>) override
    {
    }
    void ShowRewardedVideo(std::function<void(bool)>) override {}
    void PopupPearlGuide() override {}
    void PayPearls(const Protocol::CashPaymentReq&, int,
                   std::function<void(const Protocol::CashPaymentAck&)>) override
    {
    }
    void PlaySound(std::string_view) override {}
    float CooltimeDecrease() override { return 0.0f; }
    SilentView view;
};

// Builds the same player for both cases and switches only the activation of the skills. Everything
// here runs before a timing loop starts, so table loading and set-up are not part of the result.
struct World
{
    explicit World(bool skillsOn)
    {
        spdlog::set_level(spdlog::level::warn);
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        tables = std::make_unique<CTableManager>();
        tables->MakeCurrent();
        tables->LoadCommon();
        tables->Initialize(MAP_CODE::main);
        GameFormula::Initialize();
        ServerTime::SetTestTime(
            *lumar::compat::DateTime::FromParts(2026, 3, 1, 12, 0, 0, lumar::compat::DateTimeKind::Utc),
            true);
        // Installed before the skill manager is added and initialised, so the services are in
        // place when it first needs them. The pointer refers to a member of this World.
        Service<ISkillServices>::Install(&services);
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
        // Present whether skills run or not, so the stone manager's own frame cost drops out of
        // the comparison.
        user->gameObject().AddComponent<CStoneManager>().Initialize(*user);
        CSkillManager& skills = user->gameObject().AddComponent<CSkillManager>();
        skills.Initialize(*user);
        // Both cases get the unlock and the enter message; they part only at the activation loop
        // below.
        user->HandleMessage(GAME_MESSAGE::SKILL_UNLOCK_ACTION, MakeGameMessageArgs(1000, false));
        user->HandleMessage(GAME_MESSAGE::ON_ENTER_GAME);
        if (skillsOn)
            for (const RefSkill& row : RefSkill::FindAll())
                user->HandleMessage(GAME_MESSAGE::ACTIVATE_SKILL, MakeGameMessageArgs(row.idx));
        // Two untimed frames take up the first work that the messages above set off.
        driver.Step(2);
    }
    ~World()
    {
        // The destructor body runs before the members are destroyed, so the installed pointer is
        // cleared while `services` still exists.
        Service<ISkillServices>::Install(nullptr);
        // The clock and the preferences are static state that would otherwise carry over into the
        // next World.
        ServerTime::SetTestTime(std::nullopt);
        ServerTime::Reset();
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
    }

    lumar::TestDriver driver;
    std::unique_ptr<CTableManager> tables;
    SilentServices services;
    CUser* user = nullptr;
};

void BM_FrameWithEverySkillRunning(benchmark::State& state)
{
    // The argument picks the case: 0 builds the world without activations, 1 activates one skill
    // per table row.
    World world(state.range(0) != 0);
    for (auto _ : state)
        world.driver.Step(1);
    state.SetLabel(state.range(0) != 0 ? "every skill running" : "no skill running");
}
// The skills' part of a frame is the time for argument 1 less the time for argument 0.
BENCHMARK(BM_FrameWithEverySkillRunning)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_IncomeFactorOfRunningSkills(benchmark::State& state)
{
    // GetBonusValue is static and takes only the skill type, so a World with running skills must
    // stay alive around the loop.
    World world(true);
    // No frame is stepped here, so the time is that of the query alone; DoNotOptimize keeps the
    // compiler from dropping the unused result.
    for (auto _ : state)
        benchmark::DoNotOptimize(CSkillManager::GetBonusValue(SKILL_TYPE::PRODUCT_INCREASE));
}
// No unit is set, so this one is reported in the library's default, nanoseconds, unlike the frames
// above.
BENCHMARK(BM_IncomeFactorOfRunningSkills);

} // namespace
