/*
 * Computes the stone's levels, the corals' starting values and the fish prices from the calling
 * thread, and writes each result to its files. Every run sets its progress flag at the start and
 * polls it between steps, so clearing that flag, for example from the frame hook, ends the run
 * with false and without its final files. Stone text and fish prices are split into blocks that
 * pool threads can help with, yet are put together in order here. A run whose levelling fails
 * midway still writes what it has but returns false.
 */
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
// ---- calling-thread runs ----

bool BalanceCalculator::CalculateStone(const FrameHook& hook)
{
    return CalculateStone(GameFormula::stone_maxLevel(), hook);
}

bool BalanceCalculator::CalculateStone(int maxSteps, const FrameHook& hook)
{
    stoneProgress.store(true);
    stoneStepsDone.store(0);
    lumar::Log::Debug("{}", BalanceText::kDashes);
    // Idle pooled workers make blocks of its text while the steps go on.
    OpenSheet open(OpenSheet::kStone, StoneSteps(maxSteps));
    // Keeps pool threads from ending the sheet or writing its files, since it is a local of this
    // function. FinishOwnSheet must therefore run on every way out once it is shared.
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
            // Copied because the upgrade changes growth in place, and the bonus test below needs
            // the mark from before it.
            const Growth before = stone.growth;
            // Taken before the upgrade, so steps 0, 1000, 2000 and so on store the state each one
            // starts from.
            if (i % 1000 == 0)
                BalanceText::AppendCacheLine(open.sheet.cache, level, before);
            const auto step = CStoneBalanceManager::MakeStoneUpgrade(stone, level + 1);
            if (!step)
            {
                lumar::Log::Error(
                    "Balance calculator: the stone cannot level up from {} (vitality {}); its outputs "
                    "end there",
                    level, BalanceText::UnitText(stone.growth.vitality));
                ++failureCount;
                failed = true;
                break;
            }
            // The row carries the level before the step with the values after it. With the next
            // bonus at level 10, the step from level 9 is the one marked as a bonus.
            open.sheet.Record(i, level, stone.growth.vitality, stone.growth.upgradeCost,
                              level + 1 == before.nextBonusLevel, step->bonus);
            recorded = i + 1;
            stoneStepsDone.store(recorded, std::memory_order_relaxed);
            // Handing over only at block boundaries avoids taking the pool's lock on each step.
            if (recorded % BalanceSheet::kBlockSteps == 0)
                HandOver(open, recorded, false, false);
            if (i % 100 == 0 && hook)
            {
                stoneLog = open.sheet.CommaLine(i);
                hook();
            }
            // Tested after recording, so the current step is already counted when the run stops.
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
        // Workers may still be formatting from this sheet, so they must be done before unwinding
        // destroys it.
        FinishOwnSheet(open, recorded, true);
        throw;
    }
    FinishOwnSheet(open, recorded, stopped);
    if (stopped)
        return false;
    // Text that failed or was cut off by a forced stop must not reach the files.
    if (open.dropped)
        return false;

    // Shows the full count even when maxSteps was smaller or the stone stopped early.
    stoneStepsDone.store(StoneSteps(GameFormula::stone_maxLevel()));
    // The single & makes all three writes happen even if an earlier one fails.
    const bool written = WriteBlocks(StoneTabPath(), open.sheet.TabBlocks()) &
                         WriteBlocks(StoneCommaPath(), open.sheet.CommaBlocks()) &
                         WriteText(StoneCachePath(), open.sheet.cache);
    lumar::Log::Debug("------------------ Saved ({})", StoneCachePath().string());
    return written && !failed;
}

