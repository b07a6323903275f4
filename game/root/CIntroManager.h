#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"

namespace ExpansionMap
{

class CUser;

// The intro after the title tap, a manager on the player object. START_INTRO_MOVIE plays the long
// intro (a camera flight filmed by the camera inside the intro object, 24 s of game time to the
// hand-over), START_INTRO the short one (the stone wakes and the camera settles, 2 s). Both end in
// IntroFinished: the main screens open, tap input returns, and the forced tutorial starts or
// POST_CREATE_USER begins play. Every wait counts game time.
class CIntroManager : public lumar::Component
{
public:
    static constexpr std::string_view kIntroResource = "Prefabs/tankobjects/main/Vesk_intro";
    static constexpr std::string_view kIntroCameraPath =
        "intro_object/test_intro_a001/bn_cam/GameObject/Main Camera";
    // Seconds of game time of the long intro's steps, and of the short intro.
    static constexpr float kEaseInSeconds = 2.0f;
    static constexpr float kFollowSeconds = 9.0f;
    static constexpr float kCloudSeconds = 9.0f;
    static constexpr float kViewInitSeconds = 3.0f;
    static constexpr float kSettleSeconds = 1.0f;
    static constexpr float kLingerSeconds = 5.5f;
    static constexpr float kShortIntroSeconds = 2.0f;

    // Keeps the user and registers the two intro handlers.
    void Initialize(CUser& user);
    void RegisterHandlers();
    void OnStartIntro(const GameMessageArgs& args);
    void OnStartIntroMovie(const GameMessageArgs& args);
    // The long intro.
    lumar::Routine IE_IntroMovie();
    // The common end of both intros.
    void IntroFinished();
    // Puts the game camera exactly where the intro camera is.
    void PlayInto();

    // Time-scale controls for scene data (animation events, buttons); nothing in the code calls them.
    // More than one finger counts 2 speed-up steps, one finger 1; no touch sets the time scale to 1.
    void SetGameSpeed();
    // Time scale toward 4 by unscaled frame time x 5.
    void GameSpeedUp();
    void GameSpeedDown();
    void SetTimeScale(float timeScale);

    void LateUpdate() override;
    // A player object destroyed during the long intro (a restart) stops the intro music, which
    // lives on the audio manager across scene loads.
    void OnDestroy() override;

    CUser* user() const { return user_.get(); }
    lumar::GameObject* introObject() const { return introObject_.get(); }

    float t = 0.0f;    // seconds of the long intro's ease-in
    int skipForce = 0; // speed-up steps per SetGameSpeed (0, 1 or 2)
    bool isIntroMoviePlaying = false;
    lumar::Weak<lumar::Transform> trsIntroCam;
    lumar::Weak<lumar::Transform> trsGameCam;

private:
    void SendGameMessage(GAME_MESSAGE message, const GameMessageArgs& args = EmptyGameMessageArgs());

    lumar::Weak<CUser> user_;
    lumar::Weak<lumar::GameObject> introObject_;
    bool introMusicPlaying_ = false;
};

} // namespace ExpansionMap
