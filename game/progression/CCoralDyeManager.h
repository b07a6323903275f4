#pragma once

#include <functional>
#include <map>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "game/progression/ICoralCameraFlight.h"

namespace ExpansionMap
{

class CCoralDye;
class CCoralGroup;
class CUser;
class CoralDyeInventory;
class RefCoral;
class RefCoralDye;

// The coral sets of the player: builds the set of the saved current dye on the coral root, shows
// exactly the owned corals with as many pieces as their bonus count says, and turns the coral
// manager's messages into effects at the pieces.
class CCoralDyeManager : public lumar::Component
{
public:
    // Seconds of game time the camera stays on a piece before it flies back to the stone.
    static constexpr float kCameraFocusSeconds = 3.0f;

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
