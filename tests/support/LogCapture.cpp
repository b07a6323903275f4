/*
 * Collects log messages through a listener that lives as long as the object, and searches them by
 * substring.
 */
#include "tests/support/LogCapture.h"

namespace lumar::testing
{
LogCapture::LogCapture()
{
    id_ = Log::AddListener(
        [this](LogLevel level, std::string_view text) {
            // The text is only a view, so the entry keeps its own copy.
            entries_.push_back({level, std::string(text)});
        });
}

LogCapture::~LogCapture()
{
    Log::RemoveListener(id_);
}

int LogCapture::Count(LogLevel level, std::string_view part) const
{
    int n = 0;
    // An empty part is found in any text, so this then counts the whole level.
    for (const auto& e : entries_)
        if (e.level == level && e.text.find(part) != std::string::npos)
            ++n;
    return n;
}

bool LogCapture::Contains(std::string_view part) const
{
    for (const auto& e : entries_)
        if (e.text.find(part) != std::string::npos)
            return true;
    return false;
}
} // namespace lumar::testing
