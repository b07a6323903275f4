/*
 * Drives the real game through a test driver while keeping a shared play clock in step with it.
 * StartGame boots to the title, taps it, and gets past the first tutorial as configured; Run then
 * sends a timed script of player actions, and Quit tears the game down so that it can be started
 * again. Nearly all time passes through Frame, which moves the clock and then steps the engine by
 * the same amount. Methods returning a string report success with an empty one and otherwise say
 * what went wrong.
 */
#include "tests/flows/ScriptedPlay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/economy/GameFormula.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/frame/Utility.h"
#include "game/net/CApiManager.h"
#include "game/net/UserContainer.h"
#include "game/progression/CCoralManager.h"
#include "game/progression/CStoneManager.h"
#include "game/root/CGameManager.h"
#include "game/root/GameScenes.h"
#include "game/screens/rewards/CPopupAttendance_Initial.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefCoral.h"
#include "game/tables/RefTutorial.h"
#include "game/tables/TableRandom.h"
#include "game/tutorial/CPopupTutorialDialog.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/tutorial/CTutorialUI.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/ServerTime.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/TutorialSupport.h"

namespace ExpansionMap::flows
{
namespace
{
// The frames of the boot and the title: those of a 60 Hz display.
constexpr float kBootFrame = 1.0f / 60.0f;
// The frames from the title tap to play (the intro's timed scenes).
constexpr float kIntroFrame = 0.05f;
constexpr std::uint32_t kBootSeed = 1;

using lumar::compat::DateTime;
using lumar::compat::DateTimeKind;
using lumar::compat::TimeSpan;

// Null before the boot has made a game manager and again after Quit, so callers check it and do
// not keep it across a restart.
CUser* Player()
{
    CGameManager* game = CGameManager::KeptInstance();
    return game != nullptr ? game->owner() : nullptr;
}

const RefCoral* CoralRow(int idx)
{
    for (const RefCoral& row : CTableManager::Instance()->corals)
        if (row.idx == idx)
            return &row;
    return nullptr;
}

bool Shown(const lumar::GameObject* object)
{
    return object != nullptr && object->activeInHierarchy();
}

// The largest count in [1, most] whose price the vitality pays (costs grow with the count), else 1.
template <class Cost> int MostAffordable(int most, const BigInteger& vitality, Cost cost)
{
    // Binary search that relies on costs rising with the count. With most = 10 and six levels
    // affordable, it tries 5 (yes), 8 (no), 6 (yes), 7 (no) and ends at 6.
    int low = 0;
    int high = std::max(most, 0);
    while (low < high)
    {
        // The middle is rounded up. Rounded down, low = 6 and high = 7 would give 6 again and the
        // loop would never end.
        const int mid = low + (high - low + 1) / 2;
        if (cost(mid) <= vitality)
            low = mid;
        else
            high = mid - 1;
    }
    // When nothing is affordable, or no levels are left, the answer is still 1, so the caller
    // sends a request and leaves the refusal to the game.
    return std::max(low, 1);
}
} // namespace

PlayClock::PlayClock(DateTime start) : ticks(std::make_shared<std::atomic<std::int64_t>>(start.Ticks()))
{
    PinGameClock();
}

PlayClock::~PlayClock()
{
    ServerTime::SetTestTime(std::nullopt);
}

DateTime PlayClock::Now() const
{
    return DateTime(ticks->load(), DateTimeKind::Utc);
}

void PlayClock::Advance(float seconds)
{
    ticks->fetch_add(std::llround(static_cast<double>(seconds) * TimeSpan::kTicksPerSecond));
    // The game is handed a fixed time, not the counter, so it must be pinned again after every
    // change. The server reads the counter itself.
    PinGameClock();
}

std::function<std::int64_t()> PlayClock::ServerNow() const
{
    // The function takes its own share of the counter, so it follows later advances and remains
    // valid even after the PlayClock is gone. The counter is atomic because the server may ask
    // from another thread.
    return [ticks = ticks] { return DateTime(ticks->load(), DateTimeKind::Utc).ToUnixMilliseconds(); };
}

void PlayClock::PinGameClock() const
{
    ServerTime::SetTestTime(Now(), true);
}

std::string ScriptedPlay::StartGame()
{
    std::string failure = BootToTitle();
    return failure.empty() ? TapTitle() : failure;
}

void ScriptedPlay::DeclineEntryPopups()
{
    CUIManager& ui = CUIManager::Instance();
    if (ui.IsShowing(UI_STATE::POPUP_ATTENDANCE_INITIAL))
        if (auto* popup = ui.get_component<CPopupAttendance_Initial>())
            popup->Exit(false);
    driver.Step(2);
}

std::string ScriptedPlay::BootToTitle()
{
    // Every boot draws from the same state (the hidden-fish target is drawn at start).
    Utility::rng().seed(kBootSeed);
    TableRandom::Seed(kBootSeed);
    lumar::SceneManager::LoadScene(kBootSceneIndex);
    // Cleared on each boot so that onPlayerLoaded is called once for every new player object.
    playerSeen = false;
    if (!StepInLockstep(
            [] { return CUIManager::Exists() && CUIManager::Instance().IsShowing(UI_STATE::TITLE_UI); }))
        return "the title screen was never shown";
    return Player() != nullptr ? std::string() : "no player object at the title";
}

std::string ScriptedPlay::TapTitle()
{
    CUser* player = Player();
    if (player == nullptr)
        return "no player object at the title";
    bool playing = false;
    // Registered before the tap, so the message cannot slip past while the click runs its frames.
    const auto id = player->RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                                   [&](const GameMessageArgs&) { playing = true; });
    for (int i = 0; i < 6; ++i) // the title takes taps after its opening
        Frame(kIntroFrame);
    lumar::GameObject* title = CUIManager::Instance().get_object(UI_STATE::TITLE_UI);
    lumar::Transform* button =
        title != nullptr ? title->transform().Find("Main_Container/Btn_Set/Btn_OneBtn") : nullptr;
    if (button == nullptr || !button->gameObject().activeInHierarchy())
        return "the title has no tap button";
    ClickObject(driver, button->gameObject()); // two frames of the driver's delta
    // ClickObject steps the driver directly and bypasses Frame, so the clock is moved by hand: two
    // frames of 0.05 make 0.1 seconds.
    clock.Advance(2.0f * driver.frameDelta());
    // Play begins directly for a returning player, while a new one meets the tutorial overlay
    // first; either ends the wait. The limit is 2000 frames of 0.05, or 100 seconds of game time.
    for (int frame = 0; frame < 2000 && !playing && OpenTutorialOverlay() == nullptr; ++frame)
        Frame(kIntroFrame);
    if (!playing && OpenTutorialOverlay() != nullptr)
    {
        // A new player: the intro handed over to the first-play tutorial.
        std::string failure;
        // Leave counts as success with the tutorial still open. Play has not begun, so the steps
        // for feature tutorials and entry gifts further down are not run.
        if (firstTutorial == FirstTutorial::Leave)
        {
            player->UnregisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER, id);
            return {};
        }
        failure = firstTutorial == FirstTutorial::Skip ? SkipTutorial() : PlayTutorial();
        for (int frame = 0; frame < 200 && failure.empty() && !playing; ++frame)
            Frame(kIntroFrame);
        if (!failure.empty())
        {
            player->UnregisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER, id);
            return failure;
        }
    }
    player->UnregisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER, id);
    if (!playing)
        return "play never began after the title tap";
    if (featureTutorialsSeen)
        MarkFeatureTutorialsSeen(*player);
    if (declineEntryGifts)
        DeclineEntryPopups();
    return {};
}

