#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace ExpansionMap
{

// Throws its object forward and up under a pull that grows each frame, keeping the path it flew.
class FakeGravity : public lumar::Component
{
public:
    // Registers the component for prefabs under its class name with its fields.
    static void RegisterComponent();

    // The launch: the object's forward turned 45 degrees up about the world right axis, times speed.
    void Start() override;
    // Moves by velocity and gravity over the frame, grows the pull by the factor 1 + dt and records
    // the new position (the last kMaxTrail of them).
    void Update() override;

    static constexpr std::size_t kMaxTrail = 512;

    glm::vec3 gravity{0.0f, -4.0f, 0.0f}; // units per second
    float speed = 12.0f;                  // units per second
    glm::vec3 velocity{0.0f};
    std::vector<glm::vec3> trail;
};

} // namespace ExpansionMap
