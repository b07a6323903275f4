#include "game/frame/standin/PlayerObject.h"

#include "engine/core/Log.h"

namespace ExpansionMap::standin
{

UserContainer& UserContainer::Instance()
{
    static UserContainer container;
    return container;
}

void CUser::Initialize(const Account& account_)
{
    account = account_;
    handlers.Clear();
}

void CUser::Save(bool immediately)
{
    if (immediately)
    {
        ++immediateSaves;
        lumar::Log::Debug("player object stand-in: immediate save requested (no records yet)");
    }
    else
    {
        ++saveRequests;
    }
}

} // namespace ExpansionMap::standin
