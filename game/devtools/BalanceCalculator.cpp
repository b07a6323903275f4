#include "game/devtools/BalanceCalculator.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <system_error>

#include "engine/compat/NetNumber.h"
#include "engine/core/Log.h"
#include "game/base/EnumNames.h"
#include "game/base/NumberUtil.h"
#include "game/devtools/BalanceCalculator_local.h"
#include "game/devtools/BalanceSheet.h"
#include "game/devtools/ChangedFile.h"
#include "game/economy/CCoralBalanceManager.h"
#include "game/economy/CStoneBalanceManager.h"
#include "game/economy/Coral.h"
#include "game/economy/GameFormula.h"
#include "game/economy/Stone.h"
#include "game/frame/Utility.h"
#include "game/tables/RefBalanceCache.h"
#include "game/tables/RefCoral.h"
#include "game/tables/RefCoralUnlockCondition.h"
#include "game/userdata/UserData.h"

namespace ExpansionMap
{

namespace
{
using Clock = std::chrono::steady_clock;

const std::string kDashes(59, '-');

// The shortest text that reads back to the same double, in the "C" form whatever the locale.
void AppendDouble(std::string& out, double value)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, ec == std::errc() ? end : buffer);
}

void AppendInt(std::string& out, int64_t value)
{
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

std::string UnitText(const BigInteger& value)
{
    return NumberUtil::StringTrans(value, 3);
}

// The cache line of a record standing at level L: its values and bonus marks at L, so a record rebuilt
// from the line and levelled one step at a time meets the next bonus step where live play does.
void AppendCacheLine(std::string& cache, int level, const Growth& growth)
{
    cache += RefBalanceCache::ToLine(RefBalanceCache::Make(level, growth.vitality, growth.upgradeCost,
                                                           growth.nextBonusLevel, growth.takenBonusLevel));
    cache += '\n';
}

} // namespace

BalanceCalculator::BalanceCalculator(std::filesystem::path dataPath, std::filesystem::path cacheFolder,
                                     CTableManager::TextLoader loader, int loadThreads)
    : DATAPATH(std::move(dataPath)), cacheRoot(std::move(cacheFolder))
{
    tableManager = std::make_unique<CTableManager>();
    if (loader)
        tableManager->SetTextLoader(std::move(loader));
    tableManager->SetLoadThreads(loadThreads);
    // The load threads take the files in this order, which is the order they are built in.
    tableManager->PrefetchCommonTables();
    tableManager->PrefetchMapTables(mapCode);
    tableManager->MakeCurrent();
    tableManager->LoadCommon();
    tableManager->Initialize(mapCode);
    GameFormula::Initialize();

    for (const RefCoral& coral : RefCoral::FindAll())
    {
        if (coralFinished.count(coral.idx))
            continue;
        coralIdxs.push_back(coral.idx);
        coralFinished[coral.idx].value.store(PROGRESS_STATE::READY);
        coralProgressDic[coral.idx].value.store(0);
        coralDuration[coral.idx].value.store(0);
    }
}

BalanceCalculator::~BalanceCalculator()
{
    ForceStop();
}

std::filesystem::path BalanceCalculator::CoralTabPath(int idx) const
{
    return DATAPATH / ("qx_balance_coral_" + lumar::compat::FormatPadded(idx, 3) + "_tab.txt");
}

std::filesystem::path BalanceCalculator::CoralCommaPath(int idx) const
{
    return DATAPATH / ("qx_balance_coral_" + lumar::compat::FormatPadded(idx, 3) + "_comma.csv");
}

std::filesystem::path BalanceCalculator::CoralCachePath(int idx) const
{
    const std::string map(EnumName(mapCode));
    return cacheRoot / "Table" / map / (map + "_coral_level_cache_" + std::to_string(idx) + ".txt");
}

std::filesystem::path BalanceCalculator::StoneTabPath() const
{
    return DATAPATH / "qx_balance_stone_tab.txt";
}

