/*
 * Offers the balance calculations as a screen of buttons. Longer runs are frame routines: each has
 * its own thread but takes strict turns with the main thread, one turn per Update. Single-coral
 * runs use free threads that are joined only in Shutdown. All of them hold a bare pointer to the
 * one calculator, so it may be released only after those threads have ended.
 */
#include "game/devtools/scenes/BalanceTestView.h"

#include <algorithm>
#include <regex>
#include <utility>

#include <fmt/format.h>
#include <imgui.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/base/AlphabetUnit.h"
#include "game/base/BigInteger.h"
#include "game/devtools/BalanceCalculator.h"
#include "game/economy/GameFormula.h"
#include "game/frame/Utility.h"
#include "game/tables/RefCoral.h"

namespace ExpansionMap
{

// `running` says whose turn it is: true for the body, false for the caller of Step. The new thread
// first waits for its turn, so nothing of the body runs before the first Step.
FrameRoutine::FrameRoutine(Body body)
{
    thread = std::thread(
        [this, body = std::move(body)]
        {
            {
                std::unique_lock hold(lock);
                changed.wait(hold, [this] { return running; });
            }
            // The block above has released the lock by now. It must not be held here, because
            // Pause locks the same mutex on this thread.
            body([this] { Pause(); });
            std::lock_guard hold(lock);
            // Both flags change under one lock, so the Step that wakes up already sees the routine
            // as finished.
            done = true;
            running = false;
            changed.notify_all();
        });
}

// Steps the body to its end before joining, since the thread uses this object's members. This
// blocks for as long as the body goes on, which is why the calculator is told to stop before
// routines are destroyed.
FrameRoutine::~FrameRoutine()
{
    while (!finished())
        Step();
    thread.join();
}

// Blocks the caller until the body pauses or returns. The `done` test comes first because after
// the end nobody would set `running` back, and the wait would never finish.
void FrameRoutine::Step()
{
    std::unique_lock hold(lock);
    if (done)
        return;
    running = true;
    changed.notify_all();
    changed.wait(hold, [this] { return !running; });
}

bool FrameRoutine::finished() const
{
    std::lock_guard hold(lock);
    return done;
}

// The mirror of Step, called on the routine's own thread: it gives the turn away and sleeps until
// the next Step hands it back.
void FrameRoutine::Pause()
{
    std::unique_lock hold(lock);
    running = false;
    changed.notify_all();
    changed.wait(hold, [this] { return running; });
}

BalanceTestView::BalanceTestView() = default;

BalanceTestView::~BalanceTestView()
{
    Shutdown();
}

void BalanceTestView::Start()
{
    // A folder set beforehand is kept.
    if (outputFolder.empty())
        outputFolder = lumar::Application::persistentDataPath() / "balance";
    for (const char* text : {"1.000A", " 1 .000 A ", "1.00 0A", "-1.A", "+123.000AB", "1.A", "1000.A", "1.1A",
                             "1.1", "123.455AB", "123.456", "1234.456A"})
    {
        const bool valid = BigInteger::ValidateAlphabetFormat(text);
        lumar::Log::Info("validate : [{}]    result : <color={}>{}</color>", text, valid ? "green" : "red",
                         valid ? "True" : "False");
    }
    std::error_code error;
    std::filesystem::create_directories(outputFolder, error); // "../" of it must resolve
    AlphabetUnit::WriteAll(outputFolder);                     // beside the folder of the sheets
    calculator_ = std::make_unique<BalanceCalculator>(outputFolder, outputFolder);
    calculator_->threadCount = threadCount;
    // Logged samples of two patterns, found anywhere in the text. "123.456A" fits the first, but
    // "456.A" lacks the three digits after the point; "1E+30" fits the second, but "123.456E" has
    // no plus sign.
    const std::regex unitText("[.][0-9][0-9][0-9][A-Z]+");
    const std::regex exponent("[0-9]+[E][+]");
    for (const auto& [text, pattern] : {std::pair{"123.456A", &unitText}, std::pair{"456.A", &unitText},
                                        std::pair{"1E+30", &exponent}, std::pair{"123.456E", &exponent}})
        lumar::Log::Info("{}", std::regex_search(text, *pattern) ? "True" : "False");
}

void BalanceTestView::Update()
{
    // Routines are stepped one after another, so their bodies never overlap, and the frame lasts
    // as long as all their turns together. Finished ones are removed after the loop, as erasing
    // inside it would upset the iteration.
    for (auto& routine : routines)
        routine->Step();
    std::erase_if(routines, [](const auto& routine) { return routine->finished(); });
}

bool BalanceTestView::RoutinesRunning() const
{
    return !routines.empty();
}

void BalanceTestView::OnEnable()
{
    gui.Show("balancetest", [this] { Draw(); });
}

void BalanceTestView::OnDestroy()
{
    Shutdown();
}

// May be called repeatedly: a null calculator marks the work as done, so OnDestroy, Reset and the
// destructor can each call it. The order matters: ask the calculator to stop, end the routines,
// join the workers, and only then release what they point to.
void BalanceTestView::Shutdown()
{
    if (calculator_ == nullptr)
        return;
    calculator_->ForceStop();
    routines.clear(); // stopped: each ends at its next pause
    for (std::thread& worker : singleWorkers)
        worker.join();
    singleWorkers.clear();
    calculator_.reset();
}

// Ends only the frame routines; the calculator and the single-coral workers stay. Clearing the
// list waits until each body has returned.
void BalanceTestView::StopRoutines()
{
    if (calculator_ == nullptr)
        return;
    calculator_->StopRoutines();
    routines.clear();
}

// Only queues the body; its first turn comes with the next Update.
void BalanceTestView::Start(FrameRoutine::Body body)
{
    routines.push_back(std::make_unique<FrameRoutine>(std::move(body)));
}

void BalanceTestView::Reset()
{
    Shutdown();
    lumar::SceneManager::LoadScene("balancetest");
}

void BalanceTestView::CoralInit()
{
    if (calculator_ == nullptr)
        return;
    StopRoutines();
    Start([calc = calculator_.get()](const auto& pause) { calc->CalculateCoralInit(pause); });
}

void BalanceTestView::CoralsMultithread()
{
    if (calculator_ != nullptr)
        calculator_->StartCoralsMultithread(calculator_->threadCount);
}

void BalanceTestView::Stone(bool test)
{
    if (calculator_ == nullptr)
        return;
    StopRoutines();
    Start(
        [calc = calculator_.get(), test](const auto& pause)
        {
            if (test)
                calc->CalculateStone(kTestStoneSteps, pause);
            else
                calc->CalculateStone(pause);
        });
}

void BalanceTestView::StoneAndCorals()
{
    if (calculator_ == nullptr)
        return;
    StopRoutines();
    calculator_->StartCoralsMultithread(calculator_->threadCount);
    Start([calc = calculator_.get()](const auto& pause) { calc->CalculateStone(pause); });
}

// Does not stop the routines already there, unlike the coral and stone runs, so it takes turns
// with them.
void BalanceTestView::FishCost()
{
    if (calculator_ != nullptr)
        Start([calc = calculator_.get()](const auto& pause) { calc->CalculateFishCost(pause); });
}

// `tableIndex` is the row's position in the table, not the coral's idx; a position outside the
// table does nothing. The worker keeps a pointer to the row, so the table must stay in place until
// Shutdown has joined it.
void BalanceTestView::SingleCoral(int tableIndex, int maxLevel)
{
    const std::vector<RefCoral>& corals = RefCoral::FindAll();
    if (calculator_ == nullptr || tableIndex < 0 || tableIndex >= static_cast<int>(corals.size()))
        return;
    const RefCoral* coral = &corals[static_cast<size_t>(tableIndex)];
    singleWorkers.emplace_back(
        [calc = calculator_.get(), coral, maxLevel] {
            calc->CalculateCoralUpgradeByMultiThread({coral, maxLevel});
        });
}

std::string BalanceTestView::CoralRowText(int tableIndex) const
{
    const std::vector<RefCoral>& corals = RefCoral::FindAll();
    if (calculator_ == nullptr || tableIndex < 0 || tableIndex >= static_cast<int>(corals.size()))
        return {};
    // The calculator is asked by idx, not by row position. Its milliseconds are shown as seconds,
    // so 1500 reads 1.5.
    const int idx = corals[static_cast<size_t>(tableIndex)].idx;
    const std::string text =
        fmt::format("c [{}] ({}/{})", idx, Utility::Comma(calculator_->CoralLevelReached(idx)),
                    Utility::Comma(GameFormula::coral_maxLevel())) +
        fmt::format(" [sec : {}] ", static_cast<float>(calculator_->CoralDurationMs(idx)) / 1000.0f);
    return text;
}

void BalanceTestView::Draw()
{
    if (calculator_ == nullptr)
        return;
    BalanceCalculator& calc = *calculator_;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetWindowPos(ImVec2(0, 0), ImGuiCond_Always);
    // On a narrow window the coral list goes under the runs, whose buttons then pair up.
    const bool narrow = screen.x < 760.0f;
    const float runsHeight = narrow ? 330.0f : std::max(300.0f, screen.y - 50.0f);
    const auto pair = [narrow]
    {
        if (narrow)
            ImGui::SameLine();
    };
    ImGui::BeginChild("runs", ImVec2(narrow ? std::max(200.0f, screen.x - 30.0f) : 300.0f, runsHeight));
    if (ImGui::Button("*** Reset ***", ImVec2(100, 50)))
    {
        // Closes the child window first, because ImGui needs each BeginChild matched. The return
        // is needed as well: Reset releases the calculator, and `calc` would refer to a destroyed
        // object.
        ImGui::EndChild();
        Reset();
        return;
    }
    pair();
    if (ImGui::Button("Coral Init", ImVec2(100, 50)))
        CoralInit();
    ImGui::TextWrapped("%s", calc.coralInitLog.c_str());
    if (ImGui::Button("Corals\nMultithread", ImVec2(100, 50)))
        CoralsMultithread();
    pair();
    if (ImGui::Button("Stone", ImVec2(100, 50)))
        Stone(false);
    ImGui::TextWrapped("%s", calc.stoneLog.c_str());
    if (ImGui::Button("[Test] Stone\n100k", ImVec2(100, 50)))
        Stone(true);
    pair();
    if (ImGui::Button("Stone & Corals\nMultithread", ImVec2(150, 50)))
        StoneAndCorals();
    ImGui::Text("total : %.2f sec\ncompleted coral : %d/%d", calc.GlobalSeconds(), calc.CoralFinishedCount(),
                calc.CoralCount());
    if (ImGui::Button("FishCost", ImVec2(100, 50)))
        FishCost();
    ImGui::TextWrapped("%s", calc.fishCostLog.c_str());
    ImGui::EndChild();

    if (!narrow)
        ImGui::SameLine();
    // On a 1024 x 700 screen the list is 620 wide and 650 high, beside the runs. On 400 x 800 it
    // goes below them, 370 wide and 800 - 330 - 70 = 400 high.
    const ImVec2 listSize =
        narrow ? ImVec2(std::max(200.0f, screen.x - 30.0f), std::max(150.0f, screen.y - runsHeight - 70.0f))
               : ImVec2(std::max(200.0f, std::min(620.0f, screen.x - 340.0f)), runsHeight);
    ImGui::BeginChild("corals", listSize, false,
                      ImGuiWindowFlags_AlwaysVerticalScrollbar | ImGuiWindowFlags_HorizontalScrollbar);
    const std::vector<RefCoral>& corals = RefCoral::FindAll();
    const int maxLevel = GameFormula::coral_maxLevel();
    for (int i = 0; i < static_cast<int>(corals.size()); ++i)
    {
        const int idx = corals[static_cast<size_t>(i)].idx;
        // Sets the rows' buttons apart by position, even if two rows had the same idx.
        ImGui::PushID(i);
        if (ImGui::Button(fmt::format("c {} 200k", idx).c_str(), ImVec2(130, 30)))
            SingleCoral(i, kSingleCoralSteps);
        ImGui::SameLine();
        if (ImGui::Button(fmt::format("c {} {}", idx, Utility::Comma(maxLevel)).c_str(), ImVec2(130, 30)))
            SingleCoral(i, maxLevel);
        ImGui::SameLine();
        // White stays for READY; a coral in progress turns yellow and a finished one green.
        ImVec4 colour(1, 1, 1, 1);
        switch (calc.CoralState(idx))
        {
        case BalanceCalculator::PROGRESS_STATE::READY:
            break;
        case BalanceCalculator::PROGRESS_STATE::PROGRESS:
            colour = ImVec4(1, 1, 0, 1);
            break;
        case BalanceCalculator::PROGRESS_STATE::FINISHED:
            colour = ImVec4(0, 1, 0, 1);
            break;
        }
        ImGui::TextColored(colour, "%s", CoralRowText(i).c_str());
        ImGui::PopID();
    }
    ImGui::EndChild();
}

} // namespace ExpansionMap
