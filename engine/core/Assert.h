#pragma once

// LUMAR_ASSERT(condition, message): programmer errors. Logs the message with file and line
// and aborts in debug builds; compiled out when NDEBUG is defined.
#ifdef NDEBUG
#define LUMAR_ASSERT(condition, message) ((void)0)
#else
#define LUMAR_ASSERT(condition, message)                                                                     \
    ((condition) ? (void)0 : ::lumar::detail::AssertFailed(#condition, message, __FILE__, __LINE__))
#endif

namespace lumar::detail
{
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);
} // namespace lumar::detail
