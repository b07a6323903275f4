#include "game/screens/fish/CFishManagementTapListView.h"

#include "engine/core/Log.h"

namespace ExpansionMap
{

void CFishManagementTapListView::Refresh(int)
{
    lumar::Log::Info("CFishManagementTapListView::Refresh: not built yet");
}

} // namespace ExpansionMap
