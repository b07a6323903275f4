#pragma once

#include <string_view>

namespace ExpansionMap
{

// The HUD's fish parts.
class IFishHud
{
public:
    static constexpr std::string_view kServiceName = "IFishHud";
    virtual ~IFishHud() = default;

    // Redraws the HUD's live-fish count (CMainUI::OnRefresh_Fish); called when the tank's cap is
    // computed again.
    virtual void RefreshFishCount() = 0;
    // Shows the HUD's next-fish notice (CMainNextFishNotiSlot::Show); called after fish were unlocked
    // and after the fish counts were reported again.
    virtual void ShowNextFishNotice() = 0;
};

} // namespace ExpansionMap
