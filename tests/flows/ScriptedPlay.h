#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/compat/DateTime.h"

namespace lumar
{
class TestDriver;
}

namespace ExpansionMap
{
class CUser;
}

namespace ExpansionMap::flows
{

// What one scripted step does, through the message the game's own input or cell sends.
enum class PlayAction
{
    Tap,          // SCREEN_TAP, `count` times
    StoneLevelUp, // STONE_LEVELUP with `count` levels
    BuyCoral,     // BUY_CORAL with the row of `coral`
    CoralLevelUp, // LEVELUP_CORAL with the row of `coral` and `count` levels
};

// A level count meaning the most levels the vitality pays for (found with the cost queries the cells
// use, at least 1).
inline constexpr int kMaxLevels = -1;

struct PlayStep
{
    float at = 0.0f; // seconds of play since the script started
    PlayAction action = PlayAction::Tap;
    int count = 1; // taps, or levels (1, 10, 100 or kMaxLevels)
    int coral = 0; // the coral table's idx, for the coral steps
};

struct PlayScript
{
    std::uint32_t seed = 1;      // both random generators of the game
    float frameStep = 1.0f;      // seconds of every frame of play
    float length = 0.0f;         // seconds of play
    std::vector<PlayStep> steps; // in order of `at`
};

// One test clock for the game and its server: the game clock (ServerTime) is pinned to it and the
// server's clock reads it, so nothing that is saved depends on the wall clock. The scripted play
// advances it by the game time of every frame it steps; frames of no time (while a server call is out)
// leave it.
class PlayClock
{
public:
    explicit PlayClock(lumar::compat::DateTime start);
    ~PlayClock(); // releases the game clock

    lumar::compat::DateTime Now() const;
    void Advance(float seconds);
    // For GameServerOptions::api.now: milliseconds since 1970 UTC, safe on the server's threads.
    std::function<std::int64_t()> ServerNow() const;

private:
    void PinGameClock() const;

    std::shared_ptr<std::atomic<std::int64_t>> ticks;
};

// The real game headless, played by a script: boots to the title, taps it, waits for play, then sends
// the script's taps and buys at their times while stepping frames of the script's frame step.
class ScriptedPlay
{
public:
    struct Sent
    {
        int taps = 0;
        int stoneLevelUps = 0;
        int coralBuys = 0;
        int coralLevelUps = 0;
    };

    ScriptedPlay(lumar::TestDriver& testDriver, PlayClock& playClock) : driver(testDriver), clock(playClock)
    {
    }

    // Boot -> title -> the title tap -> play (POST_CREATE_USER); server answers are waited for in
    // lockstep (see StepInLockstep). Empty when play began, else what was not reached.
    std::string StartGame();
    // The entry sequence's first-days gift, when offered, declined (TapTitle does it unless
    // declineEntryGifts is false), so a script plays on the screens it expects.
    void DeclineEntryPopups();
    bool declineEntryGifts = true;
    // What TapTitle does when the title tap starts the first-play tutorial: skips it through its skip
    // button and dialog (the default, for scripts about later play), plays it through, or leaves it
    // running (TapTitle then returns once the tutorial's overlay is open).
    enum class FirstTutorial
    {
        Skip,
        Play,
        Leave,
    };
    FirstTutorial firstTutorial = FirstTutorial::Skip;
    // Saves the feature tutorials as seen once play begins (the default, for scripts about later play,
    // whose first press of a menu button then does its own work); tutorial flows clear it.
    bool featureTutorialsSeen = true;
    // The two halves of StartGame: the records are loaded at the title, play begins after its tap.
    std::string BootToTitle();
    std::string TapTitle();

    // Plays the running tutorial as a player would, tapping only where the overlay lets a tap count:
    // the target button in the overlay's hole, else the overlay's lock when the scene ends on a screen
    // touch or counts touches. Stops when the sequence ends, or (with `stopAtScene`) when the manager
    // reaches that scene of the sequence. Empty on success, else what stopped it.
    std::string PlayTutorial(int stopAtScene = 0);
    // Skips the first-play tutorial: waits for its skip button, presses it and confirms the dialog.
    std::string SkipTutorial();
    // One tap of PlayTutorial, when the overlay takes one now; false when there is nothing to tap.
    bool TapTutorial();
    // Frames of the intro's frame step (the game clock advances with them).
    void StepFrames(int frames);
    // Seeds the game's random generators, then runs the script from the current moment of play: at
    // each frame the steps due are sent, then a frame of the frame step is stepped.
    void Run(const PlayScript& script);
    // What a player's quit does to the save (the application is paused, which writes it), then the game
    // is taken down and the account in memory forgotten, as a new process would start.
    void Quit();

    const Sent& sent() const { return sent_; }

    // Called by BootToTitle in the first frame that has the player object, its records just loaded
    // (the boot's own timed steps then pass game time, in which the corals pay).
    std::function<void(CUser&)> onPlayerLoaded;

private:
    // Steps until `done`: frames of 1/60 s, but frames of no time while a server call is out, so the
    // wall time the answers take is no game time. False after 30 s of wall time.
    bool StepInLockstep(const std::function<bool()>& done);
    void Send(const PlayStep& step);
    void Frame(float seconds);

    lumar::TestDriver& driver;
    PlayClock& clock;
    Sent sent_;
    bool playerSeen = false;
};

} // namespace ExpansionMap::flows
