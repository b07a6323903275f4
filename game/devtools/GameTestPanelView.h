#pragma once

namespace ExpansionMap::TestPanel
{

// Puts the tester panel on the developer overlay (and the X key on the frame) where the overlay is
// installed; once per process. Removes it again on TearDown.
void ShowGameTestPanelView();
void RemoveGameTestPanelView();

} // namespace ExpansionMap::TestPanel
