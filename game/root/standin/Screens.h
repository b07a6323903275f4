#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace ExpansionMap::standin
{

// The screen states the game root and the start-up scenes use.
enum class UI_STATE : std::int32_t
{
    MAIN_UI = 1,
    MAIN_DEFAULT = 2,
    MAIN_TOP = 3,
    DATA_UI = 4,
    TITLE_UI = 5,
};

// Stand-in of the screen registry: it only records which screens are showing (no drawing).
// Create makes it, ForceDestroy drops it; `generation` counts the registries made.
class CUIManager
{
public:
    static void Create();
    static void ForceDestroy();
    static bool Exists();
    // The current registry; makes one when none exists.
    static CUIManager& Instance();

    void show(UI_STATE state);
    void hide(UI_STATE state);
    void hide_all();
    bool IsShowing(UI_STATE state) const { return showing.count(state) != 0; }
    void SetIgnoreInput(bool isIgnore) { ignoreInput = isIgnore; }
    void HideSplashLogo() {}
    // The gateway page's OnGameLoadingFinished: the loading bar runs to its end.
    void GatewayLoadingFinished() { gatewayLoadingFinished = true; }

    bool ignoreInput = false;
    bool gatewayLoadingFinished = false;
    int generation = 0;

private:
    std::set<UI_STATE> showing;
};

// Stand-in of the title screen: shows TITLE_UI, blocks world taps and the back key.
class CTitlePage
{
public:
    static void Show();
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

// Stand-in of the common dialog: remembers its texts and callback.
class CPopupDialog
{
public:
    enum class DIALOG_CALLBACK : std::int32_t
    {
        OK = 0,
        CANCEL = 1,
        CLOSE = 2,
    };
    using Callback = std::function<void(DIALOG_CALLBACK)>;

    static void Show_CONFIRM(bool showCloseBtn, const std::string& titleKey, const std::string& bodyKey,
                             Callback callback);
    static void SetCustomText(const std::string& title, const std::string& desc);
    // Presses the dialog's button; false when no dialog is shown.
    static bool Press(DIALOG_CALLBACK button = DIALOG_CALLBACK::OK);

    static inline bool shown = false;
    static inline bool withClose = false;
    static inline std::string titleKey;
    static inline std::string bodyKey;
    static inline std::string title;
    static inline std::string body;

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
    };
    static bool IsNeedToPlayTutorial(START_CONDITION condition) { return false; }
    static bool IsPlaying(int seq, int scene) { return false; }
};

// The localised text of a key in the current language.
std::string LocalizedText(const std::string& key);

} // namespace ExpansionMap::standin
