/*
 * Counts refusals in one relaxed atomic per reason and turns them into a single warning. Note adds
 * to a counter, Flush takes and zeroes them all, and Describe words those that are not zero.
 */
#include "server/http/RefusalLog.h"

#include <string>

#include "engine/core/Log.h"

namespace lumar::server
{
namespace
{
// Indexed by Refusal, so the order must follow the enum: TooLarge is 1 and gives "body too large".
// A reason added without a name would leave a null pointer at the end.
constexpr std::array<const char*, static_cast<std::size_t>(Refusal::Count)> kNames = {
    "no or wrong api key", "body too large", "header too large",       "not a POST",
    "malformed request",   "read timed out", "over the connection cap"};

std::string Describe(const std::array<std::uint64_t, kNames.size()>& counts)
{
    std::string text;
    for (std::size_t i = 0; i < counts.size(); ++i)
    {
        if (counts[i] == 0)
            continue;
        if (!text.empty())
            text += ", ";
        text += std::to_string(counts[i]) + " " + kNames[i];
    }
    return text;
}
} // namespace

void RefusalLog::Note(Refusal why)
{
    counts[static_cast<std::size_t>(why)].fetch_add(1, std::memory_order_relaxed);
}

void RefusalLog::Flush()
{
    std::array<std::uint64_t, kNames.size()> taken{};
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < taken.size(); ++i)
    {
        // Reading and zeroing in one step keeps a Note that arrives meanwhile for the next line.
        taken[i] = counts[i].exchange(0, std::memory_order_relaxed);
        total += taken[i];
    }
    if (total > 0)
        Log::Warning("http: refused {} call{}: {}", total, total == 1 ? "" : "s", Describe(taken));
}

} // namespace lumar::server