std::filesystem::path BalanceCalculator::StoneCommaPath() const
{
    return DATAPATH / "qx_balance_stone_comma.csv";
}

std::filesystem::path BalanceCalculator::StoneCachePath() const
{
    const std::string map(EnumName(mapCode));
    return cacheRoot / "Table" / map / (map + "_stone_level_cache.txt");
}

std::filesystem::path BalanceCalculator::CoralInitPath() const
{
    return DATAPATH / "qx_balance_coral_init.csv";
}

std::filesystem::path BalanceCalculator::FishCostPath() const
{
    return DATAPATH / "qx_balance_fish_cost_comma.csv";
}

bool BalanceCalculator::WriteText(const std::filesystem::path& path, const std::string& text)
{
    return WriteBlocks(path, std::span<const std::string>(&text, 1));
}

bool BalanceCalculator::WriteBlocks(const std::filesystem::path& path, std::span<const std::string> blocks)
{
    // A file that already holds the text is left as it is: replacing it would add a file, a swap and a
    // removal to its folder, and threads that change one folder side by side queue in the file system.
    ChangedFile file(path);
    for (const std::string& block : blocks)
        file.Append(block);
    if (file.Commit())
        return true;
    ++failureCount;
    return false;
}

BalanceCalculator::PROGRESS_STATE BalanceCalculator::CoralState(int idx) const
{
    auto it = coralFinished.find(idx);
    return it == coralFinished.end() ? PROGRESS_STATE::READY : it->second.value.load();
}

int BalanceCalculator::CoralLevelReached(int idx) const
{
    auto it = coralProgressDic.find(idx);
    return it == coralProgressDic.end() ? 0 : it->second.value.load();
}

int64_t BalanceCalculator::CoralDurationMs(int idx) const
{
    auto it = coralDuration.find(idx);
    return it == coralDuration.end() ? 0 : it->second.value.load();
}

std::pair<int64_t, int64_t> BalanceCalculator::StepsDone() const
{
    const int64_t coralSteps = CoralSteps(GameFormula::coral_maxLevel());
    int64_t done = stoneStepsDone.load() + coralInitDone.load() + fishCostDone.load();
    // A run that ended early (a step it could not take) counts as whole.
    for (const auto& [idx, level] : coralProgressDic)
        done += coralFinished.at(idx).value.load() == PROGRESS_STATE::FINISHED
                    ? coralSteps
                    : std::min<int64_t>(std::max(0, level.value.load() - 1), coralSteps);
    const int64_t wanted =
        coralSteps * CoralCount() + StoneSteps(GameFormula::stone_maxLevel()) + CoralCount() + kFishCostCount + 1;
    return {std::min(done, wanted), wanted};
}

double BalanceCalculator::GlobalSeconds() const
{
    std::lock_guard lock(watchLock);
    const auto end = globalRunning ? Clock::now() : globalStop;
    return std::chrono::duration<double>(end - globalStart).count();
}

// ---- corals ----

BalanceCalculator::Batch BalanceCalculator::NextBatch(int lastIndex, int batchSize, int coralCount)
{
    Batch batch;
    batch.first = lastIndex;
    batch.last = std::min(lastIndex + std::max(batchSize, 1) - 1, coralCount - 1);
    return batch;
}

bool BalanceCalculator::BeginCoralRun()
{
    if (checkerRunning.load())
        return false;
    if (checker.joinable())
        checker.join();
    std::lock_guard lock(watchLock);
    globalStart = Clock::now();
    globalRunning = true;
    return true;
}

void BalanceCalculator::StartCoralsMultithread(int batchSize)
{
    if (!BeginCoralRun())
        return;
    checkerRunning.store(true);
    checker = std::thread([this, batchSize] { CheckerLoop(batchSize); });
}

void BalanceCalculator::StopGlobalWatch()
{
    std::lock_guard lock(watchLock);
    if (!globalRunning)
        return;
    globalStop = Clock::now();
    globalRunning = false;
}

