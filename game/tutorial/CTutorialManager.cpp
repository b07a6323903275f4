/*
 * Runs the tutorial as numbered sequences of scenes read from a table. IsNeedToPlayTutorial loads
 * or creates the player's progress and marks a sequence as playing; StartTutorial then opens the
 * overlay and resumes or plays the current scene. Each OnEndScene moves on by one scene, saves,
 * and plays the next, until OnEndTutorial records the sequence as finished and hands the game
 * back. Callbacks registered per scene, one-time scene-end actions and timed routines hang on this
 * flow, and all of it shares seq_, scene_, endScene_ and isPlaying_.
 */
#include "game/tutorial/CTutorialManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "game/base/EnumNames.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/progression/CStoneManager.h"
#include "game/scene/CCameraManager.h"
#include "game/scene/UltimateOrbitCamera.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFormula.h"
#include "game/tables/RefTutorial.h"
#include "game/tutorial/CTutorialResume.h"
#include "game/tutorial/CTutorialSequenceController.h"
#include "game/tutorial/CTutorialUI.h"
#include "game/tutorial/ITutorialHost.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainDefault.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
using START_CONDITION = TutorialDefine::START_CONDITION;
using TUTORIAL_END_CODE = TutorialDefine::TUTORIAL_END_CODE;

// Sequence numbers are the START_CONDITION values; these two get their own treatment when a
// sequence ends.
constexpr int kForceSeq = static_cast<int>(START_CONDITION::FORCE);
constexpr int kShopSubmenuSeq = static_cast<int>(START_CONDITION::SHOP_SUBMENU);
constexpr int kSkipTapCount = 10;
// Real seconds, not game time, as WaitForTarget also has to poll while the game is paused.
constexpr float kTargetPollSeconds = 0.2f;

// The last scene of a sequence; 0 when the table has no row of it.
int EndSceneOf(int seq)
{
    const auto& ends = CTableManager::Tables().seqByEndScene;
    const auto it = ends.find(seq);
    return it != ends.end() ? it->second : 0;
}

bool HasRow(int seq, int scene)
{
    const RefTutorial* row = nullptr;
    return RefTutorial::Find(seq, scene, row);
}

// The name of a sequence for the log (its number when it is no known sequence).
std::string SequenceName(int seq)
{
    for (const auto& [member, name] : EnumNames<START_CONDITION>::kNames)
        if (static_cast<int>(member) == seq)
            return std::string(name);
    return std::to_string(seq);
}

// Does nothing when the UI manager or its main screen does not exist.
void ShowDefaultMainScreen()
{
    if (CUIManager* ui = CUIManager::KeptInstance())
        if (CMainDefault* main = ui->get_component<CMainDefault>())
            main->Show_Default();
}
} // namespace

CTutorialManager::CTutorialManager() = default;
CTutorialManager::~CTutorialManager() = default;

void CTutorialManager::Initialize(CUser& user)
{
    // A repeated call for the same player changes nothing, so callbacks registered since the first
    // call survive.
    if (initialized_ && user_.get() == &user)
        return;
    user_ = &user;
    // Callbacks registered for an earlier player must not run for the new one. They are dropped
    // before the two helpers are initialised, so anything those register through this manager is
    // kept.
    actions_.clear();
    onSceneEnded_.clear();
    if (!sequenceAction_)
        sequenceAction_ = std::make_unique<CTutorialSequenceController>();
    sequenceAction_->Initialize(user, *this);
    if (!resumeAction_)
        resumeAction_ = std::make_unique<CTutorialResume>();
    resumeAction_->Initialize(user, *this);
    initialized_ = true;
}

bool CTutorialManager::isInitialized()
{
    const CTutorialManager* manager = KeptInstance();
    return manager != nullptr && manager->initialized_;
}

bool CTutorialManager::isPlaying()
{
    const CTutorialManager* manager = KeptInstance();
    return manager != nullptr && manager->initialized_ && manager->isPlaying_;
}

