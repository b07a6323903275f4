#pragma once

// What the table manager's sources share: the resources read ahead of their turn, and the helpers of
// the loading that the read-ahead uses too.

#include <atomic>
#include <functional>
#include <latch>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/CTableManager.h"
#include "game/tables/RefBalanceCache.h"
#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// A resource read (and parsed) ahead of its turn, by a worker or, when none has taken it yet, by the
// thread that needs it; Wait() before reading the rest.
struct CTableManager::Prefetched
{
    std::function<void()> work;
    std::atomic<bool> taken{false};
    std::latch ready{1};
    bool found = false;
    std::optional<std::string> loadError; // logged at each use, as the default loader does
    // a table: the parsed array of rows, or the parse failure
    std::optional<TableJson::Json> document;
    std::string parseError;
    // a level cache: its rows and the log lines of its malformed lines
    std::vector<RefBalanceCache> cacheRows;
    std::vector<std::string> cacheErrors;

    // Does the work unless another thread has taken it.
    void Run()
    {
        if (taken.exchange(true))
            return;
        work();
        ready.count_down();
    }
    // Ends a piece nobody has taken without doing it; the piece is dropped.
    void Cancel()
    {
        if (!taken.exchange(true))
            ready.count_down();
    }
    // The result: made here when no worker has begun it, else waited for.
    const Prefetched& Wait()
    {
        Run();
        ready.wait();
        return *this;
    }
};

namespace TableManagerDetail
{
// The map's code as its tables name it ("main"), or its number when the enumeration has no name.
std::string CodeName(MAP_CODE mapCode);
// The rows of a level-cache text, one per line that is not blank (lines end at line feeds);
// each malformed line gives the text of its log line in `errors`, in line order.
std::vector<RefBalanceCache> ParseCacheText(std::string_view text, const std::string& codeName,
                                            const std::string& fileName, std::vector<std::string>& errors);
} // namespace TableManagerDetail

} // namespace ExpansionMap
