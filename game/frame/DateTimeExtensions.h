#pragma once

#include <cstdint>

#include "engine/compat/DateTime.h"

namespace ExpansionMap
{

class DateTimeExtensions
{
public:
    // Whole seconds since the start of the year 1.
    static std::int64_t TotalSeconds(const lumar::compat::DateTime& dt) { return dt.Ticks() / 10'000'000; }
};

} // namespace ExpansionMap
