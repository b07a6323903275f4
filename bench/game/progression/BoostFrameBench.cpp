// One frame of the player object with every booster running (the four of the shipped table), the Midas
// tap bought and held, and the income multiplier asked once as a tap asks it; against the same frame
// without the boost managers. Target: the boosts' part of a frame under 50 us.
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/platform/Input.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/base/Service.h"
#include "game/economy/GameFormula.h"
#include "game/economy/IncomeEffect.h"
#include "game/progression/CBoosterManager.h"
#include "game/progression/CMidasTapManager.h"
#include "game/progression/IBoosterScreens.h"
#include "game/progression/IMidasTapScreens.h"
#include "game/progression/IWeatherEffects.h"
#include "game/tables/AllTableRows.h"
#include "game/userdata/Booster.h"
#include "game/userdata/CUser.h"
#include "game/userdata/ServerTime.h"

namespace
{
using namespace ExpansionMap;
using lumar::platform::Input;

// Answers for the booster UI without drawing or waiting, so the timed frame holds the managers'
// work alone. ShowRewardedVideo reports success inside the call itself; the popup and cash payment
// calls drop their callbacks, so a path that waits for one of those does not go on.
struct NullBoosterScreens final : IBoosterScreens
{
    void CreateBoosterView(CUser&) override {}
    void OnChangeState(const RefBooster&) override {}
    void OnEffect_Active(int) override {}
    void OnEffect_Finish(int) override {}
    void OnEffect_Reset(int) override {}
    void OnRefresh_Notification(const Booster&, const RefBooster&, bool) override {}
    void Refresh_CostUI(SHOP_PURCHASE_CURRENCY) override {}
    void ShowBoosterPopup(const RefBooster&, bool, std::function<void(const RefBooster&, bool)>) override {}
    void ShowPearlGuide() override {}
    void ShowCashPayment(const Protocol::CashPaymentReq&, int, std::function<void()>) override {}
    void ShowRewardedVideo(std::function<void(bool)> onResult) override { onResult(true); }
    void PlayEffectSound(std::string_view) override {}
    // A constant zero, because World adds no artifact manager that could be asked.
    float ArtifactCooltimeDecrease() override { return 0.0f; }
};
struct NullMidasTapScreens final : IMidasTapScreens
{
    void CreateMidasTapView(CUser&) override {}
    void ShowEffect(const glm::vec3&) override {}
    void HideEffect() override {}
    void Active_Trial(const RefMidasTap&, const MidasTap&) override {}
    void Finish_Trial(const RefMidasTap&, const MidasTap&) override {}
    void Finish_Cooldown(const RefMidasTap&, const MidasTap&) override {}
    void Bought(const RefMidasTap&, const MidasTap&) override {}
    bool IsPopup() override { return false; }
    bool IsPointerOverUI() override { return false; }
    // Answers inside the call, so whatever waits for the ping continues in the same frame.
    void Ping(std::function<void()> onAnswer) override { onAnswer(); }
    void ShowMidasTapPopup(std::function<void(bool)>, const std::string&, const std::string&,
                           const std::string&, const std::string&, const std::string&, bool) override
    {
    }
    void ShowRewardedVideo(std::function<void(bool)> onResult) override { onResult(true); }
    void BuyProductID(const std::string&) override {}
};
struct NullWeather final : IWeatherEffects
{
    void EnableWeatherEffect(WEATHER_TYPE) override {}
    void DisableWeatherEffect(WEATHER_TYPE) override {}
};

// Members are destroyed in reverse order of declaration: the driver goes first, while the tables,
// the installed services and the screens behind them still exist. Keep the screens above
// `services`, which is built from references to them.
struct World
{
    NullBoosterScreens boosterScreens;
    NullMidasTapScreens midasScreens;
    NullWeather weather;
    ScopedServices<IBoosterScreens, IMidasTapScreens, IWeatherEffects> services{boosterScreens, midasScreens,
                                                                                weather};
    std::unique_ptr<CTableManager> tables;
    lumar::TestDriver driver;
    CUser* user = nullptr;
    int inputHook = 0;
    // Stays true in the world without boosts, which returns from the constructor before the check.
    bool ready = true;

