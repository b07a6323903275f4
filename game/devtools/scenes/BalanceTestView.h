#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "game/devtools/scenes/DevGuiPanel.h"

namespace ExpansionMap
{

class BalanceCalculator;

// A calculator run that pauses a frame at each of its pauses: it runs on a thread of its own in
// lockstep with the frames (Step lets it run to its next pause while the caller waits), so it never
// runs beside the screen that reads its texts.
class FrameRoutine
{
public:
    using Body = std::function<void(const std::function<void()>& pause)>;
    explicit FrameRoutine(Body body);
    // Steps it to its end.
    ~FrameRoutine();
    FrameRoutine(const FrameRoutine&) = delete;
    FrameRoutine& operator=(const FrameRoutine&) = delete;

    // Runs it from its last pause to its next one (or its end).
    void Step();
    bool finished() const;

private:
    void Pause();

    mutable std::mutex lock;
    std::condition_variable changed;
    bool running = false; // its turn: the caller waits
    bool done = false;
    std::thread thread;
};

// The balance calculator's screen ("balancetest"): the runs' buttons and texts on the left, one row
// per coral on the right with its two single-coral runs and its progress. Sheets and caches go to
// `outputFolder` (the data folder's "balance" by default), the alphabet unit names to the folder
// above it. Starting logs the number-text validator's verdicts on a set of texts and four pattern
// checks.
class BalanceTestView : public lumar::Component
{
public:
    static constexpr int kSingleCoralSteps = 200'000;
    static constexpr int kTestStoneSteps = 100'000;

    std::filesystem::path outputFolder;
    int threadCount = 6;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override { gui.Hide(); }
    void OnDestroy() override;

    BalanceTestView();
    ~BalanceTestView() override;
    BalanceTestView(const BalanceTestView&) = delete;
    BalanceTestView& operator=(const BalanceTestView&) = delete;

    BalanceCalculator* calculator() const { return calculator_.get(); }
    bool RoutinesRunning() const;

    // The buttons.
    void Reset();
    void CoralInit();
    void CoralsMultithread();
    void Stone(bool test);
    void StoneAndCorals();
    void FishCost();
    void SingleCoral(int tableIndex, int maxLevel);
    // The label of a coral row.
    std::string CoralRowText(int tableIndex) const;

private:
    void StopRoutines();
    void Start(FrameRoutine::Body body);
    void Draw();
    void Shutdown();

    std::unique_ptr<BalanceCalculator> calculator_;
    std::vector<std::unique_ptr<FrameRoutine>> routines;
    std::vector<std::thread> singleWorkers;
    DevGuiPanel gui;
};

} // namespace ExpansionMap
