#pragma once

#include <string>
#include <vector>

#include "engine/core/Weak.h"

namespace lumar
{
class GameObject;
}

namespace ExpansionMap
{
class CUser;
class RefCoral;
class RefFish;
} // namespace ExpansionMap

namespace ExpansionMap::TestPanel
{

// The tester panel: cheats on the player's progress, switches for looking at the scene, and the
// account's numbers, for tester accounts of builds made with the developer tools. One per process;
// drawn on the developer overlay (GameTestPanelView) where a window exists, and driven through the
// same handlers headless.
class GameTestPanel
{
public:
    // The numbers a resolution option names.
    struct Resolution
    {
        int width = 0;
        int height = 0;
        std::string text;
    };

    // The one panel; created on first use.
    static GameTestPanel& Instance();
    // The panel if it exists, else nullptr.
    static GameTestPanel* Existing();
    // For a tester account once the game has loaded: builds the lists and binds the handlers (once
    // per process, whatever the number of restarts) and shows the panel's handle.
    static void Create(CUser& user);
    // A restart, or an account without the tester role: the panel goes and every switch it set
    // returns to the game's default.
    static void TearDown();

    // Six options from 100 % down to 50 % of the native size (read once, so options never compound).
    static std::vector<Resolution> MakeResolutionList(int nativeWidth, int nativeHeight);

    bool IsPanelOpen() const { return isPanelOpen; }
    void OnClickShowTestPanel();
    void ShowPanel();
    void HidePanel();
    // Deactivates the panel until the program ends.
    void OnHideTestPanel();
    bool hidden() const { return hiddenForGood; }

    // Lists (fish rows by idx without repeats; corals; languages; resolutions).
    void InitList();
    void InitCoralList();
    void InitLanguageList();
    void InitResolutionList();
    std::string RefreshAccountInfo() const;

    void OnChangedFishListItem(int index);
    void OnChangedCoralListItem(int index);
    void OnChangedLanguageItem(int index);
    void OnChangedResolution(int index);

    // Cheats.
    void OnClickAddStoneLevel();
    void OnButtonHeart();
    void OnButtonHeartSmall();
    // Zeroing the vitality: asked first (ConfirmResetHeart carries it out).
    void OnButtonResetHeart();
    void ConfirmResetHeart();
    bool resetHeartAsked() const { return resetHeartPending; }
    void CancelResetHeart() { resetHeartPending = false; }
    void OnHiddenFast();
    void OnResetHiddenFishTarget();
    void OnSkillRecharge();
    void OnResetADFree();
    void OnClickFishUnlock();
    void OnClickWalkingRotation();
    void OnButtonEnvEffectOn();
    void OnButtonEnvEffectOff();
    void ChangeMaxParticle(int max);
    void OnButtonGod();
    void OnShowAd();
    void OnClickFishCreate();
    void OnClickCoralLevelUp();
    void OnClickToggleEffect(bool on) { useEffect = on; }

    // Scene switches: each shows or hides the object at its path (looked up again while missing).
    enum class SceneSwitch
    {
        MainEnv,
        Stone,
        Theme,
        Coral,
        EnvEffect,
        EnvEffectGlow,
        Water,
    };
    void SetSceneSwitch(SceneSwitch which, bool visible);
    void OnClickToggleUpgradePanel(bool on);
    void OnClickToggleFPS(bool on) { showFps = on; }
    bool fpsShown() const { return showFps; }
    // d = lerp(10, 50, slider) for every recycling list's drag threshold.
    float OnDragThresholdChanged(float slider);
    // t = lerp(0.1, 0.6, slider) seconds for every drag checker.
    float OnDragDelayChanged(float slider);

    // The blurred backdrop and the shadow map (each does nothing while the scene has none).
    void OnClickToggleUIBlurGauss();
    // _BlurSize = slider x 0.5; returns it.
    float OnBlurSizeChanged(float slider);
    // The down-sampling size, slider x 30 and at least 1; returns it.
    int OnBlurSamplingSizeChanged(float slider);
    void OnBlurModeDot();
    void OnBlurModeBlur();
    void OnStrength(float strength);
    // 0 hard, 1 soft 2x2, 2 soft 4 samples, 3 soft 4x4.
    void OnShadowFiltering(int filtering);
    void OnChangeFar(float far);
    void OnShadowSize(int size);
    void OnClickToggleShadow(bool on);
    // The blur-texture maker's frame skip, one step on (0 after 29); -1 without it.
    int OnClickShadowSkip();
    const std::string& blurSizeText() const { return blurSizeLabel; }
    const std::string& blurSamplingText() const { return blurSamplingLabel; }
    const std::string& shadowSkipText() const { return shadowSkipLabel; }

    // The key X zeroes the vitality only while the panel is open, and asks first.
    void OnKeyX();

    const std::vector<const RefFish*>& fishList() const { return curFishDataList; }
    const std::vector<std::string>& fishOptions() const { return fishOptionTexts; }
    const std::vector<const RefCoral*>& coralList() const { return curCoralDataList; }
    const std::vector<std::string>& coralOptions() const { return coralOptionTexts; }
    const std::vector<std::string>& languageOptions() const { return languageOptionTexts; }
    const std::vector<Resolution>& resolutions() const { return resolutionOptions; }
    int selectedFish() const { return selectedFishIdx; }
    int selectedCoral() const { return selectedCoralIdx; }
    int selectedLanguage() const { return selectedLanguageIdx; }
    bool effectOn() const { return useEffect; }
    bool hiddenFast() const { return flagHiddenFast; }
    int handlerRegistrations() const { return registrations; }
    const std::string& walkingRotationText() const { return walkingRotationLabel; }

private:
    GameTestPanel() = default;
    void RegisterButtonEventHandlers();
    lumar::GameObject* SceneObject(SceneSwitch which, int part);
    CUser* User() const;

    bool isPanelOpen = false;
    bool hiddenForGood = false;
    bool useEffect = false;
    bool showFps = false;
    bool flagHiddenFast = false;
    bool resetHeartPending = false;
    bool handlersRegistered = false;
    int registrations = 0;
    int selectedFishIdx = 0;
    int selectedCoralIdx = 0;
    int selectedLanguageIdx = 0;
    int nativeWidth = 0;
    int nativeHeight = 0;
    int viewPanel = 0;
    std::vector<const RefFish*> curFishDataList;
    std::vector<int> curFishIdList;
    std::vector<std::string> fishOptionTexts;
    std::vector<const RefCoral*> curCoralDataList;
    std::vector<int> curCoralIdList;
    std::vector<std::string> coralOptionTexts;
    std::vector<std::string> languageOptionTexts;
    std::vector<std::string> languageKeys;
    std::vector<Resolution> resolutionOptions;
    std::string walkingRotationLabel;
    std::string blurSizeLabel;
    std::string blurSamplingLabel;
    std::string shadowSkipLabel;
    std::vector<lumar::Weak<lumar::GameObject>> sceneObjects;
    lumar::Weak<CUser> user;
};

} // namespace ExpansionMap::TestPanel
