#pragma once

#include <cstdint>
#include <functional>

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

// Stand-in of the server popup: remembers the last request so a test can press its buttons.
class CPopupServer
{
public:
    enum class POPUP : std::int32_t
    {
        CONNECTION_LOST = 1,
        MAINTENANCE = 2,
        UPDATE = 3,
        CHANGE_ACCOUNT = 4,
    };
    using Callback = std::function<void(POPUP, bool)>;

    static void Show(POPUP popupType, bool showCloseButton, Callback callback);
    // Presses OK (true) or close (false) on the shown popup; false when none is shown.
    static bool Press(bool isOK);

    static inline bool shown = false;
    static inline POPUP shownType = POPUP::CONNECTION_LOST;
    static inline bool shownWithClose = false;

private:
    static inline Callback pending;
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
