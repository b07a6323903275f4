/*
 * Awake finds the manager above the state and keeps it; entry counts itself, then plays the
 * subclass's animation if there is one.
 */
#include "tests/game/fish/ai/RecordingStates.h"

#include "engine/core/GameObject.h"
#include "game/fish/ai/CFishAIStateManager.h"

namespace ExpansionMap::FishAITest
{

void RecordingState::Awake()
{
    manager_ = GetComponentInParent<CFishAIStateManager>(true);
}

void RecordingState::on_enter()
{
    ++enterCount_;
    if (manager_ != nullptr)
        manager_->PlayAnimation(EntryAnimation(), true, 0.5f);
}

} // namespace ExpansionMap::FishAITest