bool CTutorialManager::IsPlaying(START_CONDITION condition)
{
    const CTutorialManager* manager = KeptInstance();
    // isPlaying() comes first because it is true only when the instance exists; the short circuit
    // keeps manager from being read while null.
    return isPlaying() && manager->seq_ == static_cast<int>(condition);
}

bool CTutorialManager::IsPlaying(int seq, int scene)
{
    const CTutorialManager* manager = KeptInstance();
    return isPlaying() && manager->seq_ == seq && manager->scene_ == scene;
}

// Moves only the position in memory; endScene_, isPlaying_ and the saved progress stay as they
// are.
void CTutorialManager::SetSequence(int seq, int scene)
{
    seq_ = seq;
    scene_ = scene;
}

// More than a question: a true answer already marks the tutorial as playing, so StartTutorial has
// to follow. Asking again before the sequence ends returns false, even for the same condition.
bool CTutorialManager::IsNeedToPlayTutorial(START_CONDITION condition)
{
    if (isPlaying_)
    {
        lumar::Log::Info("is tutorial already playing. {}", SequenceName(seq_));
        return false;
    }
    isPlaying_ = LoadTutorialProgress(static_cast<int>(condition));
    return isPlaying_;
}

// Returns true when the sequence is to be played, either from the saved scene or from scene 1 with
// a new record. For a record that exists, seq_ and scene_ are loaded even if the result is false,
// so StartTutorial's ALREADY_CLEARED path then works on that sequence.
bool CTutorialManager::LoadTutorialProgress(int seq)
{
    CUser* user = user_.get();
    if (user == nullptr)
    {
        lumar::Log::Error("tutorial manager has no player. seq:{}", seq);
        return false;
    }
    TutorialManagement& record = user->userData().tutorialManagement;
    if (const TutorialManagement::Progress* progress = record.GetProgressOrNull(seq))
    {
        seq_ = progress->seq;
        scene_ = progress->scene;
        endScene_ = EndSceneOf(seq);
        isReturnVisitor_ = false;
        if (endScene_ <= 0)
        {
            lumar::Log::Error("tutorial progress names a sequence the table lacks. seq:{}, scene:{}", seq,
                              scene_);
            return false;
        }
        // A finished sequence is stored one past its last scene: with five scenes the record holds
        // 6.
        if (scene_ > endScene_)
            return false; // finished
        if (scene_ < 1)
        {
            lumar::Log::Error("tutorial progress has no valid scene. seq:{}, scene:{}", seq, scene_);
            return false;
        }
        // A scene the table lacks resumes at the nearest scene before it.
        int resumeAt = scene_;
        // With saved scene 4 and rows for 1, 2 and 5, scenes 4 and 3 are passed over and play
        // resumes at 2.
        while (resumeAt >= 1 && !HasRow(seq, resumeAt))
            --resumeAt;
        if (resumeAt < 1)
        {
            lumar::Log::Error("tutorial progress names a scene the table lacks. seq:{}, scene:{}", seq,
                              scene_);
            return false;
        }
        if (resumeAt != scene_)
        {
            lumar::Log::Warning("tutorial scene missing from the table. seq:{}, scene:{}, resumed at {}", seq,
                                scene_, resumeAt);
            // Only the position in memory moves back; the record is rewritten when the next scene
            // is reached.
            scene_ = resumeAt;
        }
        isReturnVisitor_ = true;
        return true;
    }
    if (!HasRow(seq, 1))
    {
        lumar::Log::Error("튜토리얼 테이블 없음. seq:{}", seq);
        return false;
    }
    // Saved before the first scene plays, so a player who leaves during scene 1 is found in the
    // record next time and counts as a return visitor.
    SaveTutorialProgress(seq, 1);
    seq_ = seq;
    scene_ = 1;
    isReturnVisitor_ = false;
    endScene_ = EndSceneOf(seq);
    return true;
}

void CTutorialManager::SaveTutorialProgress(int seq, int scene)
{
    CUser* user = user_.get();
    if (user == nullptr)
        return;
    user->userData().tutorialManagement.SetProgress(seq, scene);
    user->Save(false);
}

