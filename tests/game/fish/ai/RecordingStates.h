#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/fish/ai/FishAITypes.h"
#include "game/frame/IState.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{
class CFishAIStateManager;
}

namespace ExpansionMap::FishAITest
{

// A behaviour state for machine tests that need no map: it counts its entries and exits and plays its
// behaviour's animation on entry and keeps the messages it gets; it moves nothing.
class RecordingState : public lumar::Component, public IState
{
public:
    RecordingState() = default;
    RecordingState(const RecordingState&) = delete;

    void Awake() override;
    void on_enter() override;
    void on_exit() override { ++exitCount_; }
    void on_message(const StateKey& message, const GameMessageArgs& /*args*/) override
    {
        messages_.push_back(message);
    }

    CFishAIStateManager* manager() const { return manager_; }
    int enterCount() const { return enterCount_; }
    int exitCount() const { return exitCount_; }
    const std::vector<StateKey>& messages() const { return messages_; }

protected:
    virtual ANIMAL_AI_STATE EntryAnimation() const = 0;

private:
    CFishAIStateManager* manager_ = nullptr;
    int enterCount_ = 0;
    int exitCount_ = 0;
    std::vector<StateKey> messages_;
};

class RecordingSchooling final : public RecordingState
{
protected:
    ANIMAL_AI_STATE EntryAnimation() const override { return ANIMAL_AI_STATE::SWIM; }
};

class RecordingJumpOut final : public RecordingState
{
protected:
    ANIMAL_AI_STATE EntryAnimation() const override { return ANIMAL_AI_STATE::JUMPOUT; }
};

class RecordingFlying final : public RecordingState
{
protected:
    ANIMAL_AI_STATE EntryAnimation() const override { return ANIMAL_AI_STATE::MOVE; }
};

class RecordingBreaching final : public RecordingState
{
protected:
    ANIMAL_AI_STATE EntryAnimation() const override { return ANIMAL_AI_STATE::BREACHING; }
};

} // namespace ExpansionMap::FishAITest
