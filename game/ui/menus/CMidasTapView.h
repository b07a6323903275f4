#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace ExpansionMap
{

// The Midas tap's tap effect on the player object: one instance of kEffect under "swipetap_effect" of
// the map root, shown under the held finger and shrunk away when the hold stops.
class CMidasTapView : public lumar::Component
{
public:
    static constexpr const char* kEffect = "Prefabs/effect/ef_tap";
    static constexpr const char* kRootName = "swipetap_effect";
    static constexpr float WAIT_HIDE_TIME = 0.1f; // seconds of game time

    // Once per view; without a map root or the resource there is no effect.
    void CreateEffect(lumar::Transform* mapRoot);
    // At the world position, at scale one, shown.
    void ShowEffect(const glm::vec3& position);
    // Shrinks the effect to zero over WAIT_HIDE_TIME, then hides it.
    void HideEffect();

    lumar::GameObject* effect() const { return effect_.get(); }

private:
    lumar::Routine HideRoutine();

    bool created_ = false;
    lumar::Weak<lumar::GameObject> effect_;
};

} // namespace ExpansionMap