void BalanceCalculator::CheckerLoop(int batchSize)
{
    const int coralCount = CoralCount();
    std::unique_lock lock(lockCoral);
    while (!threadForceStop.load())
    {
        if (coralRunningThreadCount.load() <= 0)
        {
            if (coralFinishedCount.load() >= coralCount || lastThreadCoralIndex >= coralCount)
            {
                StopGlobalWatch();
                break;
            }
            lock.unlock();
            RunAllCoralThread(mapCode, GameFormula::coral_maxLevel(), batchSize);
            lock.lock();
        }
        // Woken by the end of each coral run and by a force stop.
        coralEnded.wait(lock, [this] { return threadForceStop.load() || coralRunningThreadCount.load() <= 0; });
    }
    checkerRunning.store(false);
    lock.unlock();
    coralEnded.notify_all();
}

void BalanceCalculator::RunAllCoralThread(MAP_CODE /*code*/, int maxLevel, int batchSize)
{
    const Batch batch = NextBatch(lastThreadCoralIndex, batchSize, CoralCount());
    coralRunningThreadCount.store(std::max(0, batch.last - batch.first + 1));
    {
        std::lock_guard lock(threadsLock);
        for (int i = batch.first; i <= batch.last; ++i)
        {
            const RefCoral* row = RefCoral::Find(coralIdxs[static_cast<size_t>(i)]);
            workers.emplace_back([this, row, maxLevel] { CalculateCoralUpgradeByMultiThread({row, maxLevel}); });
        }
    }
    lastThreadCoralIndex = batch.last + 1;
}

void BalanceCalculator::CalculateCoralUpgradeByMultiThread(ThreadParam param)
{
    const auto started = Clock::now();
    const int idx = param.refCoral->idx;
    std::optional<OpenSheet> open;
    try
    {
        open.emplace(idx, CoralSteps(param.maxLevel));
    }
    catch (const std::exception& e)
    {
        lumar::Log::Error("Balance calculator: coral {} run failed: {}", idx, e.what());
        ++failureCount;
        EndCoralRun(idx, started);
        return;
    }
    RunCoralSteps(*open);
    if (!threadForceStop.load() && !open->dropped)
    {
        WriteBlocks(CoralTabPath(idx), open->sheet.TabBlocks());
        WriteBlocks(CoralCommaPath(idx), open->sheet.CommaBlocks());
        WriteText(CoralCachePath(idx), open->sheet.cache);
    }
    EndCoralRun(idx, started);
}

void BalanceCalculator::RunCoralSteps(OpenSheet& open)
{
    const int idx = open.idx;
    const int steps = open.sheet.Capacity();
    int recorded = 0;
    try
    {
        Coral coral(idx, 1, 0);
        coralFinished.at(idx).value.store(PROGRESS_STATE::PROGRESS);
        std::atomic<int>& reached = coralProgressDic.at(idx).value;
        for (int i = 0; i < steps && !threadForceStop.load(); ++i)
        {
            const int level = coral.level;
            const Growth before = *coral.growth;
            if (i % 1000 == 0)
                AppendCacheLine(open.sheet.cache, level, before);
            const auto step = CCoralBalanceManager::MakeCoralUpgrade(coral, level + 1);
            if (!step)
            {
                lumar::Log::Error("Balance calculator: coral {} cannot level up from {} (vitality {}); its outputs "
                                  "end there",
                                  idx, level, UnitText(coral.growth->vitality));
                ++failureCount;
                break;
            }
            open.sheet.Record(i, level, coral.growth->vitality, coral.growth->upgradeCost,
                              level + 1 == before.nextBonusLevel, step->bonus);
            recorded = i + 1;
            // A count for views: a fence at every step would cost the chain.
            reached.store(coral.level, std::memory_order_relaxed);
            if (recorded % BalanceSheet::kBlockSteps == 0)
                HandOver(open, recorded, false, false);
        }
        HandOver(open, recorded, true, false);
    }
    catch (const std::exception& e)
    {
        lumar::Log::Error("Balance calculator: coral {} run failed: {}", idx, e.what());
        ++failureCount;
        HandOver(open, recorded, true, true);
    }
}

