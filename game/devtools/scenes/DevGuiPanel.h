#pragma once

#include <functional>
#include <string>

namespace ExpansionMap
{

// A test script's GUI pass: a window on the developer overlay, drawn every frame while the script is
// enabled (Show in OnEnable, Hide in OnDisable). Nothing is drawn where the overlay is not installed.
class DevGuiPanel
{
public:
    DevGuiPanel() = default;
    DevGuiPanel(const DevGuiPanel&) = delete;
    DevGuiPanel& operator=(const DevGuiPanel&) = delete;
    ~DevGuiPanel() { Hide(); }

    void Show(std::string title, std::function<void()> draw);
    void Hide();
    bool shown() const { return id != 0; }

private:
    int id = 0;
};

// A GUI button `widthShare` of the screen's width (at least its label's) and `heightShare` of its height.
bool DevGuiButton(const std::string& label, float widthShare = 0.1f, float heightShare = 0.1f);

} // namespace ExpansionMap
