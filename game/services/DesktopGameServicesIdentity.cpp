#include "game/services/DesktopGameServicesIdentity.h"

#include "engine/core/Log.h"

namespace ExpansionMap
{

void DesktopGameServicesIdentity::Authenticate(std::function<void(bool success)> completion)
{
    lumar::Log::Info("game services: not available on this platform");
    if (completion)
        completion(false);
}

} // namespace ExpansionMap
