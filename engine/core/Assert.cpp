/*
 * Ends the process for a failed LUMAR_ASSERT, logging first because std::abort does not return.
 */
#include "engine/core/Assert.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace lumar::detail
{
void AssertFailed(const char* condition, const char* message, const char* file, int line)
{
    Log::Error("assertion failed: {} ({}) at {}:{}", message, condition, file, line);
    std::abort();
}
} // namespace lumar::detail