void BalanceCalculator::EndCoralRun(int idx, Clock::time_point started)
{
    coralDuration.at(idx).value.store(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count());
    {
        std::lock_guard lock(lockCoral);
        --coralRunningThreadCount;
        ++coralFinishedCount;
        coralFinished.at(idx).value.store(PROGRESS_STATE::FINISHED);
    }
    coralEnded.notify_all();
}

void BalanceCalculator::WaitCorals(const FrameHook& hook, std::chrono::milliseconds interval)
{
    std::unique_lock lock(lockCoral);
    while (checkerRunning.load())
    {
        if (hook)
        {
            lock.unlock();
            hook();
            lock.lock();
        }
        coralEnded.wait_for(lock, interval, [this] { return !checkerRunning.load(); });
    }
    lock.unlock();
    JoinThreads();
    if (hook)
        hook();
}

void BalanceCalculator::JoinThreads()
{
    if (checker.joinable())
        checker.join();
    // A pool's first worker may add workers until it has started them all.
    while (true)
    {
        std::vector<std::thread> done;
        {
            std::lock_guard lock(threadsLock);
            done.swap(workers);
        }
        if (done.empty())
            break;
        for (std::thread& worker : done)
        {
            if (worker.joinable())
                worker.join();
        }
    }
}

void BalanceCalculator::StopRoutines()
{
    stoneProgress.store(false);
    coralProgress.store(false);
    fishCostProgress.store(false);
}

void BalanceCalculator::ForceStop()
{
    threadForceStop.store(true);
    StopRoutines();
    // The pool's threads see the stop before they wait again; sheets that wait only for text end now.
    EndStoppedSheets();
    std::unique_lock lock(lockCoral);
    coralEnded.notify_all();
    coralEnded.wait_until(lock, Clock::now() + std::chrono::milliseconds(9999),
                          [this] { return coralRunningThreadCount.load() <= 0; });
    lock.unlock();
    JoinThreads();
}

// ---- calling-thread runs ----

bool BalanceCalculator::CalculateStone(const FrameHook& hook)
{
    return CalculateStone(GameFormula::stone_maxLevel(), hook);
}

bool BalanceCalculator::CalculateStone(int maxSteps, const FrameHook& hook)
{
    stoneProgress.store(true);
    stoneStepsDone.store(0);
    lumar::Log::Debug("{}", kDashes);
    // Idle pooled workers make blocks of its text while the steps go on.
    OpenSheet open(OpenSheet::kStone, StoneSteps(maxSteps));
    open.ownerEnds = true;
    ShareWithPool(open);
    const int steps = open.sheet.Capacity();
    UserData userData;
    userData.UpdateStone(Stone());
    Stone& stone = userData.stone;

    bool failed = false;
    bool stopped = false;
    int recorded = 0;
    try
    {
        for (int i = 0; i < steps; ++i)
        {
            const int level = stone.level;
            const Growth before = stone.growth;
            if (i % 1000 == 0)
                AppendCacheLine(open.sheet.cache, level, before);
            const auto step = CStoneBalanceManager::MakeStoneUpgrade(stone, level + 1);
            if (!step)
            {
                lumar::Log::Error("Balance calculator: the stone cannot level up from {} (vitality {}); its outputs "
                                  "end there",
                                  level, UnitText(stone.growth.vitality));
                ++failureCount;
                failed = true;
                break;
            }
            open.sheet.Record(i, level, stone.growth.vitality, stone.growth.upgradeCost,
                              level + 1 == before.nextBonusLevel, step->bonus);
            recorded = i + 1;
            stoneStepsDone.store(recorded, std::memory_order_relaxed);
            if (recorded % BalanceSheet::kBlockSteps == 0)
                HandOver(open, recorded, false, false);
            if (i % 100 == 0 && hook)
            {
                stoneLog = open.sheet.CommaLine(i);
                hook();
            }
            if (!stoneProgress.load())
            {
                stopped = true;
                break;
            }
        }
        if (recorded > 0)
            stoneLog = open.sheet.CommaLine(recorded - 1);
    }
    catch (...)
    {
        FinishOwnSheet(open, recorded, true);
        throw;
    }
    FinishOwnSheet(open, recorded, stopped);
    if (stopped)
        return false;
    if (open.dropped)
        return false;

    stoneStepsDone.store(StoneSteps(GameFormula::stone_maxLevel()));
    const bool written = WriteBlocks(StoneTabPath(), open.sheet.TabBlocks()) &
                         WriteBlocks(StoneCommaPath(), open.sheet.CommaBlocks()) &
                         WriteText(StoneCachePath(), open.sheet.cache);
    lumar::Log::Debug("------------------ Saved ({})", StoneCachePath().string());
    return written && !failed;
}

