/*
 * Computes a navigation path in Update and shows it in Draw, with pathinfo as the state between
 * them. The panel's checkboxes write straight into the three flags, which Update tests in a fixed
 * order, so one update serves at most one request: calcPath first, then calcPathUseAgent, then
 * getPathAgent.
 */
#include "game/devtools/scenes/navmeshPathTest.h"

#include <imgui.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/render/Camera.h"

namespace ExpansionMap
{
namespace
{
const char* StatusName(lumar::nav::NavMeshPathStatus status)
{
    switch (status)
    {
    case lumar::nav::NavMeshPathStatus::PathComplete:
        return "PathComplete";
    case lumar::nav::NavMeshPathStatus::PathPartial:
        return "PathPartial";
    case lumar::nav::NavMeshPathStatus::PathInvalid:
        return "PathInvalid";
    }
    return "?";
}
} // namespace

void navmeshPathTest::Update()
{
    lumar::nav::NavMeshAgent* walker = agent.get();
    if (calcPath)
    {
        // Cleared before the work, so one tick of the checkbox computes one path and the next
        // update can reach the other two flags.
        calcPath = false;
        if (!pathinfo)
            pathinfo.emplace();
        // With either end missing, the previous path is cleared instead of being kept as if it
        // were the answer.
        if (startpos && endpos)
            *pathinfo = lumar::nav::Navigation::CalculatePath(startpos->position(), endpos->position(),
                                                              lumar::nav::kAllAreas);
        else
            pathinfo->Clear();
        lumar::Log::Info("navmesh path test: {}", StatusName(pathinfo->status));
    }
    else if (calcPathUseAgent)
    {
        // Returning here keeps the last pathinfo; getPathAgent is not considered while this flag
        // is set.
        if (walker == nullptr || !endpos)
            return;
        if (!pathinfo)
            pathinfo.emplace();
        walker->CalculatePath(endpos->position(), *pathinfo);
        lumar::Log::Info("navmesh path test, agent: {}", StatusName(pathinfo->status));
    }
    else if (getPathAgent && walker != nullptr && walker->hasPath())
    {
        // The agent's way from where it stands to its destination.
        if (!pathinfo)
            pathinfo.emplace();
        walker->CalculatePath(walker->destination(), *pathinfo);
    }
}

void navmeshPathTest::OnEnable()
{
    gui.Show("Path", [this] { Draw(); });
}

void navmeshPathTest::Draw()
{
    ImGui::Checkbox("calcPath", &calcPath);
    ImGui::Checkbox("calcPathUseAgent", &calcPathUseAgent);
    ImGui::Checkbox("getPathAgent", &getPathAgent);
    if (!pathinfo)
    {
        ImGui::TextUnformatted("no path yet");
        return;
    }
    ImGui::Text("%s, %d corners, %.2f long", StatusName(pathinfo->status),
                static_cast<int>(pathinfo->corners.size()), pathinfo->Length());
    const lumar::render::Camera* camera = lumar::render::Camera::main();
    if (camera == nullptr || !startpos)
        return;
    // Screen points have y up; ImGui's y goes down.
    const float height = ImGui::GetIO().DisplaySize.y;
    // On a display 1080 high, a point 200 above the bottom edge comes out as y = 880.
    const auto screen = [&](const glm::vec3& world)
    {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return ImVec2(p.x, height - p.y);
    };
    ImDrawList* lines = ImGui::GetBackgroundDrawList();
    ImVec2 from = screen(startpos->position());
    for (const glm::vec3& corner : pathinfo->corners)
    {
        // Each segment starts where the last one ended, so n corners give n segments, the first
        // leading from startpos.
        const ImVec2 to = screen(corner);
        lines->AddLine(from, to, IM_COL32(255, 230, 0, 255), 3.0f);
        from = to;
    }
}

} // namespace ExpansionMap
