#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/nav/NavTypes.h"
#include "game/devtools/scenes/DevGuiPanel.h"

namespace lumar::nav
{
class NavMeshAgent;
}

namespace ExpansionMap
{

// A navigation path on demand: from startpos to endpos over every area, from the agent to endpos,
// or the agent's own path; the path is drawn over the scene from startpos through its corners.
class navmeshPathTest : public lumar::Component
{
public:
    lumar::Weak<lumar::Transform> startpos;
    lumar::Weak<lumar::Transform> endpos;
    bool calcPath = false;
    bool calcPathUseAgent = false; // computes every frame while set
    bool getPathAgent = false;
    lumar::Weak<lumar::nav::NavMeshAgent> agent;
    std::optional<lumar::nav::NavMeshPath> pathinfo;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override { gui.Hide(); }

private:
    void Draw();

    DevGuiPanel gui;
};

} // namespace ExpansionMap
