/*
 * Keeps the school controllers found below the component's object and hands one out at random;
 * Initialize has to run first to fill the list.
 */
#include "game/fish/ai/CBreachingControllerContainer.h"

#include "game/fish/ai/ControllerSearch.h"
#include "game/fish/ai/flock/SchoolController.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{

void CBreachingControllerContainer::Initialize()
{
    schoolControllers = ControllerSearch::Below<SchoolController>(gameObject());
}

SchoolController* CBreachingControllerContainer::GetRandomController() const
{
    return TableRandom::Pick(schoolControllers);
}

} // namespace ExpansionMap