void ScriptedPlay::StepFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        Frame(kIntroFrame);
}

// Returns true when a tap went out, which has already taken two frames. On false no time has
// passed, so the caller must step a frame itself or it will loop on the same state.
bool ScriptedPlay::TapTutorial()
{
    CTutorialManager* tutorials = CTutorialManager::KeptInstance();
    CTutorialUI* overlay = OpenTutorialOverlay();
    if (tutorials == nullptr || overlay == nullptr)
        return false;
    if (Shown(overlay->targetButtonObject()))
    {
        // A target: the tap goes to the centre of the hole the dim layer leaves over it.
        const std::optional<lumar::ui::Rect> hole = overlay->holeRect();
        if (!hole.has_value())
            return false;
        ClickAt(driver, CUIManager::Instance().canvas()->CanvasToScreen(hole->center()));
        clock.Advance(2.0f * driver.frameDelta());
        return true;
    }
    // No hole: only a scene that ends on a screen touch, or counts touches, takes a tap on the lock.
    const RefTutorial* row = overlay->refTable();
    if (row == nullptr || overlay->isLockTime())
        return false;
    const CTutorialManager::TutorialAction* action =
        tutorials->GetTutorialAction(tutorials->seq(), tutorials->scene());
    const bool countsTouches = action != nullptr && action->on_lockbtn_touched;
    if (row->end_condition != TutorialDefine::END_CONDITION::SCREEN_TOUCH && !countsTouches)
        return false;
    lumar::GameObject* target = overlay->touchLock();
    if (!Shown(target))
        return false;
    ClickObject(driver, *target);
    clock.Advance(2.0f * driver.frameDelta());
    return true;
}

