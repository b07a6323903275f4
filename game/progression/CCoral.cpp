/*
 * Creates the scene object of a coral and passes level increases on to its saved record, keeping
 * nothing but the idx between calls.
 */
#include "game/progression/CCoral.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/economy/Coral.h"
#include "game/progression/CCoralManager.h"

namespace ExpansionMap
{

CCoral* CCoral::Create(const Coral& coralData)
{
    lumar::GameObject* object = lumar::GameObject::Create("coral_" + std::to_string(coralData.idx));
    CCoral& coral = object->AddComponent<CCoral>();
    coral.Initialize(coralData);
    return &coral;
}

void CCoral::Initialize(const Coral& coralData)
{
    idx = coralData.idx;
}

Coral* CCoral::coralData() const
{
    return CCoralManager::Find(idx);
}

void CCoral::IncreaseLevel(int addLevel)
{
    // Without a saved record the call changes nothing and logs nothing.
    if (Coral* coral = coralData())
        coral->IncreaseLevel(addLevel);
}

} // namespace ExpansionMap
