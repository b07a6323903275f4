#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/frame/IState.h"
#include "game/frame/StateKey.h"

namespace ExpansionMap
{

enum class STATE_OBJECT_TYPE : int
{
    ATTACH_TO_SINGLE_OBJECT = 0,
    CREATE_NEW_OBJECT = 1,
};

// How state components are placed and switched.
class IStateObjectGenerationType
{
public:
    virtual ~IStateObjectGenerationType() = default;
    // The object a new state component of `key` goes on, given the state manager's own object.
    virtual lumar::GameObject& make_state_host(lumar::GameObject& parent, const StateKey& key) = 0;
    virtual void set_active(IState& state, bool flag) = 0;
};

// All states are components of the state manager's own object; switching enables or disables the
// component and stops its routines.
class CStateSingleObject final : public IStateObjectGenerationType
{
public:
    lumar::GameObject& make_state_host(lumar::GameObject& parent, const StateKey& key) override;
    void set_active(IState& state, bool flag) override;
};

// Each state lives on a child object named after its key's member; switching (de)activates it.
class CStateCreateNewObject final : public IStateObjectGenerationType
{
public:
    lumar::GameObject& make_state_host(lumar::GameObject& parent, const StateKey& key) override;
    void set_active(IState& state, bool flag) override;
};

// A state machine over state components keyed by enumeration values.
class CStateManager : public lumar::Component
{
public:
    // Chooses how state objects are made; any other value leaves the choice unchanged.
    void initialize(STATE_OBJECT_TYPE object_type);

    // Makes a state component of type T (its creation code runs now) and registers it under key.
    template <class T> T& add(const StateKey& key)
    {
        static_assert(std::is_base_of_v<lumar::Component, T> && std::is_base_of_v<IState, T>,
                      "a state is a component implementing IState");
        lumar::GameObject& host = generation().make_state_host(gameObject(), key);
        T& state = host.AddComponent<T>();
        add(key, state);
        return state;
    }

    // Registers a state (it starts inactive); a key registered already gets the new state.
    void add(const StateKey& key, IState& state);

    // Leaves the current state (on_exit, deactivate) and enters the one of next_state (activate,
    // on_enter). A key that was never added is logged and changes nothing.
    void change_state(const StateKey& next_state);

    // Passes the message to the current state; logged and dropped before the first change.
    void send_state_message(const StateKey& message, const GameMessageArgs& args);

    bool is_current_state(const StateKey& state) const { return current_state_type == state; }

    const StateKey& get_current_state_type() const { return current_state_type; }
    void set_current_state_type(const StateKey& key) { current_state_type = key; }
    const StateKey& get_prev_state_type() const { return prev_state_type; }
    void set_prev_state_type(const StateKey& key) { prev_state_type = key; }
    IState* get_current_state() const { return current_state; }

private:
    IStateObjectGenerationType& generation();

    StateKey current_state_type;
    StateKey prev_state_type;
    IState* current_state = nullptr;
    std::unordered_map<StateKey, IState*, StateKey::Hash> states;
    std::unique_ptr<IStateObjectGenerationType> generation_type;
};

} // namespace ExpansionMap