// Looks the overlay up once and keeps it in ui_. The other methods read ui_ directly, so they have
// no overlay to act on until this has found one. A failed search is not remembered as final; the
// next call searches again.
CTutorialUI* CTutorialManager::FetchUI()
{
    if (CTutorialUI* kept = ui_.get())
        return kept;
    CUIManager* registry = CUIManager::KeptInstance();
    CTutorialUI* found = registry != nullptr ? registry->get_component<CTutorialUI>() : nullptr;
    ui_ = found;
    return found;
}

void CTutorialManager::StartTutorial()
{
    if (!isPlaying_)
    {
        // ALREADY_CLEARED is the one code that OnEndTutorial accepts while nothing plays, so the
        // game still gets its normal hand-over.
        OnEndTutorial(TUTORIAL_END_CODE::ALREADY_CLEARED);
        return;
    }
    CTutorialUI* overlay = FetchUI();
    if (overlay == nullptr)
    {
        // Without the overlay nothing could end a scene: the game gets control back at once and the
        // progress stays, so the sequence plays once the overlay is there.
        lumar::Log::Error("tutorial overlay is missing. seq:{}", seq_);
        isPlaying_ = false;
        EndSequenceForGame(seq_);
        if (CUser* user = user_.get())
            user->HandleMessage(GAME_MESSAGE::RESTORE_TAP_INPUT);
        return;
    }
    overlay->Initialize(*this);
    overlay->Open();
    // Has to come before ResumeScene: that call can end the tutorial at once, and OnEndTutorial
    // then sends RESTORE_TAP_INPUT. In the other order taps would stay ignored after the end.
    if (CUser* user = user_.get())
        user->HandleMessage(GAME_MESSAGE::IGNORE_TAP_INPUT);
    ResumeScene();
}

void CTutorialManager::ResumeScene()
{
    // Without the resume helper, which Initialize creates, the state counts as an error and the
    // sequence is ended.
    const RESUME resume = resumeAction_ ? resumeAction_->GetResumeState(seq_, scene_) : RESUME::ERROR;
    switch (resume)
    {
    case RESUME::WAIT:
        // The sequence stays marked as playing with a blank overlay; the scene itself is not
        // started here.
        if (CTutorialUI* overlay = ui_.get())
            overlay->SetEmptyUI();
        break;
    case RESUME::ERROR:
        OnEndTutorial(TUTORIAL_END_CODE::RESUME_ERROR);
        break;
    case RESUME::NOW:
        PlayScene();
        break;
    }
}

// Puts the current scene on the overlay and runs its start callback. A missing row ends the whole
// sequence, since without one the scene cannot be set up.
void CTutorialManager::PlayScene()
{
    const RefTutorial* row = nullptr;
    if (!RefTutorial::Find(seq_, scene_, row))
    {
        lumar::Log::Error("튜토리얼 테이블 없음. seq:{}, scene:{}", seq_, scene_);
        OnEndTutorial(TUTORIAL_END_CODE::NONE_TABLE);
        return;
    }
    if (CTutorialUI* overlay = ui_.get())
    {
        overlay->SetTable(*row);
        overlay->SetUI();
    }
    // Runs after the overlay is filled, so whatever the callback changes through the SetTarget and
    // SetUI methods lies on top of the table's settings.
    if (const TutorialAction* action = GetTutorialAction(seq_, scene_); action && action->on_scene_start)
        action->on_scene_start();
}

