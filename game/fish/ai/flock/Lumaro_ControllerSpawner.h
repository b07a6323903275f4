#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace ExpansionMap
{

class Lumaro_ControllerBase;

// Fills a flock controller with copies of a template on request: when `spawn` is set, the next frame
// clears it and makes `amount` copies under the spawner's object, each joined to the controller.
class Lumaro_ControllerSpawner : public lumar::Component
{
public:
    Lumaro_ControllerSpawner() = default;
    // Copies the scene values only.
    Lumaro_ControllerSpawner(const Lumaro_ControllerSpawner& other);

    // Resolves the controller path.
    void Awake() override;
    void Update() override;

    // Scene data: child path from the root of the spawner's hierarchy to the controller.
    std::string targetControllerPath;
    lumar::Weak<Lumaro_ControllerBase> targetController;
    // The template: a prefab resource path.
    std::string targetPrefab;
    int amount = 10;
    bool spawn = false; // a one-shot request
};

} // namespace ExpansionMap
