#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/devtools/scenes/DevGuiPanel.h"

namespace ExpansionMap
{

// A whale's breach on demand: the leap plays from where the whale started, with the splash effect on
// the water under it; after the leap the whale takes the place its body bone reached, swims on, and
// goes back to the start.
class TestAnimationPosition : public lumar::Component
{
public:
    static constexpr float kLeapSeconds = 4.6f;
    static constexpr float kSwimSeconds = 3.0f;

    lumar::Weak<lumar::GameObject> effect;
    // The descendant whose displacement the leap carries over.
    std::string bodyName = "body";
    lumar::Weak<lumar::Transform> offsetObject;
    glm::vec3 initialPosition{0.0f};
    glm::vec3 startPosition{0.0f};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { gui.Hide(); }
    // Stops a breach under way and starts another.
    void Breaching();

private:
    lumar::Routine Breach();

    DevGuiPanel gui;
};

} // namespace ExpansionMap
