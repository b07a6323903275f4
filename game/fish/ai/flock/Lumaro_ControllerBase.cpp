/*
 * Keeps the children of a flock in two views, the flat list _roamers and the lists per fish row in
 * roamersByIdx, along with one behaviour blackboard per row. AddChild and Erase change both views
 * together, and other code here relies on them agreeing. UpdateAIBehaviour renews the blackboards
 * on a tick, and GetCurrentAIBehaviour hands them out. Several virtual methods return refusing or
 * empty defaults, so a derived controller has to override them to take part in handovers.
 */
#include "game/fish/ai/flock/Lumaro_ControllerBase.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/base/EnumNames.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/flock/IChild.h"
#include "game/frame/GameMessageArgs.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAIProperty.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{

// Only settings and area data are copied. The child lists and blackboards are left out, so a copy
// starts with no children and does not share any with the source.
Lumaro_ControllerBase::Lumaro_ControllerBase(const Lumaro_ControllerBase& other)
    : lumar::Component(other), IController(other), moveArea(other.moveArea),
      currentMoveAreaPosition(other.currentMoveAreaPosition), waypointArea(other.waypointArea),
      currentWaypointPosition(other.currentWaypointPosition),
      randomWaypointIntervalMin(other.randomWaypointIntervalMin),
      randomWaypointIntervalMax(other.randomWaypointIntervalMax),
      isChangeRandomWaypoint(other.isChangeRandomWaypoint), _forceChildWaypoints(other._forceChildWaypoints)
{
}

void Lumaro_ControllerBase::Initialize()
{
    _roamers.clear();
    roamersByIdx.clear();
    blackboardByFishIdx.clear();
}

// The result points into roamersByIdx, so use it before another entry is added there, which may
// move the existing ones.
std::vector<IChild*>* Lumaro_ControllerBase::SpeciesChildren(int refFishIdx)
{
    for (SpeciesList& entry : roamersByIdx)
        if (entry.first == refFishIdx)
            return &entry.second;
    return nullptr;
}

const std::vector<IChild*>* Lumaro_ControllerBase::SpeciesChildren(int refFishIdx) const
{
    for (const SpeciesList& entry : roamersByIdx)
        if (entry.first == refFishIdx)
            return &entry.second;
    return nullptr;
}

void Lumaro_ControllerBase::AddChild(IChild* child)
{
    if (child == nullptr)
        return;
    // Checked before SetSpawner, so a child that is turned away keeps its present controller.
    const RefFish* refFish = child->GetRefFish();
    if (refFish == nullptr)
    {
        lumar::Log::Error("controller {}: {} has no fish row and cannot join", name(),
                          child->GetGameObject().name());
        return;
    }
    // Takes the child out of its previous controller (this one too) and starts its wandering.
    child->SetSpawner(this);
    // Has to come after SetSpawner, which removes the child from these lists if it was here
    // already; this way adding a child twice leaves one entry.
    _roamers.push_back(child);
    std::vector<IChild*>* species = SpeciesChildren(refFish->idx);
    if (species == nullptr)
    {
        roamersByIdx.emplace_back(refFish->idx, std::vector<IChild*>{});
        // Fetched after the insertion, since the earlier lookup found nothing.
        species = &roamersByIdx.back().second;
    }
    species->push_back(child);
}

bool Lumaro_ControllerBase::Erase(IChild* child)
{
    const auto it = std::find(_roamers.begin(), _roamers.end(), child);
    if (it == _roamers.end())
        return false;
    _roamers.erase(it);
    // Goes through all the rows and compares pointers only, so removal never calls into the child.
    // A row's entry stays even when its list becomes empty, and UpdateAIBehaviour keeps serving
    // it.
    for (SpeciesList& entry : roamersByIdx)
        std::erase(entry.second, child);
    return true;
}

// Stops the child only if it was really listed here; ForgetChild does the same removal without
// touching the child.
void Lumaro_ControllerBase::RemoveChild(IChild* child)
{
    if (child == nullptr || !Erase(child))
        return;
    child->Stop();
}

void Lumaro_ControllerBase::ForgetChild(IChild* child)
{
    Erase(child);
}

// Together with the default ValidController this refuses every child that Lumaro_ChangeController
// offers; a derived class must override both to receive any.
bool Lumaro_ControllerBase::IsAddChild(lumar::GameObject& /*obj*/)
{
    return false;
}

bool Lumaro_ControllerBase::Exists(int refFishIdx) const
{
    return GetChildCount(refFishIdx) > 0;
}

int Lumaro_ControllerBase::GetChildCount(int refFishIdx) const
{
    int count = 0;
    // Counts by the row each child reports now, whereas roamersByIdx files it under the row it had
    // on joining.
    for (const IChild* child : _roamers)
    {
        const RefFish* refFish = child->GetRefFish();
        if (refFish != nullptr && refFish->idx == refFishIdx)
            ++count;
    }
    return count;
}

std::vector<int> Lumaro_ControllerBase::GetOverflowFishes() const
{
    std::vector<int> overflow;
    for (const SpeciesList& entry : roamersByIdx)
    {
        const RefFishAIProperty* property = RefFishAIProperty::Find(entry.first);
        // Reaching the threshold is enough: with a threshold of 5, the fifth child already puts
        // the row on the list.
        if (property != nullptr && static_cast<int>(entry.second.size()) >= property->deployment_threshold)
            overflow.push_back(entry.first);
    }
    return overflow;
}

