// The entry sequence from the pre-play message to the first frame of play: every step checked (the
// initial attendance cleared, the continuity attendance with a reward due, the absence step), two
// popups queued on the way (the continuity popup and the item-get popup, each answered at once as a
// tap would), then one frame. Target: under 5 ms.
// The absence step's own popup is its manager's; it is reached and checked here.
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/base/Service.h"
#include "game/economy/GameFormula.h"
#include "game/progression/CAbsenceRewardManager.h"
#include "game/progression/CAttendanceContinuityManager.h"
#include "game/progression/CAttendanceInitialManager.h"
#include "game/progression/CTimingControlManager.h"
#include "game/progression/IEntryRewardScreens.h"
#include "game/tables/AllTableRows.h"
#include "game/userdata/CUser.h"
#include "game/userdata/RecordTime.h"
#include "game/userdata/ServerTime.h"

namespace
{
using namespace ExpansionMap;

// Screens that queue each popup and answer it at once.
struct QueueingScreens final : IEntryRewardScreens
{
    CUser* user = nullptr;
    int popups = 0;

    bool IsOffline() override { return false; }
    bool IsBusy() override { return false; }
    void ShowAttendanceInitial(int) override
    {
        ++popups;
        user->HandleMessage(GAME_MESSAGE::GET_ATTENDANCE_INITIAL, MakeGameMessageArgs(false));
    }
    void ShowAttendanceContinuity(std::function<void()> onClose) override
    {
        ++popups;
        onClose();
        const RefAttendanceContinuity& first = RefAttendanceContinuity::FindAll().front();
        user->HandleMessage(GAME_MESSAGE::GET_ATTENDANCE_CONTINUITY, MakeGameMessageArgs(first.idx));
    }
    void ShowItemGet(std::function<void()> onClose, const std::string&, const std::string&,
                     const std::string&) override
    {
        ++popups;
        onClose();
    }
    void Notify(const std::string&, const std::string&) override {}
    void GrantPearls(const Protocol::CashPaymentReq&, std::function<void()> onPaid,
                     std::function<void()>) override
    {
        onPaid();
    }
};

struct World
{
    QueueingScreens screens;
    ScopedServices<IEntryRewardScreens> services{screens};
    std::unique_ptr<CTableManager> tables;
    lumar::TestDriver driver;
    CUser* user = nullptr;
    CTimingControlManager* timing = nullptr;
    AttendanceContinuity due;

    World()
    {
        spdlog::set_level(spdlog::level::warn);
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        ServerTime::SetTestTime(
            *lumar::compat::DateTime::FromParts(2026, 3, 1, 12, 0, 0, lumar::compat::DateTimeKind::Utc));
        tables = std::make_unique<CTableManager>();
        tables->MakeCurrent();
        tables->LoadCommon();
        tables->Initialize(MAP_CODE::main);
        GameFormula::Initialize();
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
        screens.user = user;
        for (const RefAttendanceInitial& row : RefAttendanceInitial::FindAll())
            user->userData().attendance_initial.GetReward(row.idx);
        // Day 1 of the streak is due: its deadline passed, the streak's limit not.
        due.cur_day = 1;
        due.reward_target_time = RecordTime::Now() - RecordTime::kTicksPerSecond;
        due.limit_target_time = RecordTime::Now() + 3600 * RecordTime::kTicksPerSecond;
        user->gameObject().AddComponent<CAbsenceRewardManager>();
        user->gameObject().AddComponent<CAttendanceInitialManager>().Initialize(*user);
        user->gameObject().AddComponent<CAttendanceContinuityManager>().Initialize(*user);
        timing = &user->gameObject().AddComponent<CTimingControlManager>();
        timing->Initialize(*user);
        timing->is_without_tutorial = true;
        driver.Step(1);
    }
    ~World() { ServerTime::SetTestTime(std::nullopt); }

    // One game start's sequence and its first frame; true when it queued two popups and ended.
    bool Entry()
    {
        user->userData().attendance_continuity = due;
        timing->current_type = CTimingControlManager::TYPE::INITIALIZE_ATTENDANCE;
        screens.popups = 0;
        user->HandleMessage(GAME_MESSAGE::CHECK_TIMING_CONTROL,
                            MakeGameMessageArgs(CTimingControlManager::TYPE::INITIALIZE_ATTENDANCE));
        driver.Step(1);
        // The absence step holds the sequence until its manager grants or passes.
        return screens.popups == 2 && timing->current_type >= CTimingControlManager::TYPE::ABSENCE_REWARD;
    }
};

void BM_EntrySequenceToTheFirstFrame(benchmark::State& state)
{
    World world;
    if (!world.Entry())
    {
        state.SkipWithError("the sequence did not queue two popups and end");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(world.Entry());
}
BENCHMARK(BM_EntrySequenceToTheFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
