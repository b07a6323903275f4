/*
 * Switches between state components registered by key. Registering a state turns it off and stores
 * it; change_state later swaps the current one, and messages go to that one alone. A replaceable
 * strategy decides where a new state lives and how it is turned on or off, so initialize belongs
 * before the first add.
 */
#include "game/frame/CStateManager.h"

#include "engine/core/Log.h"

#include "engine/core/Transform.h"

namespace ExpansionMap
{
namespace
{

lumar::Component& AsComponent(IState& state)
{
    // add(key, state) accepts any IState, so the component side is checked here at run time.
    auto* component = dynamic_cast<lumar::Component*>(&state);
    if (component == nullptr)
    {
        throw std::logic_error("a state must be a component");
    }
    return *component;
}

} // namespace

lumar::GameObject& CStateSingleObject::make_state_host(lumar::GameObject& parent, const StateKey&)
{
    return parent;
}

void CStateSingleObject::set_active(IState& state, bool flag)
{
    lumar::Component& component = AsComponent(state);
    // Routines are stopped before the switch, so those the component starts while being enabled
    // are kept.
    component.StopAllCoroutines();
    component.SetEnabled(flag);
}

lumar::GameObject& CStateCreateNewObject::make_state_host(lumar::GameObject& parent, const StateKey& key)
{
    return *lumar::GameObject::Create(key.name(), &parent.transform());
}

void CStateCreateNewObject::set_active(IState& state, bool flag)
{
    AsComponent(state).gameObject().SetActive(flag);
}

void CStateManager::initialize(STATE_OBJECT_TYPE object_type)
{
    switch (object_type)
    {
    case STATE_OBJECT_TYPE::CREATE_NEW_OBJECT:
        generation_type = std::make_unique<CStateCreateNewObject>();
        break;
    case STATE_OBJECT_TYPE::ATTACH_TO_SINGLE_OBJECT:
        generation_type = std::make_unique<CStateSingleObject>();
        break;
    }
}

IStateObjectGenerationType& CStateManager::generation()
{
    if (!generation_type)
    {
        lumar::Log::Warning("state manager on {}: used before initialize, states attach to its own object",
                            name());
        // The fallback is stored, so the warning is not repeated; a later initialize still
        // replaces it.
        generation_type = std::make_unique<CStateSingleObject>();
    }
    return *generation_type;
}

void CStateManager::add(const StateKey& key, IState& state)
{
    // Runs before the map is written, so a state that is no component throws without being
    // registered.
    generation().set_active(state, false);
    states[key] = &state;
}

void CStateManager::change_state(const StateKey& next_state)
{
    const auto next = states.find(next_state);
    if (next == states.end())
    {
        lumar::Log::Error("state manager on {}: no state {} was added, change ignored", name(),
                          next_state.name());
        return;
    }
    IState* entering = next->second;
    if (current_state != nullptr)
    {
        current_state->on_exit();
        generation().set_active(*current_state, false);
    }
    // Keys and pointer move between on_exit and on_enter: going from A to B, B enters with itself
    // as current and A as previous. Changing to the state already current runs its exit and entry
    // again.
    prev_state_type = current_state_type;
    current_state_type = next_state;
    current_state = entering;
    generation().set_active(*current_state, true);
    current_state->on_enter();
}

void CStateManager::send_state_message(const StateKey& message, const GameMessageArgs& args)
{
    if (current_state == nullptr)
    {
        lumar::Log::Warning("state manager on {}: message {} before the first state, dropped", name(),
                            message.name());
        return;
    }
    current_state->on_message(message, args);
}

} // namespace ExpansionMap
