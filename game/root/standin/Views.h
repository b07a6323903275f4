#pragma once

#include "game/base/CSingletonMonobehaviour.h"

namespace ExpansionMap::standin
{

// Stand-in of the stone view: records the look requests. Not here: the stone's looks per
// evolution level, taps, labels and every other view operation.
class CStoneView : public CSingletonMonobehaviour<CStoneView>
{
public:
    // Would show the stone's look for the saved evolution level (animated when true).
    void OnStoneEvolutionResult(bool playAnimation);

    int evolutionResultCount = 0;
    bool lastPlayAnimation = false;
};

// Stand-in of the screen registry's notification pool: only the update notice, as a flag and a
// log line (no notification cells, banners or pools yet).
class CNotificationPool : public CSingletonMonobehaviour<CNotificationPool>
{
public:
    // When a newer client version is known, shows the update notice unless it shows already.
    void Refresh_Update();

    bool updateNoticeShowing = false;
    int updateNoticeCount = 0; // times it was shown
};

} // namespace ExpansionMap::standin
