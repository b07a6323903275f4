#pragma once

namespace ExpansionMap
{

// Whether whole save records may be written to the debug log: only while the account's run-time
// client option debug_log is on (set by the player object from its account).
struct RecordLog
{
    static inline bool enabled = false;
};

} // namespace ExpansionMap