void CTutorialManager::OnEndScene(SCENE_END_CODE code)
{
    // Comes first so that a timer of the scene now ending, such as AutoSkip's, cannot fire later
    // and end the next one.
    StopTutorialRoutines();
    if (!isPlaying_)
        return; // a late end after the sequence ended
    if (!HasRow(seq_, scene_))
    {
        lumar::Log::Error("튜토리얼 테이블 없음. seq:{}, scene:{}", seq_, scene_);
        OnEndTutorial(TUTORIAL_END_CODE::NONE_TABLE);
        return;
    }
    lumar::Log::Info("tutorial scene end. seq:{}, scene:{}, code:{}", seq_, scene_, EnumName(code));
    // With three scenes, ending scene 2 gives 3, which is saved and played; ending scene 3 gives
    // 4, which is past endScene_ and clears the sequence.
    ++scene_;
    if (scene_ > endScene_)
    {
        // The scene-end actions are not run on this path because OnEndTutorial runs them itself.
        OnEndTutorial(TUTORIAL_END_CODE::CLEAR_1);
        return;
    }
    // Saved before the scene-end actions run, so they already see the new scene as the player's
    // position.
    SaveTutorialProgress(seq_, scene_);
    InvokeSceneEndHandler();
    if (CTutorialUI* overlay = ui_.get())
    {
        // The old scene is blanked and cleared before PlayScene fills the overlay with the next
        // row.
        overlay->SetEmptyUI();
        overlay->Clear();
    }
    PlayScene();
}

void CTutorialManager::OnEndTutorial(TUTORIAL_END_CODE code)
{
    // A second end (two timers, a late click) would hand the game back twice.
    if (!isPlaying_ && code != TUTORIAL_END_CODE::ALREADY_CLEARED)
    {
        lumar::Log::Warning("tutorial already ended. seq:{}, code:{}", seq_, EnumName(code));
        return;
    }
    StopTutorialRoutines();
    lumar::Log::Warning("<color=green>----------------------OnEndTutorial().code: {}</color>",
                        EnumName(code));
    // Cleared before any callback or game message below, so an end triggered from inside one of
    // them stops at the check above.
    isPlaying_ = false;
    if (CTutorialUI* overlay = ui_.get())
        overlay->Close();
    // No valid sequence number, so there is no progress to write and no hand-over to choose.
    if (seq_ <= 0)
    {
        lumar::Log::Error("++++++++++++++++++++++++++++++++++++++++ feed to pelko. seq is wrong.");
        return;
    }
    lumar::Log::Info("[END]seq:{}, scene:{}/{}:", seq_, scene_, endScene_);
    CUser* user = user_.get();
    // However the sequence ended, by clearing, skipping or an error, its record moves past the
    // last scene. With five scenes it becomes 6, which LoadTutorialProgress reads as finished, so
    // the sequence does not play again.
    if (user != nullptr && user->userData().tutorialManagement.GetProgressOrNull(seq_) != nullptr)
        scene_ = EndSceneOf(seq_) + 1;
    SaveTutorialProgress(seq_, scene_);
    // The tutorial may end while TimeStop holds the game at scale 0, so normal speed is set before
    // the actions and the hand-over run.
    lumar::Time::SetTimeScale(1.0f);
    InvokeSceneEndHandler();
    EndSequenceForGame(seq_);
    lumar::Log::Warning("##TUTORIAL END CODE: {}", EnumName(code));
    if (ITutorialHost* host = Service<ITutorialHost>::Find())
    {
        // Completion is reported only for a cleared first-play sequence, whereas a skip is
        // reported for any sequence.
        if ((code == TUTORIAL_END_CODE::CLEAR_1 || code == TUTORIAL_END_CODE::CLEAR_2) && seq_ == kForceSeq)
            host->ReportTutorialCompleted();
        if (code == TUTORIAL_END_CODE::SKIP)
            host->ReportTutorialSkip();
    }
    else
    {
        lumar::Log::Error("{} is not installed", ITutorialHost::kServiceName);
    }
    // Counterpart of IGNORE_TAP_INPUT in StartTutorial, sent only after the hand-over above is
    // done.
    if (user != nullptr)
        user->HandleMessage(GAME_MESSAGE::RESTORE_TAP_INPUT);
}

