/*
 * Runs both intros from their start messages to the hand-over into play. The short intro sends its
 * messages at once and leaves the rest to a delayed IntroFinished; the long one is a coroutine
 * that ends in the same call. While the long intro films, the coroutine only keeps time and
 * LateUpdate moves the game camera through PlayInto, the two sharing isIntroMoviePlaying and the
 * two weak transforms. introMusicPlaying_ tells OnDestroy whether there is music left to stop.
 * Initialize must run first, because messages are both received and sent through the user it
 * keeps.
 */
#include "game/progression/CStoneManager.h"
#include "game/root/CIntroManager.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/IStoneViews.h"
#include "game/root/CGameManager.h"
#include "game/scene/AudioManager.h"
#include "game/scene/CEnvManager.h"
#include "game/scene/CMapManager.h"
#include "game/progression/CTimingControlManager.h"
#include "game/scene/CCameraManager.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
using Tutorial = CTutorialManager;
using VIEW_TARGET = CCameraViewProperty::VIEW_TARGET;

// The stone's look for its evolution level, set at once on the stone view.
void SetStoneLookAtOnce()
{
    Service<IStoneViews>::Get().OnStoneEvolutionResult(false);
}
using CAMERA_MODE = UltimateOrbitCamera::CAMERA_MODE;

// Null when there is no camera manager or it has no orbit camera, so callers test the result.
UltimateOrbitCamera* OrbitCamera()
{
    CCameraManager* cameras = CCameraManager::KeptInstance();
    return cameras != nullptr ? cameras->OrbitCamera() : nullptr;
}

void FocusCamera(VIEW_TARGET target, CAMERA_MODE mode)
{
    CCameraManager::Instance().SetCameraFocusToViewProperty(target, mode);
}

void EnableWaterClipping(bool enable)
{
    CCameraManager::Instance().EnableWaterClipping(enable);
}

// Does nothing when the root, its map manager or the environment manager is missing.
void IntroCloudVisible(bool visible)
{
    CGameManager* root = CGameManager::KeptInstance();
    CEnvManager* env =
        root != nullptr && root->mapManager != nullptr ? root->mapManager->envManager() : nullptr;
    if (env != nullptr)
        env->IntroCloudVisible(visible);
}

// Touch control off for the hand-over; the water clipping follows the touch flag.
void LockCameraTouch()
{
    if (UltimateOrbitCamera* orbit = OrbitCamera())
    {
        // The flag is read back after the switch, so the clipping goes on only when the camera
        // really reports touch as off.
        orbit->EnableTouchControl(false);
        EnableWaterClipping(!orbit->isTouchEnable());
    }
}
} // namespace

void CIntroManager::Initialize(CUser& user)
{
    // Set before RegisterHandlers, which reads it and registers nothing when it is null.
    user_ = &user;
    RegisterHandlers();
}

void CIntroManager::RegisterHandlers()
{
    CUser* user = user_.get();
    if (user == nullptr)
        return;
    // The handlers hold a bare this, so they are valid only while this component lives.
    user->RegisterMessageHandler(GAME_MESSAGE::START_INTRO,
                                 [this](const GameMessageArgs& args) { OnStartIntro(args); });
    user->RegisterMessageHandler(GAME_MESSAGE::START_INTRO_MOVIE,
                                 [this](const GameMessageArgs& args) { OnStartIntroMovie(args); });
}

void CIntroManager::OnStartIntro(const GameMessageArgs& /*args*/)
{
    SetStoneLookAtOnce();
    // The title tap has loaded a due forced tutorial already (a second due check would answer false):
    // its end sends the entry messages, so they are not sent here as well.
    Tutorial* tutorials = Tutorial::KeptInstance();
    const bool forced =
        Tutorial::IsPlaying(Tutorial::START_CONDITION::FORCE) ||
        (tutorials != nullptr && tutorials->IsNeedToPlayTutorial(Tutorial::START_CONDITION::FORCE));
    // Three cases: no forced tutorial sends all three messages; a forced one at scene 5 or later
    // sends only the wake-up; at scene 4 or earlier nothing is sent here.
    if (!forced)
    {
        SendGameMessage(GAME_MESSAGE::ON_ENTER_GAME);
        SendGameMessage(GAME_MESSAGE::STONE_ANIMATION,
                        MakeGameMessageArgs(CStoneManager::ANIMATION_TYPE::WAKEUP));
        SendGameMessage(GAME_MESSAGE::ON_ENTER_GAME_WITHOUT_TUTORIAL);
    }
    else if (tutorials != nullptr && tutorials->scene() > 4)
    {
        SendGameMessage(GAME_MESSAGE::STONE_ANIMATION,
                        MakeGameMessageArgs(CStoneManager::ANIMATION_TYPE::WAKEUP));
    }
    FocusCamera(VIEW_TARGET::STONE, CAMERA_MODE::ORBIT_ANIMATION);
    LockCameraTouch();
    // The delay leaves the ORBIT_ANIMATION focus 2 s before IntroFinished changes the mode to
    // ORBIT_CUSTOM.
    Invoke([this] { IntroFinished(); }, kShortIntroSeconds);
}

