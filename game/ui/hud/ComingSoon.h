#pragma once

#include <functional>
#include <type_traits>

namespace ExpansionMap
{

// The notice of a button whose feature is not built yet ("common_coming_soon"): a toast over the
// game, or a one-button dialog while a popup is on top (toasts wait under popups) or before the HUD
// exists. Main thread only.
void ShowComingSoon();

// Runs `action` when it is set, else shows the notice: the one way a button reaches a feature that
// may not be built yet. Wiring the feature's real screen into the hook removes the notice.
template <class... A>
void CallOrComingSoon(const std::function<void(A...)>& action, std::type_identity_t<A>... args)
{
    if (action)
        action(args...);
    else
        ShowComingSoon();
}

} // namespace ExpansionMap
