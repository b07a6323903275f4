// The duo-fish check after a photo.
#include "game/fish/CFishManager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/fish/CDuoFish.h"
#include "game/base/Service.h"
#include "game/fish/CFishView.h"
#include "game/fish/IFishVisibility.h"
#include "game/fish/ai/CFish.h"
#include "game/progression/UnlockActionSender.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/tables/RefFishUnlockConditionsByFishId.h"
#include "game/userdata/UnlockAction.h"

namespace ExpansionMap
{

// Unpacks the message by position: the photographed object at index 0, its fish row at index 1.
// Both must be present, because the overload below takes them as references.
void CFishManager::CheckDuoFish(const GameMessageArgs& args)
{
    const lumar::GameObject* focused = GetGameMessageArg<lumar::GameObject*>(args, 0);
    const RefFish* refFocused = GetGameMessageArg<const RefFish*>(args, 1);
    if (focused == nullptr || refFocused == nullptr)
    {
        lumar::Log::Error("[CFishManager] CHECK_DUO_FISH without the photographed fish");
        return;
    }
    CheckDuoFish(*focused, *refFocused);
}

void CFishManager::CheckDuoFish(const lumar::GameObject& focused, const RefFish& refFocused)
{
    lumar::Log::Debug("[DuoFish] check around {} ({})", refFocused.idx, focused.name());
    std::vector<CDuoFish> pairs;
    const glm::vec3 center = focused.transform().position();
    for (const CFish* fish : liveFishes)
    {
        const lumar::GameObject& object = fish->gameObject();
        // The photographed fish is itself in the live list; at distance 0 it would pass the range
        // test and win as nearest. A live fish without a row has nothing to pair with.
        if (&object == &focused || fish->refFish() == nullptr)
            continue;
        const bool rendered = Service<IFishVisibility>::Get().IsRendering(object);
        const float distance = glm::distance(center, object.transform().position());
        // The limit is inclusive: with kDuoFishDistance at 10, a rendered fish at exactly 10.0
        // pairs and one at 10.1 does not.
        if (distance > kDuoFishDistance || !rendered)
        {
            lumar::Log::Debug("[DuoFish] {} not paired: distance {}, rendered {}", fish->refFish()->idx,
                              distance, rendered);
            continue;
        }
        CDuoFish pair(&refFocused, fish->refFish(), distance);
        // Compares only with the pairs accepted so far in this check, so whichever fish comes
        // first in liveFishes keeps its entry.
        const bool known = std::any_of(pairs.begin(), pairs.end(),
                                       [&](const CDuoFish& p) { return p.IsAlreadyContains(pair); });
        if (known)
        {
            lumar::Log::Debug("[DuoFish] pair {} {} already found", refFocused.idx, fish->refFish()->idx);
            continue;
        }
        pairs.push_back(pair);
    }
    ProcessDuoFishList(pairs);
}

void CFishManager::ProcessDuoFishList(const std::vector<CDuoFish>& list)
{
    // Without this return an empty list would leave nearest null and the view callback below would
    // dereference it.
    if (list.empty())
        return;
    const CDuoFish* nearest = nullptr;
    for (const CDuoFish& pair : list)
    {
        UnlockAction action;
        action.SetTakeDuoFishPhoto(*pair.refFocusedFish, *pair.refNearFish);
        // The photo is reported only when at least one fish has an unlock condition matching this
        // action.
        if (!RefFishUnlockCondition::FindAllFishByUnlockAction(action).IsEmpty())
            UnlockActionSender::SendTakeDuoFishPhoto(*pair.refFocusedFish, *pair.refNearFish);
        // Strictly less, so a tie keeps the earlier pair: distances 6, 4, 4 select the second
        // entry.
        if (nearest == nullptr || pair.distance < nearest->distance)
            nearest = &pair;
    }
    if (fishView != nullptr)
        fishView->callbackDuoFish(*nearest->refNearFish);
}

} // namespace ExpansionMap