    explicit World(bool boosts)
    {
        // Input is static and outlives a World, and the benchmark library may run a function
        // several times, so each World starts from a cleared state.
        Input::Reset();
        inputHook = Input::AttachToEngine(driver.engine());
        spdlog::set_level(spdlog::level::warn);
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        ServerTime::SetTestTime(
            *lumar::compat::DateTime::FromParts(2026, 3, 1, 12, 0, 0, lumar::compat::DateTimeKind::Utc));
        tables = std::make_unique<CTableManager>();
        // RefBooster::FindAll and GameFormula take no table manager as argument, so this one has
        // to be current and loaded before they are used.
        tables->MakeCurrent();
        tables->LoadCommon();
        tables->Initialize(MAP_CODE::main);
        GameFormula::Initialize();
        lumar::GameObject* eye = lumar::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<lumar::render::Camera>();
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
        // The plain world stops here with the same user, camera and input hook, so the two
        // benchmarks differ by the boosts alone.
        if (!boosts)
            return;
        auto& boosters = user->gameObject().AddComponent<CBoosterManager>();
        boosters.Initialize(*user);
        auto& midas = user->gameObject().AddComponent<CMidasTapManager>();
        midas.Initialize(*user);
        // The row is taken by reference, so the message carries the address of the table's element
        // and not of a loop copy.
        for (const RefBooster& row : RefBooster::FindAll())
            user->HandleMessage(GAME_MESSAGE::BOOSTER_GET, MakeGameMessageArgs(&row));
        user->HandleMessage(GAME_MESSAGE::MIDASTAP_BUY);
        // The factor lives in static state, so the destructor has to clear it; the lambda captures
        // nothing and keeps no pointer into this World.
        IncomeEffect::Set(IncomeEffect::Factor::BoosterBonus,
                          [] { return CBoosterManager::GetBonusValue(BOOSTER_TYPE::PRODUCT_INCREASE); });
        // Only the press is queued. The button stays down through the whole measurement, until the
        // destructor queues the release.
        Input::QueueMouseButton(0, true, {270, 480});
        driver.Step(30);
        // Both conditions must hold after the 30 warm-up frames. With four table rows, a count of
        // three makes this false; timing such a world would make the boosts look cheaper than they
        // are.
        ready =
            boosters.RunRoutineCount() == static_cast<int>(RefBooster::FindAll().size()) && midas.isHolding();
    }
    ~World()
    {
        // The release needs one more frame to be processed, so the step comes before the input
        // hook is removed.
        Input::QueueMouseButton(0, false, {270, 480});
        driver.Step(1);
        IncomeEffect::ClearAll();
        ServerTime::SetTestTime(std::nullopt);
        driver.engine().RemoveFrameHook(inputHook);
        Input::Reset();
    }
};

void Frame(benchmark::State& state, bool boosts)
{
    World world(boosts);
    // Returns before the timing loop, so a world that is not fully running yields an error instead
    // of a time.
    if (!world.ready)
    {
        state.SkipWithError("the boosters do not all run or the Midas tap is not held");
        return;
    }
    // Summing uses every result, and one DoNotOptimize after the loop keeps the sum alive without
    // adding work to each frame.
    float sink = 0.0f;
    for (auto _ : state)
    {
        world.driver.Step(1);
        sink += IncomeEffect::AllEffect();
    }
    benchmark::DoNotOptimize(sink);
}

void BM_FrameWithEveryBoostAndTheMidasTapHeld(benchmark::State& state)
{
    Frame(state, true);
}
void BM_FrameWithoutTheBoostManagers(benchmark::State& state)
{
    Frame(state, false);
}
// The boosts' part is the difference between these two: 70 us against 30 us, say, would be 40 us
// and within the target.
BENCHMARK(BM_FrameWithEveryBoostAndTheMidasTapHeld)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutTheBoostManagers)->Unit(benchmark::kMicrosecond);

} // namespace
