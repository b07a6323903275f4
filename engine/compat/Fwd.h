#pragma once

// Forward declarations of the .NET number and date types; include the full header where a type is used.
namespace lumar::compat
{
class DateTime;
class NetDecimal;
class TimeSpan;
} // namespace lumar::compat