std::string ScriptedPlay::PlayTutorial(int stopAtScene)
{
    CTutorialManager* tutorials = CTutorialManager::KeptInstance();
    if (tutorials == nullptr || !tutorials->_isPlaying())
        return "no tutorial is playing";
    // Remembered so that a different tutorial starting straight after this one counts as the end
    // of this one.
    const int seq = tutorials->seq();
    for (int frame = 0; frame < 8000; ++frame)
    {
        // Fetched anew on each turn, because the frames in between may have destroyed the manager.
        tutorials = CTutorialManager::KeptInstance();
        if (tutorials == nullptr || !tutorials->_isPlaying() || tutorials->seq() != seq)
            return {};
        // Checked before tapping, so the requested scene is left open and untouched. Zero or less
        // means play to the end.
        if (stopAtScene > 0 && tutorials->scene() == stopAtScene)
            return {};
        if (!TapTutorial())
            Frame(kIntroFrame);
    }
    return "tutorial " + std::to_string(seq) + " did not end; it stayed at scene " +
           std::to_string(tutorials != nullptr ? tutorials->scene() : 0);
}

std::string ScriptedPlay::SkipTutorial()
{
    // The namespace is needed: inside the class the bare name finds this method, which takes no
    // arguments.
    return flows::SkipTutorial(driver, [this] { Frame(kIntroFrame); });
}

bool ScriptedPlay::StepInLockstep(const std::function<bool()>& done)
{
    // The limit is in real time, since frames stepped during a server call add no game time and
    // could not serve as a measure.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        if (!playerSeen && Player() != nullptr)
        {
            playerSeen = true;
            if (onPlayerLoaded)
                onPlayerLoaded(*Player());
        }
        if (CApiManager::Instance().IsBusy())
        {
            // A call is out: frames of no time until its answer is taken, however long the wall waits.
            driver.Step(1, 0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        else
        {
            Frame(kBootFrame);
        }
    }
    return true;
}

void ScriptedPlay::Run(const PlayScript& script)
{
    Utility::rng().seed(script.seed);
    TableRandom::Seed(script.seed);
    std::size_t next = 0;
    // Whole frames: the time of frame n is n * frameStep, so float sums do not drift.
    const long frames = std::lround(script.length / script.frameStep);
    for (long frame = 0; frame < frames; ++frame)
    {
        const float now = static_cast<float>(frame) * script.frameStep;
        // Steps must be sorted by time, as one that is not yet due holds back those behind it.
        // With frames of 0.05, a step at 0.12 goes out at frame 3 (0.15), and several due steps
        // share a frame. One later than the start of the last frame is not sent.
        while (next < script.steps.size() && script.steps[next].at <= now)
            Send(script.steps[next++]);
        Frame(script.frameStep);
    }
}

void ScriptedPlay::Frame(float seconds)
{
    // The clock moves first, so code running in the frame already sees the time at its end.
    clock.Advance(seconds);
    driver.Step(1, seconds);
}

void ScriptedPlay::Send(const PlayStep& step)
{
    CUser* player = Player();
    if (player == nullptr)
        return;
    const BigInteger vitality = player->userData().vitality.GetCurrentVitality();
    switch (step.action)
    {
    case PlayAction::Tap:
        for (int i = 0; i < step.count; ++i)
            player->HandleMessage(GAME_MESSAGE::SCREEN_TAP);
        sent_.taps += step.count;
        break;
    case PlayAction::StoneLevelUp:
    {
        int levels = step.count;
        // The search is limited to the levels left below the cap and uses the vitality read at the
        // start of this step.
        if (levels == kMaxLevels)
            levels = MostAffordable(GameFormula::stone_maxLevel() - player->userData().stone.level, vitality,
                                    [](int n) { return CStoneManager::GetUpgradeCost(n); });
        player->HandleMessage(GAME_MESSAGE::STONE_LEVELUP, MakeGameMessageArgs(levels));
        // The counters record requests sent, not purchases granted, so they can exceed what the
        // game accepted.
        ++sent_.stoneLevelUps;
        break;
    }
    case PlayAction::BuyCoral:
        // An index missing from the table sends nothing and is not counted.
        if (const RefCoral* row = CoralRow(step.coral))
        {
            player->HandleMessage(GAME_MESSAGE::BUY_CORAL, MakeGameMessageArgs(row));
            ++sent_.coralBuys;
        }
        break;
    case PlayAction::CoralLevelUp:
        if (const RefCoral* row = CoralRow(step.coral))
        {
            int levels = step.count;
            if (levels == kMaxLevels)
                levels = MostAffordable(
                    GameFormula::coral_maxLevel() - CCoralManager::GetCoralLevel(row->idx), vitality,
                    [&](int n) { return CCoralManager::GetUpgradeCost(row->idx, n); });
            player->HandleMessage(GAME_MESSAGE::LEVELUP_CORAL, MakeGameMessageArgs(row, levels));
            ++sent_.coralLevelUps;
        }
        break;
    }
}

void ScriptedPlay::Quit()
{
    // The pause is signalled while the player still exists, as when an app is put away before it
    // is closed. It is lifted after the teardown so that the next start does not run paused.
    driver.engine().SetApplicationPaused(true);
    CGameManager::ForceDestroy();
    CUIManager::ForceDestroy();
    driver.Step(1);
    driver.engine().SetApplicationPaused(false);
    UserContainer::Instance().account = Protocol::Account{}; // a new process knows no account yet
}

} // namespace ExpansionMap::flows
