#pragma once

#include "game/tutorial/ITutorialHost.h"

namespace ExpansionMap
{

// The tutorial's needs of the floors above it: attribution events and the fish menu's hidden cell.
class TutorialHostService final : public ITutorialHost
{
public:
    void ReportTutorialStart() override;
    void ReportTutorialCompleted() override;
    void ReportTutorialSkip() override;
    void MoveToHiddenCell() override;
};

// Installs ITutorialHost.
void InstallTutorialServices();

} // namespace ExpansionMap
