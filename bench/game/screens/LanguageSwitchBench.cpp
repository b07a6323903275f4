// Switching the interface language with the HUD and the option popup open: the localisation's
// change announced to every text (bound labels, the popup's own texts, each text's font), then the
// frame that lays out and draws the screen again. Languages change in turn through all eleven, so
// every switch changes scripts (Latin, Cyrillic, Korean, Japanese, both Chinese). The slowest first
// switch to a language, whose glyphs are rasterised then, is a counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/base/Service.h"
#include "game/scene/TouchRotation.h"
#include "game/screens/CPopupLanguage.h"
#include "game/screens/CPopupOption.h"
#include "game/screens/IOptionActions.h"
#include "game/screens/ScreenControllers.h"
#include "game/tables/CTableManager.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "tests/game/ui/UiFakes.h"

namespace ExpansionMap
{
namespace
{

struct NoServer final : IOptionActions
{
    void LoadPlaydata(PlaydataCallback) override {}
    void SavePlaydata(std::function<void()>) override {}
    bool IsDevServer() override { return false; }
    void RestartGame() override {}
    void ShowAdsOut() override {}
};

void BM_LanguageSwitchWithHudAndOptionPopupOpen(benchmark::State& state)
{
    lumar::TestDriver driver;
    testing::UiFakes fakes;
    NoServer server;
    ScopedServices<IOptionActions> services{server};
    lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
    lumar::ui::UiSystem::Options options;
    options.drawWithRenderer = false;
    lumar::ui::UiSystem::Install(driver.engine(), options);
    lumar::ui::Localization& loc = lumar::ui::Localization::Shared();
    loc.LoadDefault();
    loc.SetLanguage("en");
    CTableManager::Create().Initialize(MAP_CODE::main);
    RegisterScreenControllers();
    TouchRotation::RegisterComponent();
    CUIManager::Create();
    CUIManager::popupTweenSeconds = 0.0f;
    CUser* user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
    user->Initialize(CUser::Account{});
    user->CreateUser(MAP_CODE::main);
    CUIManager::Instance().OnCreatedUser();
    CPopupOption::Show();
    driver.Step(2);

    lumar::ui::DrawList list;
    // The first switch to each language also lays out its glyphs for the first time.
    double firstMs = 0.0;
    for (const CPopupLanguage::Entry& language : CPopupLanguage::kLanguages)
    {
        const auto start = std::chrono::steady_clock::now();
        loc.SetLanguage(language.code);
        lumar::ui::RunLayoutPass();
        lumar::ui::BuildDrawList(list);
        firstMs = std::max(
            firstMs,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::size_t next = 1;
    for (auto _ : state)
    {
        loc.SetLanguage(CPopupLanguage::kLanguages[next].code);
        next = (next + 1) % CPopupLanguage::kLanguages.size();
        lumar::ui::RunLayoutPass();
        lumar::ui::BuildDrawList(list);
        benchmark::DoNotOptimize(list.QuadCount());
    }
    state.counters["quads"] = static_cast<double>(list.QuadCount());
    state.counters["first_switch_max_ms"] = firstMs;
    loc.SetLanguage("en");
    CUIManager::ForceDestroy();
    lumar::GameObject::Destroy(&user->gameObject());
    driver.Step(1);
    lumar::ui::UiSystem::Uninstall();
    lumar::prefs::PlayerPrefs::SetBackend(nullptr);
}
BENCHMARK(BM_LanguageSwitchWithHudAndOptionPopupOpen)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ExpansionMap