// Gives the screen back according to which sequence ended. StartTutorial calls it too when the
// overlay is missing, so the game can go on without a tutorial.
void CTutorialManager::EndSequenceForGame(int seq)
{
    if (seq == kForceSeq)
    {
        // The first-play tutorial stands before the normal entry into the game, so its end also
        // performs that entry: the UI learns of the new user, then the two messages go out in this
        // order, the orbit camera gets its mode and the main screen opens.
        if (CUIManager* ui = CUIManager::KeptInstance())
            ui->OnCreatedUser();
        if (CUser* user = user_.get())
        {
            user->HandleMessage(GAME_MESSAGE::ON_ENTER_GAME);
            user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
        }
        if (CCameraManager* cameras = CCameraManager::KeptInstance())
            if (UltimateOrbitCamera* orbit = cameras->OrbitCamera())
                orbit->SetCameraMode(UltimateOrbitCamera::CAMERA_MODE::ORBIT_CUSTOM);
        ShowDefaultMainScreen();
    }
    else if (seq != kShopSubmenuSeq)
    {
        // Reached by every sequence except FORCE and SHOP_SUBMENU; the latter leaves the current
        // screen as it is.
        ShowDefaultMainScreen();
    }
}

void CTutorialManager::AddTutorialAction(int seq, int scene, std::function<void()> onSceneStart,
                                         std::function<void()> onLockTouched)
{
    if (!HasRow(seq, scene))
    {
        lumar::Log::Error("튜토리얼 테이블 없음. seq:{}, scene:{}", seq, scene);
        return;
    }
    // A second registration for the same scene replaces the first. Either function may be empty,
    // as both are tested before they are called.
    actions_[{seq, scene}] = TutorialAction{std::move(onSceneStart), std::move(onLockTouched)};
}

void CTutorialManager::SetTutorialSequence(int seq, int scene, std::function<void()> onSceneStart,
                                           std::function<void()> onLockTouched)
{
    // Registers callbacks only; unlike SetSequence it does not move the current position.
    AddTutorialAction(seq, scene, std::move(onSceneStart), std::move(onLockTouched));
}

// The pointer leads into actions_, so it must not be kept across Initialize, which may clear that
// map.
const CTutorialManager::TutorialAction* CTutorialManager::GetTutorialAction(int seq, int scene) const
{
    const auto it = actions_.find({seq, scene});
    return it != actions_.end() ? &it->second : nullptr;
}

void CTutorialManager::InvokeLockTouched()
{
    if (!isPlaying_)
        return;
    if (const TutorialAction* action = GetTutorialAction(seq_, scene_); action && action->on_lockbtn_touched)
        action->on_lockbtn_touched();
}

void CTutorialManager::AutoSkip(float delayTime)
{
    // Drops an earlier countdown, so the latest call decides when the scene ends.
    StopTutorialRoutines();
    // The lambda captures nothing and receives the manager and the delay as parameters. Parameters
    // are copied into the coroutine's frame, while captures would be gone with the temporary
    // lambda once the routine is suspended.
    StartTutorialRoutine(
        [](CTutorialManager& self, float delay) -> lumar::Routine
        {
            self.SetUI_SkipBtn(false);
            co_await lumar::WaitForSeconds{delay};
            self.OnEndScene(SCENE_END_CODE::AUTO_SKIP);
        }(*this, delayTime));
}

void CTutorialManager::OnClickedTutorialSkip()
{
    CTutorialUI* overlay = ui_.get();
    if (overlay == nullptr || !isPlaying_)
        return;
    // The player may answer much later, so the dialog holds only a weak reference; an answer that
    // comes after the manager is gone does nothing.
    overlay->ShowTutorialSkipPopup(
        [self = lumar::Weak<CTutorialManager>(this)](DIALOG_CALLBACK result)
        {
            if (CTutorialManager* manager = self.get())
                manager->OnClick_TutorialSkipBtn(result);
        });
}

void CTutorialManager::ShowTutorialSkipPopup()
{
    OnClickedTutorialSkip();
}

