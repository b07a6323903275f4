#include "game/root/GameServices.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/base/Service.h"
#include "game/root/ScreenServices.h"
#include "game/root/SoundHooks.h"

namespace ExpansionMap
{
namespace
{
template <class... I> void CollectMissing(std::vector<std::string_view>& missing)
{
    ((Service<I>::Installed() ? void() : missing.push_back(I::kServiceName)), ...);
}
} // namespace

void InstallGameServices()
{
    // The screens', services' and HUD's needs.
    static UiSoundsService uiSounds;
    static ServerPopupActionsService serverPopupActions;
    static TermsActionsService termsActions;
    static GatewayReportsService gatewayReports;
    static AccountSwitchingService accountSwitching;
    Service<IUiSounds>::Install(&uiSounds);
    Service<IServerPopupActions>::Install(&serverPopupActions);
    Service<ITermsActions>::Install(&termsActions);
    Service<IGatewayReports>::Install(&gatewayReports);
    Service<IAccountSwitching>::Install(&accountSwitching);
}

std::vector<std::string_view> MissingGameServices()
{
    std::vector<std::string_view> missing;
    // The screens', services' and HUD's needs.
    CollectMissing<IUiSounds, IServerPopupActions, ITermsActions, IGatewayReports, IAccountSwitching>(
        missing);
    return missing;
}

void LogNotBuiltYetOnce(std::string_view what)
{
    static std::set<std::string, std::less<>> logged;
    if (logged.insert(std::string(what)).second)
        lumar::Log::Info("{}: not built yet", what);
}

} // namespace ExpansionMap
