#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace ExpansionMap::standin
{

// Stand-in of the local-notification manager: only what the game root relies on, that it keeps
// its own scene object (the game root's) across scene loads when it starts.
class CAppNotificationManager : public lumar::Component
{
public:
    void Start() override;
};

// Stand-in of the rewarded-video front end: records its set-up; a video asked for plays nothing and
// counts as watched at once, unless the internet check is on and the game is offline.
class CVideoAdManager : public lumar::Component
{
public:
    void Initialize(bool isConsentGDPR);
    static void ShowAds(bool checkInternet, std::function<void(bool watched)> onResult);
    void SetTestFlag(bool flag) { testFlag = flag; }

    bool initialized = false;
    bool consentGDPR = false;
    bool testFlag = false;
};

} // namespace ExpansionMap::standin