// One stone is carried through the corals in list order and only ever climbs, so each coral costs
// just the levels above the point already reached.
bool BalanceCalculator::CalculateCoralInit(const FrameHook& hook)
{
    coralProgress.store(true);
    coralInitDone.store(0);
    lumar::Log::Debug("{}", BalanceText::kDashes);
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
        // Only the climb is capped; the line below prints the uncapped level. With a maximum of
        // 500, a condition of 600 climbs to 500 and prints 600.
        const int target = std::min(want, GameFormula::stone_maxLevel());
        if (stone.level < target && !CStoneBalanceManager::MakeStoneUpgrade(stone, target))
        {
            lumar::Log::Error(
                "Balance calculator: the stone cannot level up from {} to {}; the initial corals end "
                "there",
                stone.level, target);
            ++failureCount;
            failed = true;
            break;
        }
        // A coral's starting vitality and cost are the stone's current ones scaled by fixed rates.
        const BigInteger vitality = stone.growth.vitality * GameFormula::coral_vitalityRate();
        const BigInteger cost = stone.growth.upgradeCost * GameFormula::coral_costRate();
        std::string line = "Lv ";
        BalanceText::AppendInt(line, want);
        line += ',';
        BalanceText::AppendDouble(line, vitality.m_Value);
        line += ',';
        BalanceText::AppendInt(line, vitality.m_Length);
        line += ',';
        line += BalanceText::UnitText(vitality);
        line += ',';
        BalanceText::AppendDouble(line, cost.m_Value);
        line += ',';
        BalanceText::AppendInt(line, cost.m_Length);
        line += ',';
        line += BalanceText::UnitText(cost);
        text += line;
        text += '\n';
        coralInitLog = std::move(line);
        lumar::Log::Debug("coral [{}] progress... ", idx);
        ++coralInitDone;
        if (hook)
            hook();
        // Also tested after the last coral, so a stop from that final hook still leaves the file
        // unwritten.
        if (!coralProgress.load())
            return false;
    }

    coralInitDone.store(CoralCount());
    const bool written = WriteText(CoralInitPath(), text);
    lumar::Log::Debug("------------------------- coral ------------------------");
    lumar::Log::Debug("{}", text);
    lumar::Log::Debug("{}", BalanceText::kDashes);
    return written && !failed;
}

// Both ends are included. It works only on its arguments, which lets several threads fill
// different blocks at once.
void BalanceCalculator::AppendFishCostLines(std::string& text, int first, int last)
{
    for (int n = first; n <= last; ++n)
    {
        const BigInteger cost = GameFormula::FishPurchaseCost(n);
        BalanceText::AppendInt(text, n);
        text += ',';
        BalanceText::AppendDouble(text, cost.m_Value);
        text += ',';
        BalanceText::AppendInt(text, cost.m_Length);
        text += ',';
        text += BalanceText::UnitText(cost);
        text += '\n';
    }
}

// Makes one block on whichever thread calls it. True means a block was taken, even if computing it
// failed; false means none is left or the work was cancelled.
bool BalanceCalculator::FishCostBlocks::ComputeNext()
{
    if (cancelled.load())
        return false;
    // The atomic add gives each caller a different block. Going past the end is harmless, as such
    // numbers are just turned away.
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
        // Kept for the thread that collects the blocks, which throws it again when it reaches this
        // one.
        error = std::current_exception();
    }
    {
        std::lock_guard guard(lock);
        // Text, error and done change under one lock, so a reader that sees done also sees the
        // rest.
        texts[block] = std::move(text);
        errors[block] = error;
        done[block] = true;
    }
    changed.notify_all();
    return true;
}

bool BalanceCalculator::CalculateFishCost(const FrameHook& hook)
{
    // No other thread knows these blocks, so the calling thread computes them all itself.
    FishCostBlocks blocks;
    return RunFishCost(hook, blocks, false);
}

// Collects blocks in numeric order whatever order they finish in. If another thread holds block 0,
// this one computes later blocks until 0 is done.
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
                // Stops other threads from starting more blocks before the error leaves this
                // function.
                blocks.cancelled.store(true);
                std::rethrow_exception(blocks.errors[block]);
            }
            // Swapping empties the shared slot, so a collected block's text is not held twice.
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
            // Leaves before Commit or WriteText, so no finished sheet is put in place.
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

} // namespace ExpansionMap
