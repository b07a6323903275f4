#pragma once

#include <string_view>

namespace ExpansionMap
{

// What the tutorial asks of the floors above it (attribution, the fish screen).
class ITutorialHost
{
public:
    static constexpr std::string_view kServiceName = "ITutorialHost";
    virtual ~ITutorialHost() = default;

    // Attribution events of the first-play tutorial and of a skip.
    virtual void ReportTutorialStart() = 0;
    virtual void ReportTutorialCompleted() = 0;
    virtual void ReportTutorialSkip() = 0;
    // The fish menu scrolls to its hidden-fish cell (CMainFishView::MoveToHiddenCell).
    virtual void MoveToHiddenCell() = 0;
};

} // namespace ExpansionMap
