#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/base/CSingletonMonobehaviour.h"
#include "game/tutorial/TutorialDefine.h"
#include "game/ui/CPopupDialogBase.h"

namespace ExpansionMap
{
class CUser;
class CTutorialUI;
class CTutorialSequenceController;
class CTutorialResume;

// Plays the tutorial sequences: decides whether one is due, starts it, plays its scenes through the
// overlay, saves the next scene after each one (so an interrupted run resumes there), ends it and hands
// control back to the game. A component of the player object, reached as a scene singleton.
class CTutorialManager : public CSingletonMonobehaviour<CTutorialManager>
{
public:
    using START_CONDITION = TutorialDefine::START_CONDITION;
    using SCENE_END_CODE = TutorialDefine::SCENE_END_CODE;
    using TUTORIAL_END_CODE = TutorialDefine::TUTORIAL_END_CODE;
    using RESUME = TutorialDefine::RESUME;

    // The code bound to one scene of a sequence.
    struct TutorialAction
    {
        std::function<void()> on_scene_start;     // run when the scene starts
        std::function<void()> on_lockbtn_touched; // run when the full-screen lock is touched
    };

    // How long a scene waits for an object that never appears before the sequence ends as skipped
    // (unscaled seconds).
    static constexpr float kTargetWaitSeconds = 10.0f;

    CTutorialManager();
    ~CTutorialManager() override;

    // Binds this manager to the player and builds its sequences and resume rules (once per manager;
    // a restart's new manager binds itself again).
    void Initialize(CUser& user);

    // Whether the sequence must play; loads its progress into the manager (a first start saves scene 1)
    // and marks it playing. False while a sequence is due or playing.
    bool IsNeedToPlayTutorial(START_CONDITION condition);
    // Loads or creates the progress of `seq`; true when the sequence is still to play.
    bool LoadTutorialProgress(int seq);
    // Starts the loaded sequence (ends as ALREADY_CLEARED when none is due).
    void StartTutorial();
    // Asks the sequence's resume rule where to restart, then plays or waits.
    void ResumeScene();
    // Plays the current scene.
    void PlayScene();
    // Ends the current scene and plays the next one (or ends the sequence after the last).
    void OnEndScene(SCENE_END_CODE code);
    // Ends the sequence, saves it finished and gives control back to the game.
    void OnEndTutorial(TUTORIAL_END_CODE code);
    void SaveTutorialProgress(int seq, int scene);

    // Binds the scene's code; a scene the table lacks is logged and binds nothing.
    void AddTutorialAction(int seq, int scene, std::function<void()> onSceneStart,
                           std::function<void()> onLockTouched);
    void SetTutorialSequence(int seq, int scene, std::function<void()> onSceneStart,
                             std::function<void()> onLockTouched);
    // The code bound to (seq, scene); null when none.
    const TutorialAction* GetTutorialAction(int seq, int scene) const;
    // The touch handler of the current scene, when bound (the overlay's full-screen lock calls it).
    void InvokeLockTouched();

    // Ends the current scene with AUTO_SKIP after `delayTime` seconds of game time.
    void AutoSkip(float delayTime);
    // The skip button and the back key: toggles the skip dialog.
    void OnClickedTutorialSkip();
    void ShowTutorialSkipPopup();
    // The skip dialog's answer.
    void OnClick_TutorialSkipBtn(DIALOG_CALLBACK result);
    void TimeStop();
    void TimeResume();

    // Runs the pending scene-end actions once, in the order added, and forgets them.
    void InvokeSceneEndHandler();
    void AddSceneEndAction(std::function<void()> action);

    // Forwarders to the overlay (no-ops before it is fetched).
    void SetTarget_Button(lumar::GameObject* target);
    void SetTarget_MessageBox(lumar::GameObject* target);
    void SetTarget_Arrow(lumar::GameObject* target);
    void SetUI_MessageParam(const std::string& param);
    void SetUI_MessageBoxVisible(bool visible);
    void SetUI_Lock(bool visible);
    void SetUI_Lock_TopBottom(bool visible);
    void SetUI_VeskIntro(bool visible);
    void SetUI_Finger(bool visible);
    void SetUI_SkipBtn(bool visible);

    // Runs a routine owned by the manager; every scene end and sequence end stops it.
    lumar::RoutineHandle StartTutorialRoutine(lumar::Routine routine);
    // Stops every routine and delayed call of the manager.
    void StopTutorialRoutines();
    // Waits (unscaled time, bounded by kTargetWaitSeconds) until `find` returns an object; null when the
    // bound passed, after ending the sequence as skipped. Use as `co_await` result holder:
    //   lumar::GameObject* found = nullptr;
    //   co_await manager.WaitForTarget([&] { return Find(path); }, found);
    //   if (found == nullptr) co_return;
    lumar::Routine WaitForTarget(std::function<lumar::GameObject*()> find, lumar::GameObject*& found,
                                 std::string what);

    void ForceStartTutorial(int seq, int scene);
    void MyDebugLog(const std::string& message);

    // A sequence is due or playing.
    static bool isPlaying();
    static bool IsPlaying(START_CONDITION condition);
    static bool IsPlaying(int seq, int scene);
    // The live manager is bound to its player.
    static bool isInitialized();

    int seq() const { return seq_; }
    int scene() const { return scene_; }
    int endScene() const { return endScene_; }
    bool _isPlaying() const { return isPlaying_; }
    bool isReturnVisitor() const { return isReturnVisitor_; }
    bool initialized() const { return initialized_; }
    void SetSequence(int seq, int scene);
    float prevTimeScale() const { return prevTimeScale_; }

    CUser* user() const { return user_.get(); }
    CTutorialUI* ui() const { return ui_.get(); }
    CTutorialSequenceController* sequenceAction() const { return sequenceAction_.get(); }
    CTutorialResume* resumeAction() const { return resumeAction_.get(); }

    // The developer keys (development builds only).
    void Update() override;

private:
    CTutorialUI* FetchUI();
    void EndSequenceForGame(int seq);

    lumar::Weak<CTutorialUI> ui_;
    lumar::Weak<CUser> user_;
    std::unique_ptr<CTutorialSequenceController> sequenceAction_;
    std::unique_ptr<CTutorialResume> resumeAction_;
    std::vector<std::function<void()>> onSceneEnded_;
    std::map<std::pair<int, int>, TutorialAction> actions_;
    int seq_ = 0;
    int scene_ = 0;
    int endScene_ = 0;
    bool isPlaying_ = false;
    float prevTimeScale_ = 1.0f;
    bool isReturnVisitor_ = false;
    bool initialized_ = false;
};

} // namespace ExpansionMap
