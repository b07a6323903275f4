#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace lumar::testing
{
// Records every log message while alive (as a Log listener).
class LogCapture
{
public:
    struct Entry
    {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    // Messages of this level whose text contains `part`.
    int Count(LogLevel level, std::string_view part = {}) const;
    bool Contains(std::string_view part) const;
    void Clear() { entries_.clear(); }

private:
    int id_;
    std::vector<Entry> entries_;
};
} // namespace lumar::testing
