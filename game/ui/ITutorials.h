#pragma once

#include <string_view>

namespace ExpansionMap
{

// What the screens ask of the tutorials.
class ITutorials
{
public:
    static constexpr std::string_view kServiceName = "ITutorials";
    virtual ~ITutorials() = default;

    // Whether a tutorial plays (the back key skips it; no fish menu after a creation).
    virtual bool IsTutorialPlaying() = 0;
    // The back key during a tutorial (CTutorialManager::OnClickedTutorialSkip).
    virtual void SkipTutorial() = 0;
    // Whether the forced first-play tutorial (start condition 1) plays: the top menu is frozen.
    virtual bool IsFirstPlayTutorialPlaying() = 0;
    // The camera-view button: starts the camera-view tutorial (301) when due; true when it started.
    virtual bool StartViewTutorialIfDue() = 0;
    // The menu button: starts the camera-view or achievement tutorial when due.
    virtual void StartDueMenuTutorial() = 0;
    // The main menu's shop tab was shown: starts the shop tutorial when due.
    virtual void OnShopTabShown() = 0;
};

} // namespace ExpansionMap
