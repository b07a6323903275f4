/*
 * One build macro decides both answers at compile time, so they never change during a run.
 */
#include "game/frame/PlatformUtil.h"

namespace ExpansionMap
{

bool PlatformUtil::IsEditor()
{
#ifdef LUMAR_DEVELOPER_BUILD
    return true;
#else
    return false;
#endif
}

std::uint8_t PlatformUtil::GetCurrentDevicePlatformType()
{
    return IsEditor() ? 3 : 0;
}

} // namespace ExpansionMap
