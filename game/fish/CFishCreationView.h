#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/tables/FishEnums.h"

namespace lumar
{
class Transform;
namespace render
{
class Material;
class MeshRenderer;
} // namespace render
} // namespace lumar

namespace ExpansionMap
{

class CCreationArea;
class CFish;
class CFishCreateEffect;
class CUser;
class RefFish;

// The camera focus of the creation scene, handed to the camera manager's SetCameraFocus as it is.
struct CreationCameraFocus
{
    lumar::Transform* target = nullptr;
    bool touchEnable = false;
    float targetDistance = 0.0f;
    float nearClipPlane = 0.3f;
    int playMode = 0;   // ALWAYS
    int cameraMode = 1; // ORBIT_ANIMATION
    float zoomSpeed = 10.0f;
    float zoomFactor = 0.0f;
    float tmpPosX = 0.0f;
    float tmpPosY = 1.0f;
    float tmpPosZ = 0.0f;
    float maxDistance = 50.0f;
    float farClipPlane = 320.0f;
    float rotationX = 16.0f;
    float rotationY = 0.0f;
    float rotationZ = 0.0f;
    float fov = 50.0f;
    float angle = 0.0f;
};

// What the creation scene asks of the floors above; the game root fills them. Empty: skipped (a
// missing query answers "no": no popup open, no tutorial, no creation area; a missing view-init
// does not wait).
struct CFishCreationViewHooks
{
    // CMapManager::creationArea of the current map.
    std::function<CCreationArea*()> creationArea;
    // CFishUnlockManager::DisableFishPopup / EnableFishPopup.
    std::function<void()> disableFishPopup;
    std::function<void()> enableFishPopup;
    // CUIManager::ClearUIForActionScene / RestoreUI / IsPopup.
    std::function<void()> clearUIForActionScene;
    std::function<void()> restoreUI;
    std::function<bool()> isPopup;
    // CCameraManager::SaveTouchEnable / SetCameraFocus.
    std::function<void()> saveTouchEnable;
    std::function<void(const CreationCameraFocus&)> setCameraFocus;
    // The orbit camera's autoRotateOn, isRotateAuto, xVelocity (degrees per frame) and targetDistance.
    std::function<void(bool)> setAutoRotateOn;
    std::function<void(bool)> setRotateAuto;
    std::function<void(float)> setXVelocity;
    std::function<void(float)> setTargetDistance;
    // The orbit camera's view-init move over that many seconds, run inside the creation routine.
    std::function<lumar::Routine(float seconds)> viewInit;
    // The music: the creation clip, the fade back to the map's music; the fish-get and notification
    // sounds.
    std::function<void()> playCreationMusic;
    std::function<void()> fadeBackMusic;
    std::function<void()> playFishGetSound;
    std::function<void()> playNotificationSound;
    // CPopupFishGet::Show(fish, callback when it closes).
    std::function<void(const RefFish&, std::function<void(const RefFish&)>)> showFishGetPopup;
    // CTutorialManager::IsPlaying(FORCE).
    std::function<bool()> isForcedTutorialPlaying;
    // CNotificationPool::Refresh(icon, text, size).
    std::function<void(const std::string& icon, const std::string& text, float sizeX, float sizeY)> showNotification;
};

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

    static CFishCreationViewHooks& Hooks();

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
    bool playing_ = false; // this view's scene runs
    bool released_ = false; // the scene's end let the held fish go
    struct WaitingFish
    {
        lumar::Weak<CFish> fish;
        lumar::Weak<lumar::Transform> parent; // where it was when it arrived
    };
    std::deque<WaitingFish> waiting_;
};

} // namespace ExpansionMap