namespace
{
// Ends the sequence as skipped; a skipped first-play tutorial leaves ten tutorial taps of vitality
// (never less than the player has) and wakes the stone.
void SkipSequence(CTutorialManager& manager)
{
    // Read before the end, because callbacks and messages run by OnEndTutorial could load another
    // sequence and change seq().
    const int skipped = manager.seq();
    manager.OnEndTutorial(TUTORIAL_END_CODE::SKIP);
    if (skipped != kForceSeq)
        return;
    CUser* user = manager.user();
    if (user == nullptr)
        return;
    // The fraction of a single tap is dropped before multiplying: 12.7 per tap counts as 12 and
    // grants 120, not 127.
    const double tap = std::trunc(static_cast<double>(RefFormula::Find("tutorial_tapGainVitality")));
    const double clamped = std::clamp(tap, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                      static_cast<double>(std::numeric_limits<int32_t>::max()));
    // Widened to 64 bits before the multiplication, since the clamped maximum 2147483647 times ten
    // does not fit in 32 bits.
    const BigInteger grant(static_cast<int64_t>(clamped) * kSkipTapCount);
    Vitality& vitality = user->userData().vitality;
    // With a grant of 120, a player holding 50 is updated and one holding 200 is left alone.
    if (vitality.GetCurrentVitality() < grant)
        vitality.UpdateVitality(grant);
    // OnEndTutorial saved before the vitality changed, so the grant needs a save of its own.
    user->Save(false);
    user->HandleMessage(GAME_MESSAGE::STONE_ANIMATION,
                        MakeGameMessageArgs(CStoneManager::ANIMATION_TYPE::WAKEUP));
}
} // namespace

void CTutorialManager::OnClick_TutorialSkipBtn(DIALOG_CALLBACK result)
{
    // Restored for every answer, so declining the skip continues at the speed that TimeStop
    // remembered. If the sequence is skipped, OnEndTutorial then sets the scale to 1.
    lumar::Time::SetTimeScale(prevTimeScale_);
    if (result != DIALOG_CALLBACK::TWOBTN_RIGHT)
        return;
    SkipSequence(*this);
}

// Must be paired with TimeResume: a second stop in a row would remember 0 as the previous scale,
// and resuming would leave the game standing still.
void CTutorialManager::TimeStop()
{
    prevTimeScale_ = lumar::Time::timeScale();
    lumar::Time::SetTimeScale(0.0f);
}

void CTutorialManager::TimeResume()
{
    lumar::Time::SetTimeScale(prevTimeScale_);
}

void CTutorialManager::InvokeSceneEndHandler()
{
    std::vector<std::function<void()>> pending;
    // Emptying the list before the calls makes each action run once. An action that adds another
    // during the loop puts it in the new list, where it waits for the next scene end and does not
    // disturb the iteration.
    pending.swap(onSceneEnded_);
    for (const auto& action : pending)
        if (action)
            action();
}

// The action runs at the next scene end or at the end of the sequence, whichever comes first, and
// is then forgotten.
void CTutorialManager::AddSceneEndAction(std::function<void()> action)
{
    onSceneEnded_.push_back(std::move(action));
}

// Like the setters after it, this forwards to the overlay that FetchUI found. Without an overlay
// the call is dropped and the value is not kept for later.
void CTutorialManager::SetTarget_Button(lumar::GameObject* target)
{
    if (CTutorialUI* overlay = ui_.get())
        overlay->SetTarget_Button(target);
}

void CTutorialManager::SetTarget_MessageBox(lumar::GameObject* target)
{
    if (CTutorialUI* overlay = ui_.get())
        overlay->SetTarget_MessageBox(target);
}

void CTutorialManager::SetTarget_Arrow(lumar::GameObject* target)
{
    if (CTutorialUI* overlay = ui_.get())
        overlay->SetTarget_Arrow(target);
}

void CTutorialManager::SetUI_MessageParam(const std::string& param)
{
    if (CTutorialUI* overlay = ui_.get())
        overlay->Set_MessageBoxParam(param);
}

void CTutorialManager::SetUI_MessageBoxVisible(bool visible)
{
    if (CTutorialUI* overlay = ui_.get())
        overlay->Set_MessageBoxVisible(visible);
}

void CTutorialManager::SetUI_Lock(bool visible)
{
    if (CTutorialUI* overlay = ui_.get())
        overlay->Set_LockVisible(visible);
}