bool BalanceCalculator::CalculateCoralInit(const FrameHook& hook)
{
    coralProgress.store(true);
    coralInitDone.store(0);
    lumar::Log::Debug("{}", kDashes);
    std::string text;
    UserData userData;
    userData.UpdateStone(Stone());
    Stone& stone = userData.stone;

    bool failed = false;
    for (const int idx : coralIdxs)
    {
        // A coral without a stone-level condition unlocks at whatever level the stone has.
        const RefCoralUnlockCondition* condition = RefCoralUnlockCondition::FindStoneLevelCondition(idx);
        const int want = condition ? condition->amount : stone.level;
        const int target = std::min(want, GameFormula::stone_maxLevel());
        if (stone.level < target && !CStoneBalanceManager::MakeStoneUpgrade(stone, target))
        {
            lumar::Log::Error("Balance calculator: the stone cannot level up from {} to {}; the initial corals end "
                              "there",
                              stone.level, target);
            ++failureCount;
            failed = true;
            break;
        }
        const BigInteger vitality = stone.growth.vitality * GameFormula::coral_vitalityRate();
        const BigInteger cost = stone.growth.upgradeCost * GameFormula::coral_costRate();
        std::string line = "Lv ";
        AppendInt(line, want);
        line += ',';
        AppendDouble(line, vitality.m_Value);
        line += ',';
        AppendInt(line, vitality.m_Length);
        line += ',';
        line += UnitText(vitality);
        line += ',';
        AppendDouble(line, cost.m_Value);
        line += ',';
        AppendInt(line, cost.m_Length);
        line += ',';
        line += UnitText(cost);
        text += line;
        text += '\n';
        coralInitLog = std::move(line);
        lumar::Log::Debug("coral [{}] progress... ", idx);
        ++coralInitDone;
        if (hook)
            hook();
        if (!coralProgress.load())
            return false;
    }

    coralInitDone.store(CoralCount());
    const bool written = WriteText(CoralInitPath(), text);
    lumar::Log::Debug("------------------------- coral ------------------------");
    lumar::Log::Debug("{}", text);
    lumar::Log::Debug("{}", kDashes);
    return written && !failed;
}

void BalanceCalculator::AppendFishCostLines(std::string& text, int first, int last)
{
    for (int n = first; n <= last; ++n)
    {
        const BigInteger cost = GameFormula::FishPurchaseCost(n);
        AppendInt(text, n);
        text += ',';
        AppendDouble(text, cost.m_Value);
        text += ',';
        AppendInt(text, cost.m_Length);
        text += ',';
        text += UnitText(cost);
        text += '\n';
    }
}

