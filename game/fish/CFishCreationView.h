#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/render/Fwd.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

class CCreationArea;
class CFish;
class CFishCreateEffect;
class CUser;
class RefFish;

// Plays the creation scene of a new fish: the interface is cleared, the fish is held in the glowing
// sphere at the map's creation point of its kind, the camera closes in while sparks fly at the fish
// and its tint fades to white over relicSecInterval seconds; then the fish is released, photo mode
// focuses on it and the fish-get popup opens. One scene at a time. Lives on the fish manager's object.
class CFishCreationView : public lumar::Component
{
public:
    static constexpr const char* kEffectResource = "Prefabs/effect/FishCreation/prefabs/FishCreateEffect";
    static constexpr float kHitInterval = 0.3f; // s of game time between sparks
    static constexpr float kViewInitSeconds = 0.75f;

    // True while a creation scene runs (set from its start until FINISH_CREATE_FISH).
    static inline bool IsPlayCreationEffect = false;

    // Makes the effect object in the scene and initialises it.
    void Awake() override;
    // A scene cut short (the view disabled or gone) gives the fish back its looks and lets the game go
    // on; a plain disable also lets the held fish and the fish waiting for a scene go into the world.
    void OnDisable() override;
    void OnDestroy() override;

    // Moves the effect to the fish's creation point, sends DISABLE_UI and starts the scene. A fish that
    // arrives while a scene runs is kept out of sight and gets its scene once the running one has ended.
    void PlayFishCreationEffect(CFish& fish);
    void SetPositionToCreationArea(const CFish& fish);
    // 30 for sky and land fish, 0 for sea fish.
    static float GetCreationAngleByFishType(const CFish& fish);
    // The fish-get popup closed: a toast "textlog_fishcreate" with the fish's name and icon.
    void Callback_PopupFishGet(const RefFish& refFish);

    void HoldRelicFish(CFish& fish);
    // The tint of the held fish at relicSecCounter / relicSecInterval.
    void UpdateRelicFishScale();
    void FinishToGetRelicFish();

    glm::u8vec4 colorStart{0, 223, 255, 30};
    glm::u8vec4 colorStartDrak{0, 0, 0, 30};
    glm::u8vec4 colorEnd{255, 255, 255, 255};
    float relicSecCounter = 0.0f;
    float relicSecInterval = 4.0f;

    CFishCreateEffect* createEffect() const { return createEffect_.get(); }
    // Fish waiting for their scene.
    std::size_t Waiting() const { return waiting_.size(); }
    CFish* relicFish() const { return relicFish_.get(); }
    // The tint the held fish's renderers have now.
    glm::vec4 CurrentTint() const;

private:
    lumar::Routine CreationRoutine(lumar::Weak<CFish> fish);
    void Send(GAME_MESSAGE message, const GameMessageArgs& args = EmptyGameMessageArgs());
    CUser* User() const;
    glm::u8vec4 StartColor() const;
    void RestoreRelicFish();
    void PlayNextWaiting();

    lumar::Weak<CFishCreateEffect> createEffect_;
    lumar::Weak<CFish> relicFish_;
    std::vector<lumar::Weak<lumar::render::MeshRenderer>> relicFishModel;
    std::vector<std::vector<std::shared_ptr<lumar::render::Material>>> bakupTargetMaterials;
    std::vector<std::shared_ptr<lumar::render::Material>> lifeMaterials_; // one per renderer
    float hitTimer_ = 0.0f;
    bool playing_ = false;  // this view's scene runs
    bool released_ = false; // the scene's end let the held fish go
    struct WaitingFish
    {
        lumar::Weak<CFish> fish;
        lumar::Weak<lumar::Transform> parent; // where it was when it arrived
    };
    std::deque<WaitingFish> waiting_;
};

} // namespace ExpansionMap