void CIntroManager::OnStartIntroMovie(const GameMessageArgs& /*args*/)
{
    StartCoroutine(IE_IntroMovie());
}

// The steps add up to 2 + 9 + 9 + 3 + 1 = 24 s before the hand-over, and the music and the intro
// object stay for another 5.5 s. Pointers needed after a wait are kept weakly or fetched again,
// since objects can go away between frames.
lumar::Routine CIntroManager::IE_IntroMovie()
{
    // 1. Set-up.
    AudioManager* audio = AudioManager::AM();
    if (audio != nullptr)
    {
        audio->PlayIntroBGM(audio->introBgm);
        audio->EnableEnvironmentSpeaker(false);
        // Set only when music was really started; from here on OnDestroy has something to stop.
        introMusicPlaying_ = true;
    }
    EnableWaterClipping(false);
    SetStoneLookAtOnce();
    lumar::GameObject* intro = lumar::Resources::Instantiate(kIntroResource);
    if (intro == nullptr)
    {
        // Without the intro object there is nothing to film: hand over at once.
        lumar::Log::Error("intro: cannot make {}; play starts without the intro", kIntroResource);
        if (audio != nullptr)
            audio->StopIntroBGM();
        introMusicPlaying_ = false;
        // Also turns the environment speaker, switched off above, back on.
        IntroFinished();
        co_return;
    }
    introObject_ = intro;
    lumar::Transform* introCam = intro->transform().Find(kIntroCameraPath);
    // A missing camera does not end the intro: the ease-in and PlayInto skip their moves, but all
    // the waits keep their length.
    if (introCam == nullptr)
        lumar::Log::Error("intro: no camera at {}", kIntroCameraPath);
    else if (auto* camera = introCam->GetComponent<lumar::render::Camera>())
        camera->SetEnabled(false); // the engine's sound is not positional: no audio listener to switch off
    trsIntroCam = introCam;
    UltimateOrbitCamera* orbit = OrbitCamera();
    trsGameCam = orbit != nullptr ? &orbit->transform() : nullptr;
    if (lumar::Transform* gameCam = trsGameCam.get())
        gameCam->SetLocalEulerAngles(glm::vec3(0.0f));
    // The orbit camera is powered off while this routine and PlayInto drive its transform; step 5
    // powers it on again.
    if (orbit != nullptr)
        orbit->SetPower(UltimateOrbitCamera::POWER::OFF);
    // t is a member, so without this reset a second run would find it at 2 or more and skip the
    // ease-in.
    t = 0.0f;

    // 2. Ease the game camera onto the intro camera.
    while (t < kEaseInSeconds)
    {
        lumar::Transform* gameCam = trsGameCam.get();
        lumar::Transform* introNow = trsIntroCam.get();
        if (gameCam != nullptr && introNow != nullptr)
        {
            // Covers a share of the remaining gap each frame: a 0.02 s frame gives 0.08, and 100
            // such frames leave about 0.02 % of the gap to a still target, so the exact follow
            // starts without a visible jump. The clamp keeps a frame longer than 0.25 s from
            // overshooting.
            const float f = std::clamp(lumar::Time::deltaTime() * 4.0f, 0.0f, 1.0f);
            gameCam->SetPosition(glm::mix(gameCam->position(), introNow->position(), f));
            gameCam->SetRotation(glm::slerp(gameCam->rotation(), introNow->rotation(), f));
        }
        co_await lumar::NextFrame{};
        t += lumar::Time::deltaTime();
    }

    // 3. Follow the intro camera exactly (LateUpdate).
    isIntroMoviePlaying = true;
    co_await lumar::WaitForSeconds{kFollowSeconds};

    // 4.
    IntroCloudVisible(false);
    co_await lumar::WaitForSeconds{kCloudSeconds};

    // 5. Hand the camera back and let it ease to the stone.
    isIntroMoviePlaying = false;
    // Drops any speed-up left by GameSpeedUp, so the way back to the stone runs at normal speed.
    lumar::Time::SetTimeScale(1.0f);
    orbit = OrbitCamera();
    if (orbit != nullptr)
    {
        // For example, an unturned camera at (0, 10, -30) with targetDistance 30 gets its pivot at
        // (0, 10, 0).
        if (lumar::Transform* gameCam = trsGameCam.get())
            // The pivot targetDistance along the line of sight, so that the orbit goes on without a jump.
            orbit->tmpPos = gameCam->localPosition() +
                            gameCam->localRotation() * glm::vec3(0.0f, 0.0f, orbit->targetDistance);
        orbit->SetPower(UltimateOrbitCamera::POWER::ON);
    }
    FocusCamera(VIEW_TARGET::STONE, CAMERA_MODE::ORBIT_ANIMATION);
    EnableWaterClipping(false);
    // Without an orbit camera the same 3 s are waited, so the hand-over comes at the same time.
    if (orbit != nullptr)
        co_await orbit->IE_ViewInit(kViewInitSeconds, {});
    else
        co_await lumar::WaitForSeconds{kViewInitSeconds};

    // 6.
    co_await lumar::WaitForSeconds{kSettleSeconds};

    // 7. Hand-over.
    trsIntroCam.reset();
    trsGameCam.reset();
    LockCameraTouch();
    IntroFinished();
    // Play has already begun here; only the music and the intro object are still to be cleared
    // away.
    co_await lumar::WaitForSeconds{kLingerSeconds};

    // 8.
    if (AudioManager* music = AudioManager::AM())
        music->StopIntroBGM();
    introMusicPlaying_ = false;
    // Something else may have destroyed the object during the waits, so it is destroyed only if it
    // still exists.
    if (lumar::GameObject* object = introObject_.get(); object != nullptr && !object->isDestroyed())
        lumar::GameObject::Destroy(object);
    introObject_.reset();
}