bool BalanceCalculator::FishCostBlocks::ComputeNext()
{
    if (cancelled.load())
        return false;
    const int block = next.fetch_add(1);
    if (block >= kCount)
        return false;
    std::string text;
    std::exception_ptr error;
    try
    {
        text.reserve(static_cast<size_t>(Last(block) - First(block) + 1) * 48);
        AppendFishCostLines(text, First(block), Last(block));
    }
    catch (...)
    {
        error = std::current_exception();
    }
    {
        std::lock_guard guard(lock);
        texts[block] = std::move(text);
        errors[block] = error;
        done[block] = true;
    }
    changed.notify_all();
    return true;
}

bool BalanceCalculator::CalculateFishCost(const FrameHook& hook)
{
    FishCostBlocks blocks;
    return RunFishCost(hook, blocks, false);
}

bool BalanceCalculator::RunFishCost(const FrameHook& hook, FishCostBlocks& blocks, bool writeAsItGoes)
{
    fishCostProgress.store(true);
    fishCostDone.store(0);
    // Written block by block beside the sheet when asked (the sheet appears whole at the end all the same),
    // else collected and written at the end.
    std::optional<ChangedFile> file;
    if (writeAsItGoes)
        file.emplace(FishCostPath());
    std::string text;
    if (!file)
        text.reserve(static_cast<size_t>(kFishCostCount) * 48);
    const std::string total = Utility::Comma(kFishCostCount);
    for (int block = 0; block < FishCostBlocks::kCount; ++block)
    {
        // Computes free blocks while this one is not done; waits only when every block is taken.
        while (true)
        {
            {
                std::lock_guard guard(blocks.lock);
                if (blocks.done[block])
                    break;
            }
            if (!blocks.ComputeNext())
            {
                std::unique_lock guard(blocks.lock);
                blocks.changed.wait(guard, [&] { return blocks.done[block]; });
                break;
            }
        }
        std::string lines;
        {
            std::lock_guard guard(blocks.lock);
            if (blocks.errors[block])
            {
                blocks.cancelled.store(true);
                std::rethrow_exception(blocks.errors[block]);
            }
            lines.swap(blocks.texts[block]);
        }
        if (file)
            file->Append(lines);
        else
            text += lines;
        const int n = FishCostBlocks::Last(block);
        fishCostDone.store(n + 1);
        fishCostLog = "cost " + Utility::Comma(n) + "/" + total;
        if (hook)
            hook();
        if (!fishCostProgress.load())
        {
            blocks.cancelled.store(true);
            return false;
        }
    }
    bool written = true;
    if (file)
    {
        written = file->Commit();
        if (!written)
            ++failureCount;
    }
    else
    {
        written = WriteText(FishCostPath(), text);
    }
    lumar::Log::Debug("------------------ Saved ({})", fishCostLog);
    return written;
}

// ---- the whole run ----

bool BalanceCalculator::RunAll(int threadTotal, const FrameHook& hook)
{
    auto blocks = std::make_shared<FishCostBlocks>();
    {
        std::lock_guard lock(poolLock);
        fishBlocks = blocks;
    }
    const bool pooled = StartPool(std::max(threadTotal, 1) - 1, true);
    bool ok = CalculateStone(hook);
    if (!threadForceStop.load())
        ok = CalculateCoralInit(hook) && ok;
    if (!threadForceStop.load())
        ok = RunFishCost(hook, *blocks, true) && ok;
    blocks->cancelled.store(true);
    {
        std::lock_guard lock(poolLock);
        fishBlocks.reset();
    }
    if (pooled)
        PoolWork(&hook);
    WaitCorals(hook, std::chrono::milliseconds(20));
    return ok && !threadForceStop.load();
}

bool BalanceCalculator::RunCaches(int threadTotal, const FrameHook& hook)
{
    const bool pooled = StartPool(std::max(threadTotal, 1) - 1, true);
    const bool ok = CalculateStone(hook);
    if (pooled)
        PoolWork(&hook);
    WaitCorals(hook, std::chrono::milliseconds(20));
    return ok && !threadForceStop.load();
}

} // namespace ExpansionMap
