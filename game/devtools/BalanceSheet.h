#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/base/BigInteger.h"

namespace ExpansionMap
{

// One run's level steps (the stone's or a coral's) and its two balance sheets. The run records its steps
// in order; the sheets' text is made in blocks of kBlockSteps steps, each block by any thread once its
// steps are recorded, and the blocks in order make the sheets ("C" number forms, LF line ends).
class BalanceSheet
{
public:
    static constexpr int kBlockSteps = 250;

    // A level step from `level` to level + 1: the values after it and, for a bonus step, its bonus.
    struct Step
    {
        double vitalityValue;
        double costValue;
        double bonusValue;
        int32_t vitalityLength;
        int32_t costLength;
        int32_t bonusLength;
        int32_t level;
        bool isBonus;
    };

    // Room for up to `steps` steps.
    explicit BalanceSheet(int steps);

    int Capacity() const { return capacity; }
    // Records step i (0 first); the steps are recorded in order.
    void Record(int i, int level, const BigInteger& vitality, const BigInteger& cost, bool isBonus,
                const BigInteger& bonus);

    // Blocks that hold the first `recorded` steps; the last may be partial.
    static int BlocksOf(int recorded) { return (recorded + kBlockSteps - 1) / kBlockSteps; }
    // Blocks whose steps are all among the first `recorded`.
    static int WholeBlocksOf(int recorded) { return recorded / kBlockSteps; }
    // Makes the text of block b from the first `recorded` steps; one thread per block.
    void FormatBlock(int block, int recorded);
    // Step i's comma line without its line feed.
    std::string CommaLine(int i) const;

    // The sheets, block by block (blocks not made are empty).
    const std::vector<std::string>& TabBlocks() const { return tab; }
    const std::vector<std::string>& CommaBlocks() const { return comma; }
    // Lets go of block b's text (once it is in its files).
    void ReleaseText(int block);
    // Lets go of the steps and the text.
    void Release();

    // The level-cache text, written by the run itself.
    std::string cache;

private:
    const Step& At(int i) const
    {
        return steps[static_cast<size_t>(i / kBlockSteps)][static_cast<size_t>(i % kBlockSteps)];
    }

    int capacity;
    // Per block, allocated when its first step is recorded: small pieces that a heap reuses, where one large
    // array per run would be mapped and unmapped, which stalls every thread of the process.
    std::vector<std::unique_ptr<Step[]>> steps;
    std::vector<std::string> tab;
    std::vector<std::string> comma;
};

} // namespace ExpansionMap