void CTutorialManager::SetUI_Lock_TopBottom(bool visible)
{
    if (CTutorialUI* overlay = ui_.get())
        overlay->Set_TopBottomLockVisible(visible);
}

void CTutorialManager::SetUI_VeskIntro(bool visible)
{
    if (CTutorialUI* overlay = ui_.get())
        overlay->Set_VeskIntroVisible(visible);
}

void CTutorialManager::SetUI_Finger(bool visible)
{
    if (CTutorialUI* overlay = ui_.get())
        overlay->Set_FingerVisible(visible);
}

void CTutorialManager::SetUI_SkipBtn(bool visible)
{
    if (CTutorialUI* overlay = ui_.get())
        overlay->Set_SkipBtnVisible(visible);
}

lumar::RoutineHandle CTutorialManager::StartTutorialRoutine(lumar::Routine routine)
{
    return StartCoroutine(std::move(routine));
}

// Not limited to one routine: it clears the manager's coroutines and delayed calls together, so
// nothing started for a scene outlives it.
void CTutorialManager::StopTutorialRoutines()
{
    StopAllCoroutines();
    CancelInvoke();
}

// Polls until find returns an object and delivers it through found, which must therefore outlive
// the routine. If time runs out, the sequence is ended as skipped and found stays null, so the
// awaiting code has to check it before use.
lumar::Routine CTutorialManager::WaitForTarget(std::function<lumar::GameObject*()> find,
                                               lumar::GameObject*& found, std::string what)
{
    // Unscaled time, so the limit also runs out while TimeStop holds the game at scale 0.
    const double start = lumar::Time::unscaledTimeAsDouble();
    // The first try comes before any wait, so a target that is already there costs no delay.
    found = find();
    while (found == nullptr)
    {
        if (lumar::Time::unscaledTimeAsDouble() - start >= kTargetWaitSeconds)
        {
            lumar::Log::Error("tutorial target never appeared: {} seq:{}, scene:{}", what, seq_, scene_);
            SkipSequence(*this);
            co_return;
        }
        co_await lumar::WaitForSecondsRealtime{kTargetPollSeconds};
        found = find();
    }
}

void CTutorialManager::ForceStartTutorial(int /*seq*/, int /*scene*/) {}

void CTutorialManager::MyDebugLog(const std::string& /*message*/) {}

// Keyboard helpers for development builds; without LUMAR_DEV_TOOLS the body is empty.
void CTutorialManager::Update()
{
#if LUMAR_DEV_TOOLS
    using lumar::platform::Input;
    using lumar::platform::KeyCode;
    if (Input::GetKeyDown(KeyCode::Alpha1) || Input::GetKeyDown(KeyCode::Alpha2))
    {
        CUser* user = user_.get();
        const TutorialManagement::Progress* progress =
            user != nullptr ? user->userData().tutorialManagement.GetProgressOrNull(
                                  static_cast<int>(START_CONDITION::ACHIEVEMENT))
                            : nullptr;
        if (progress == nullptr)
        {
            lumar::Log::Info("progress is null");
            // Leaves the whole method, so the Space and LeftShift keys are not looked at in this
            // frame.
            return;
        }
        lumar::Log::Info("seq:{}", progress->seq);
        lumar::Log::Info("scene:{}", progress->scene);
    }
    // Moving the loaded sequence would corrupt a running one; only while none plays.
    if (Input::GetKeyDown(KeyCode::Space) && !isPlaying_)
    {
        // Sets the position by hand with a fixed last scene of 2 instead of the table's; nothing
        // is saved and isPlaying_ stays false.
        seq_ = static_cast<int>(START_CONDITION::ACHIEVEMENT);
        scene_ = 1;
        endScene_ = 2;
        lumar::Log::Info("seq:{}", seq_);
        lumar::Log::Info("scene:{}", scene_);
        lumar::Log::Info("endScene:{}", endScene_);
    }
    if (Input::GetKeyDown(KeyCode::LeftShift))
        lumar::Log::Info("seq:{}, scene:{}, endScene:{}", seq_, scene_, endScene_);
#endif
}

} // namespace ExpansionMap
