/*
 * Feeds the vitality amount to the achievements by sending a message through CUser. Update does
 * nothing until OnPostCreateuser has run; from then on it adds up frame time and calls
 * CheckVitalityAmount, which sets the timer back to 0.
 */
#include "game/userdata/CVitalityManager.h"

#include "engine/core/Time.h"
#include "game/tables/SharedEnums.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

void CVitalityManager::Initialize(CUser& owner)
{
    user = &owner;
    timer = 0.0f;
    owner.RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                 [this](const GameMessageArgs&) { OnPostCreateuser(); });
    owner.RegisterMessageHandler(GAME_MESSAGE::CHECK_VITALITY_AMOUNT,
                                 [this](const GameMessageArgs&) { CheckVitalityAmount(); });
}

void CVitalityManager::OnPostCreateuser()
{
    enableActive = true;
    CheckVitalityAmount();
}

void CVitalityManager::CheckVitalityAmount()
{
    timer = 0.0f;
    if (user == nullptr)
        return;
    user->HandleMessage(
        GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION,
        MakeGameMessageArgs(MISSION_TYPE::OWN_VITALITY, user->userData().vitality.GetCurrentVitality()));
}

void CVitalityManager::TestTakeInfiniteVitality()
{
    if (user != nullptr)
        user->userData().vitality.UpdateVitality(BigInteger(1'000'000'000.0, 10'000));
}

void CVitalityManager::Update()
{
    if (!enableActive)
        return;
    timer += lumar::Time::deltaTime();
    // Time past the interval is not carried over: a frame that takes the timer from 59.9 to 60.4
    // reports and starts again at 0.
    if (timer > INTERVAL)
        CheckVitalityAmount();
}

} // namespace ExpansionMap