void CIntroManager::IntroFinished()
{
    if (AudioManager* audio = AudioManager::AM())
        audio->EnableEnvironmentSpeaker(true);
    FocusCamera(VIEW_TARGET::STONE, CAMERA_MODE::ORBIT_CUSTOM);
    // Step 4 of the long intro has hidden the cloud already, but the short intro and the failed
    // set-up reach this point without it.
    IntroCloudVisible(false);
    CUIManager* ui = CUIManager::Get();
    if (ui != nullptr)
    {
        ui->OnCreatedUser();
        ui->ReadyToTutorial();
    }
    SendGameMessage(GAME_MESSAGE::RESTORE_TAP_INPUT);
    if (ui != nullptr)
        ui->SetIgnoreInput(false);
    // Asked afresh rather than carried over from OnStartIntro. Just one branch may send
    // POST_CREATE_USER: sending it here as well as at the tutorial's end would run
    // CPrePlaySequenceManager's entry steps twice.
    if (Tutorial::IsPlaying(Tutorial::START_CONDITION::FORCE))
        Tutorial::Instance().StartTutorial(); // its end sends ON_ENTER_GAME and POST_CREATE_USER
    else
        SendGameMessage(GAME_MESSAGE::POST_CREATE_USER);
}

void CIntroManager::PlayInto()
{
    lumar::Transform* gameCam = trsGameCam.get();
    lumar::Transform* introCam = trsIntroCam.get();
    if (gameCam == nullptr || introCam == nullptr)
        return;
    // World values, because the intro camera sits deep in its own hierarchy and its local pose
    // would not fit the game camera.
    gameCam->SetPosition(introCam->position());
    gameCam->SetRotation(introCam->rotation());
}

void CIntroManager::SetGameSpeed()
{
    const int touches = lumar::platform::Input::touchCount();
    skipForce = touches > 1 ? 2 : touches;
    if (skipForce == 0)
    {
        GameSpeedDown();
        return;
    }
    // Each step closes part of the gap that is left, so two fingers are a little less than twice
    // as fast: with a share of 0.1 the scale goes from 1 to 1.3 and then to 1.57.
    for (int i = 0; i < skipForce; ++i)
        GameSpeedUp();
}

void CIntroManager::GameSpeedUp()
{
    // Unscaled time keeps the ramp from speeding itself up as the scale rises, and the clamp stops
    // it from passing 4.
    const float f = std::clamp(lumar::Time::unscaledDeltaTime() * 5.0f, 0.0f, 1.0f);
    const float scale = lumar::Time::timeScale();
    lumar::Time::SetTimeScale(scale + (4.0f - scale) * f);
}

void CIntroManager::GameSpeedDown()
{
    // Back to normal in one step, with no ramp like the one on the way up.
    if (lumar::Time::timeScale() != 1.0f)
        lumar::Time::SetTimeScale(1.0f);
}

void CIntroManager::SetTimeScale(float timeScale)
{
    lumar::Time::SetTimeScale(timeScale);
}

void CIntroManager::LateUpdate()
{
    // The flag is true only from step 3 to step 5; outside that span the camera is left alone.
    if (isIntroMoviePlaying)
        PlayInto();
}

void CIntroManager::OnDestroy()
{
    if (!introMusicPlaying_)
        return;
    introMusicPlaying_ = false;
    if (AudioManager* audio = AudioManager::AM())
        audio->StopIntroBGM();
}

// Drops the message when the player object is gone or destroyed, which a delayed or resumed call
// can meet.
void CIntroManager::SendGameMessage(GAME_MESSAGE message, const GameMessageArgs& args)
{
    // The game root's bus dispatches to this same player object.
    if (CUser* user = user_.get(); user != nullptr && !user->isDestroyed())
        user->HandleMessage(message, args);
}

} // namespace ExpansionMap
