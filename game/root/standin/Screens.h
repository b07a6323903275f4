#pragma once

#include "engine/core/Weak.h"
#include "game/base/CSingletonMonobehaviour.h"
#include "game/tables/WorldEnums.h"

namespace ExpansionMap
{
class CUser;
}

namespace ExpansionMap::standin
{

// Stand-in of the tutorial manager, a manager on the player object. It answers for the forced
// first-play sequence from the saved tutorial record: due while the record has not passed the
// sequence's last scene (a fresh player gets the sequence saved at scene 1). Its scenes, overlay,
// skip and resume are not built: StartTutorial marks the forced sequence cleared at once and then
// ends it as the real tutorial's end does for the game, sending ON_ENTER_GAME and POST_CREATE_USER
// (not here: the main screens' refresh, the camera mode, the tap-input restore, attribution). The
// feature sequences (shop sub-menu and the others) are never pending.
class CTutorialManager : public CSingletonMonobehaviour<CTutorialManager>
{
public:
    using START_CONDITION = TutorialDefine::START_CONDITION;
    static constexpr int kForceSeq = 1;

    // Keeps the player object whose record it reads.
    void Initialize(CUser& user);

    // The due check of the live manager (false without one). While a sequence is due or playing it
    // logs "is tutorial already playing. {0}" and answers false; otherwise it loads the sequence's
    // saved progress (saving scene 1 for a first start) and answers whether it must play, which
    // becomes the playing flag.
    static bool IsNeedToPlayTutorial(START_CONDITION condition);
    // A sequence is playing and it is `seq` at `scene`.
    static bool IsPlaying(int seq, int scene);
    // A sequence is playing and it is that one.
    static bool IsPlaying(START_CONDITION condition);
    static bool isPlaying();

    // Starts the loaded sequence: ends it at once (cleared, or already cleared when none is due).
    void StartTutorial();
    // Feature sequences: never pending, nothing starts.
    static void StartTutorial(START_CONDITION /*condition*/) {}

    int seq() const { return seq_; }
    int scene() const { return scene_; }
    int endScene() const { return endScene_; }

private:
    bool CheckDue(START_CONDITION condition);
    bool LoadTutorialProgress(int seq);
    void OnEndTutorial();

    lumar::Weak<CUser> user_;
    int seq_ = 0;
    int scene_ = 0;
    int endScene_ = 0;
    bool playing_ = false;
    bool isReturnVisitor_ = false;
};

} // namespace ExpansionMap::standin
