#pragma once

#include <cstdint>

namespace ExpansionMap::standin
{

// Stand-in of the gateway page (the loading screen DATA_UI): only records that loading finished.
class CGatewayPage
{
public:
    // The loading bar runs to its end.
    static void OnGameLoadingFinished() { loadingFinished = true; }
    static inline bool loadingFinished = false;
};

// Stand-in of the tutorial manager: no tutorial is built, so none is ever pending or playing.
class CTutorialManager
{
public:
    enum class START_CONDITION : std::int32_t
    {
        FORCE = 1,
        SHOP_SUBMENU = 401,
    };
    static bool IsNeedToPlayTutorial(START_CONDITION condition) { return false; }
    static bool IsPlaying(int seq, int scene) { return false; }
    static void StartTutorial(START_CONDITION condition) {}
};

} // namespace ExpansionMap::standin
