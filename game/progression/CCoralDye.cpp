/*
 * Switches the coral objects under this transform by table row and gives an object without a
 * CCoralGroup one on first touch, even when hiding it.
 */
#include "game/progression/CCoralDye.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/progression/CCoralGroup.h"
#include "game/tables/RefCoral.h"

namespace ExpansionMap
{

void CCoralDye::SetVisible(const RefCoral& refCoral, bool flag)
{
    lumar::Transform* found = transform().Find(refCoral.resource);
    if (found == nullptr)
    {
        lumar::Log::Error("Cannot find coral. name : {}", refCoral.resource);
        return;
    }
    lumar::GameObject& coral = found->gameObject();
    // The active state is set before the group is added: on a hidden object the group collects its
    // pieces only once the coral is shown.
    coral.SetActive(flag);
    if (coral.GetComponent<CCoralGroup>() == nullptr)
    {
        CCoralGroup& group = coral.AddComponent<CCoralGroup>();
        group.Initialize(refCoral);
        corals.push_back(&group);
    }
}

void CCoralDye::HideAll()
{
    for (const RefCoral& row : RefCoral::FindAll())
        SetVisible(row, false);
}

CCoralGroup* CCoralDye::GetGroup(int coralIdx) const
{
    for (CCoralGroup* group : corals)
        if (group->refCoral != nullptr && group->refCoral->idx == coralIdx)
            return group;
    return nullptr;
}

} // namespace ExpansionMap
