#pragma once

#include <functional>
#include <map>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"

namespace ExpansionMap
{

class CCoralDye;
class CCoralGroup;
class CUser;
class CoralDyeInventory;
class RefCoral;
class RefCoralDye;

// The camera focus of a flight to a coral piece (the camera manager's focus settings).
struct CoralCameraFocus
{
    float targetDistance = 20.0f;
    float nearClipPlane = 2.0f;
    float zoomSpeed = 8.0f;
    float zoomFactor = -6.0f;
    glm::vec3 targetOffset{0.0f};
    float maxDistance = 50.0f;
    float farClipPlane = 320.0f;
    glm::vec3 rotation{16.0f, 0.0f, 0.0f};
    float fieldOfView = 50.0f;
    float angle = 0.0f;
};

// What the coral sets set off on the floors above (the coral view, the camera, audio); the game root
// fills them as those features exist, an empty one does nothing (an empty query answers as noted).
struct CCoralDyeManagerHooks
{
    // The coral view finds the coral root "coral_main" under the map root. Empty or null: no set.
    std::function<lumar::Transform*()> findCoralRoot;
    // Coral tab, HUD income and fish count after a purchase.
    std::function<void()> onCoralCreateResult;
    std::function<void(std::string_view sound)> playEffectSound; // "bonusup"
    // The camera flight: touch remembered, the focus on a piece (touch off, ORBIT_ANIMATION, always),
    // then the stone view (preset STONE in ORBIT_CUSTOM) and the remembered touch setting.
    std::function<void()> saveTouchEnable;
    std::function<void(lumar::Transform& target, const CoralCameraFocus& focus)> setCameraFocus;
    std::function<void()> focusStoneView;
    std::function<void()> loadTouchEnable;
};

// The coral sets of the player: builds the set of the saved current dye on the coral root, shows
// exactly the owned corals with as many pieces as their bonus count says, and turns the coral
// manager's messages into effects at the pieces.
class CCoralDyeManager : public lumar::Component
{
public:
    // Seconds of game time the camera stays on a piece before it flies back to the stone.
    static constexpr float kCameraFocusSeconds = 3.0f;

    static CCoralDyeManagerHooks& Hooks();

    // Keeps the user, starts with no sets and registers the handlers.
    void Initialize(CUser& owner);
    // The composition root calls it after the corals were created: builds the current dye's set and
    // shows the owned corals.
    void CreateUserCoralDyes(CoralDyeInventory& inventory);
    // A new set on the coral root; nullptr (logged) when the coral root cannot be found.
    CCoralDye* CreateCoralSet(const RefCoralDye& refCoralDye);
    // The set built for the inventory's current dye; nullptr when none.
    CCoralDye* GetCurrentCoralDye() const;
    void HideAllCorals();
    // Activates the set's object and shows every saved coral with its pieces.
    void ShowCorals(CCoralDye* set);
    void ChangeCoralSet(const RefCoralDye& refCoralDye);

    void OnBuyAfterCoral(int coralIdx);
    void OnLevelUpEffect(const RefCoral* refCoral);
    void OnBonusUpEffect(const RefCoral* refCoral);
    void OnBuyCoralSet(int refCoralDyeIdx);
    void OnChangeCoralSet();

    // After kCameraFocusSeconds: the stone view and the remembered touch setting.
    static lumar::Routine CameraReturn();
    // A flight to a piece: the touch setting is remembered by the first flight only, and the return
    // waits for the last flight (one return at a time, restarted by each new flight).
    void FlyTo(lumar::Transform& target, const CoralCameraFocus& focus);
    bool flightPending() const { return flightPending_; }

    CUser* user = nullptr;
    CoralDyeInventory* coralDyeInventory = nullptr;
    std::map<int, CCoralDye*> collectedCoralDyes; // by RefCoralDye idx

private:
    CCoralGroup* CurrentGroup(const RefCoral* refCoral) const;
    lumar::Routine ReturnAfterFlight();

    lumar::RoutineHandle cameraReturn_;
    bool flightPending_ = false;
};

} // namespace ExpansionMap