void Lumaro_ControllerBase::MoveChildrenTo(IController* targetController, int refFishIdx, int quantity)
{
    const std::vector<IChild*>* species = SpeciesChildren(refFishIdx);
    if (species == nullptr || quantity <= 0 || targetController == nullptr)
        return;
    // Each message changes this controller's lists: send to a copy.
    const std::size_t count = std::min(species->size(), static_cast<std::size_t>(quantity));
    // Children listed first go first; a quantity of 10 with 3 listed moves 3.
    const std::vector<IChild*> moving(species->begin(),
                                      species->begin() + static_cast<std::ptrdiff_t>(count));
    for (IChild* child : moving)
    {
        CFishAIStateManager* manager = child->GetGameObject().GetComponent<CFishAIStateManager>();
        // A child passed over here still uses up its place in the quantity; no other child is
        // picked instead.
        if (manager == nullptr)
        {
            lumar::Log::Warning("controller {}: {} has no behaviour machine to move", name(),
                                child->GetGameObject().name());
            continue;
        }
        manager->SendStateMessage(AIStateMessage::MOVE_TO_OTHER_CONTROLLER,
                                  MakeGameMessageArgs(targetController, AI_MODE::GROUP));
    }
}

const std::vector<IChild*>& Lumaro_ControllerBase::GetRoamerList() const
{
    return _roamers;
}

lumar::GameObject* Lumaro_ControllerBase::GetGameObject()
{
    return &gameObject();
}

// Each row works on its own period: on ticks divisible by its frequency it draws a new state and
// diving point, and on the others the blackboard is kept.
void Lumaro_ControllerBase::UpdateAIBehaviour(int currentTickSec)
{
    for (const SpeciesList& entry : roamersByIdx)
    {
        const int idx = entry.first;
        const RefFishAIProperty* property = RefFishAIProperty::Find(idx);
        const RefFish* refFish = RefFish::Find(idx);
        if (property == nullptr || refFish == nullptr)
            continue;
        const int frequency = property->frequency_state_change;
        // With a frequency of 30, tick 95 gives rest 5 and 25 s remaining, and tick 120 gives 0
        // and a new state. A frequency of 0 would divide by zero, so the tick itself is used and
        // only tick 0 draws a state.
        const int rest = frequency == 0 ? currentTickSec : currentTickSec % frequency;

        auto board = std::find_if(blackboardByFishIdx.begin(), blackboardByFishIdx.end(),
                                  [idx](const auto& b) { return b.first == idx; });
        bool added = false;
        if (rest == 0)
        {
            // A new object replaces the old one instead of overwriting it, so a holder of an
            // earlier result of GetCurrentAIBehaviour keeps seeing unchanged values.
            auto next = std::make_shared<CFishAIBlackboard>();
            next->currentAIState = property->GetRandomState();
            next->divingPoint = CFishAIStateManager::GetDivingPoint(
                refFish->divingpoint_name, refFish->family_type, transform().position());
            if (board == blackboardByFishIdx.end())
            {
                blackboardByFishIdx.emplace_back(idx, std::move(next));
                // The insertion may invalidate iterators, so board is set again to the new last
                // entry.
                board = std::prev(blackboardByFishIdx.end());
                added = true;
            }
            else
            {
                board->second = std::move(next);
            }
        }
        // A row whose first blackboard was made on this tick gets no debug line until the next
        // call.
        if (!added)
        {
            // A row that has not met a tick divisible by its frequency since it was added has no
            // blackboard yet and shows as NONE.
            const std::string_view state = board != blackboardByFishIdx.end() && board->second != nullptr
                                               ? EnumName(board->second->currentAIState)
                                               : std::string_view("NONE");
            aiDebugMsg += fmt::format("[AI-Controller] - [{0} ({1})], state {2}, Remain time : {3} sec\n",
                                      name(), idx, state, frequency - rest);
        }
    }
    if (!aiDebugMsg.empty() && onDebugMessageChanged)
        onDebugMessageChanged(aiDebugMsg);
}

// Gives nullptr until the row's first state has been drawn, so callers must check the result.
std::shared_ptr<const CFishAIBlackboard> Lumaro_ControllerBase::GetCurrentAIBehaviour(int refFishIdx) const
{
    for (const auto& [idx, board] : blackboardByFishIdx)
        if (idx == refFishIdx)
            return board;
    return nullptr;
}

FISH_FAMILY_TYPE Lumaro_ControllerBase::GetFamilyType() const
{
    return FISH_FAMILY_TYPE::None;
}

const std::vector<FISH_FAMILY_TYPE>* Lumaro_ControllerBase::GetExcludeFamilyTypes() const
{
    return nullptr;
}

bool Lumaro_ControllerBase::IsFixedController() const
{
    return false;
}

bool Lumaro_ControllerBase::ValidController(const glm::vec3& /*startpos*/)
{
    return false;
}

glm::vec3 Lumaro_ControllerBase::GetRandomPosition(const glm::vec3& center, const glm::vec3& size)
{
    // size holds half extents: a size.x of 2 gives offsets from -2 to 2. Separate statements fix
    // the order of the draws, which C++ leaves open for function arguments.
    const float x = TableRandom::RangeFloat(-size.x, size.x);
    const float y = TableRandom::RangeFloat(-size.y, size.y);
    const float z = TableRandom::RangeFloat(-size.z, size.z);
    return center + glm::vec3(x, y, z);
}

float Lumaro_ControllerBase::DrawWaypointInterval() const
{
    // The interval never drops below one second: limits of 0.2 and 0.5 always give 1.
    return std::max(1.0f, TableRandom::RangeFloat(randomWaypointIntervalMin, randomWaypointIntervalMax));
}

void Lumaro_ControllerBase::ForceChildWaypoints()
{
    // Works on a copy, since a child's ChangeWayPoint could alter _roamers during the loop.
    const std::vector<IChild*> children = _roamers;
    for (IChild* child : children)
        child->ChangeWayPoint();
}

} // namespace ExpansionMap
