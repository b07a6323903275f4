/*
 * Ties one overlay window to an id, where 0 means no window, and sizes buttons as a share of the
 * display.
 */
#include "game/devtools/scenes/DevGuiPanel.h"

#include <algorithm>

#include <imgui.h>

#include "engine/ui/DebugGui.h"

namespace ExpansionMap
{

void DevGuiPanel::Show(std::string title, std::function<void()> draw)
{
    // Drops the earlier window first; otherwise a second Show would overwrite its id and nothing
    // could remove it.
    Hide();
    if (!lumar::ui::DebugGui::installed())
        return;
    id = lumar::ui::DebugGui::AddPanel(std::move(title), std::move(draw), {},
                                       ImGuiWindowFlags_AlwaysAutoResize);
    lumar::ui::DebugGui::SetVisible(true);
}

void DevGuiPanel::Hide()
{
    if (id != 0)
        lumar::ui::DebugGui::RemovePanel(id);
    id = 0;
}

bool DevGuiButton(const std::string& label, float widthShare, float heightShare)
{
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // Never narrower than its label on a narrow window.
    const float fit = ImGui::CalcTextSize(label.c_str()).x + 2.0f * ImGui::GetStyle().FramePadding.x;
    // On a 1920 by 1080 display the default shares give 192 by 108 pixels.
    return ImGui::Button(label.c_str(), ImVec2(std::max(screen.x * widthShare, fit), screen.y * heightShare));
}

} // namespace ExpansionMap
