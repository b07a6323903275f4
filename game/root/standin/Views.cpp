#include "game/root/standin/Views.h"

#include "engine/core/Log.h"
#include "game/frame/ClientVersion.h"

namespace ExpansionMap::standin
{

void CStoneView::OnStoneEvolutionResult(bool playAnimation)
{
    ++evolutionResultCount;
    lastPlayAnimation = playAnimation;
}

void CNotificationPool::Refresh_Update()
{
    if (!ClientVersion::HasNewUpdate() || updateNoticeShowing)
        return;
    updateNoticeShowing = true;
    ++updateNoticeCount;
    lumar::Log::Info("notification: a newer version is available");
}

} // namespace ExpansionMap::standin
