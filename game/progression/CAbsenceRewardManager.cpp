/*
 * Writes one log line from each entry point and does nothing else: no user is kept, no message
 * handler is registered and no state changes.
 */
#include "game/progression/CAbsenceRewardManager.h"

#include "engine/core/Log.h"

namespace ExpansionMap
{

void CAbsenceRewardManager::Initialize(CUser& /*owner*/)
{
    lumar::Log::Info("CAbsenceRewardManager::Initialize: not built yet");
}

void CAbsenceRewardManager::OnCheck()
{
    lumar::Log::Info("CAbsenceRewardManager::OnCheck: not built yet");
}

void CAbsenceRewardManager::OnWithTutorial()
{
    lumar::Log::Info("CAbsenceRewardManager::OnWithTutorial: not built yet");
}

} // namespace ExpansionMap
