#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace lumar::server
{
// Why a call was refused before (or instead of) reaching the handler.
enum class Refusal
{
    BadApiKey,      // "apikey" missing or wrong
    TooLarge,       // body above the limit (413)
    HeaderTooLarge, // header above the limit (431)
    BadMethod,      // not a POST (405)
    BadFraming,     // malformed request: Content-Length, chunks, start line (400)
    TimedOut,       // the request did not arrive within the read timeout
    OverCapacity,   // a connection above the cap, closed at once
    Count
};

// Counts refused calls from any thread and writes them as one warning line at most once a second,
// so a flood of refusals costs a few lines, each with its counts. Thread-safe.
class RefusalLog
{
public:
    void Note(Refusal why);
    // Writes one line with the counts since the last line, if any, and resets them. The caller
    // calls it once a second and at shutdown.
    void Flush();

private:
    std::array<std::atomic<std::uint64_t>, static_cast<std::size_t>(Refusal::Count)> counts{};
};
} // namespace lumar::server
