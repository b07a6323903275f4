/*
 * Provides the one shared account container, created on the first Instance() call.
 */
#include "game/root/standin/UserContainer.h"

namespace ExpansionMap::standin
{

UserContainer& UserContainer::Instance()
{
    static UserContainer container;
    return container;
}

} // namespace ExpansionMap::standin
