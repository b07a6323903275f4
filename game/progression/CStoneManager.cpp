/*
 * Drives the player's stone from game messages: taps become vitality, and vitality buys levels. A
 * level-up first runs on a copy, then pays, commits and announces the new level to skills,
 * evolution, achievements and fish cells. Evolution comes back in through a message that the
 * level-up itself sends. Two timed loops run beside the messages, one watching whether the camera
 * sees the stone and one playing random faces. The stone in the user data is the shared state, so
 * the rebuild for a new balance version runs before the handlers are registered.
 */
#include "game/progression/CStoneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/base/Service.h"
#include "game/economy/CStoneBalanceManager.h"
#include "game/economy/GameFormula.h"
#include "game/economy/IncomeEffect.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/IAttributionMilestones.h"
#include "game/progression/IEffectSounds.h"
#include "game/progression/IFishUnlockPopups.h"
#include "game/progression/IFishWorld.h"
#include "game/progression/IStoneCamera.h"
#include "game/progression/IStoneObjects.h"
#include "game/progression/IStoneViews.h"
#include "game/progression/ITutorialState.h"
#include "game/frame/Utility.h"
#include "game/progression/UnlockActionSender.h"
#include "game/tables/RefBalanceCache.h"
#include "game/tables/RefFormula.h"
#include "game/tables/RefStone.h"
#include "game/tables/SharedEnums.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
IStoneViews& Views()
{
    return Service<IStoneViews>::Get();
}
} // namespace

void CStoneManager::Initialize(CUser& owner)
{
    user = &owner;
    inputState = TAP_INPUT_STATE::AVAILABLE;
    ResetBalance();
    RegisterHandlers();
    // The flag is static, so a value left by an earlier manager would survive without this.
    // Starting from false also makes the first visible result in StoneRenderCheck count as a
    // change, which gets sent.
    isStoneLooking = false;
}

void CStoneManager::RegisterHandlers()
{
    CUser& u = *user;
    u.RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                             [this](const GameMessageArgs&) { OnPostCreateUser(); });
    u.RegisterMessageHandler(GAME_MESSAGE::SCREEN_TAP, [this](const GameMessageArgs&) { OnTap(); });
    u.RegisterMessageHandler(GAME_MESSAGE::ARTIFACT_TAP, [this](const GameMessageArgs& args)
                             { OnArtifactTap(GetGameMessageArg<float>(args, 0)); });
    u.RegisterMessageHandler(GAME_MESSAGE::STONE_EVOLUTION_ACTION, [this](const GameMessageArgs& args)
                             { OnEvolutionCheck(GetGameMessageArg<int>(args, 0)); });
    // Held weakly and read again in each round of StoneRenderCheck, so a later STONE_CREATE simply
    // redirects the visibility check.
    u.RegisterMessageHandler(GAME_MESSAGE::STONE_CREATE, [this](const GameMessageArgs& args)
                             { refStoneTransform = GetGameMessageArg<lumar::Transform*>(args, 0); });
    // The second argument, the cell where a bonus is shown, is optional; a message without it
    // passes an empty std::any.
    u.RegisterMessageHandler(
        GAME_MESSAGE::STONE_LEVELUP, [this](const GameMessageArgs& args)
        { OnLevelup(GetGameMessageArg<int>(args, 0), args.size() > 1 ? args[1] : std::any{}); });
    u.RegisterMessageHandler(GAME_MESSAGE::STONE_LEVELUP_TEST, [this](const GameMessageArgs& args)
                             { OnLevelupTest(GetGameMessageArg<int>(args, 0)); });
    u.RegisterMessageHandler(GAME_MESSAGE::STONE_ANIMATION, [this](const GameMessageArgs& args)
                             { OnAnimation(GetGameMessageArg<ANIMATION_TYPE>(args, 0)); });
    u.RegisterMessageHandler(GAME_MESSAGE::IGNORE_TAP_INPUT,
                             [this](const GameMessageArgs&) { inputState = TAP_INPUT_STATE::IGNORE; });
    u.RegisterMessageHandler(GAME_MESSAGE::RESTORE_TAP_INPUT,
                             [this](const GameMessageArgs&) { inputState = TAP_INPUT_STATE::AVAILABLE; });
    u.RegisterMessageHandler(GAME_MESSAGE::ENABLE_UI,
                             [](const GameMessageArgs&) { Service<IStoneObjects>::Get().ShowStoneTalk(); });
    u.RegisterMessageHandler(GAME_MESSAGE::DISABLE_UI,
                             [](const GameMessageArgs&) { Service<IStoneObjects>::Get().HideStoneTalk(); });
}

void CStoneManager::CreateStone(Stone& stoneData)
{
    Service<IStoneObjects>::Get().CreateStone(stoneData);
}

void CStoneManager::ResetBalance()
{
    UserData& userData = user->userData();
    const Stone& saved = userData.stone;
    if (saved.growth.currentBalanceVersion == GameFormula::balance_version())
        return;
    const int savedLevel = saved.level;
    Stone rebuilt;
    // The cache line gives a starting point and the replay covers the rest: with a saved level of
    // 57 and a line at level 50, the record starts at 50 and is upgraded to 57. When no line is
    // found, the replay starts from a default Stone.
    if (const RefBalanceCache* row =
            RefBalanceCache::Find(BalanceTableUtil::OBJECT_TYPE::stone, saved.idx, savedLevel))
    {
        rebuilt.ForceUpdateLevel(row->level);
        rebuilt.growth.UpdateVitality(row->vitality);
        rebuilt.growth.UpdateCost(row->upgrade_cost);
        rebuilt.growth.ForceUpdateBonusLevel(row->nextBonusLevel, row->takenBonusLevel);
    }
    // The cache line sets level, vitality, cost and bonus levels but not the evolution, so the
    // reached evolution is carried over here; otherwise the rebuild would lose it.
    rebuilt.UpdateEvolutionLevel(saved.evolutionLevel);
    // The replay runs on the rebuilt record; a failure keeps the saved stone for the next start.
    if (!CStoneBalanceManager::MakeStoneUpgrade(rebuilt, savedLevel))
        return;
    // Stamped only after a successful replay. The version check at the top then returns early next
    // time, while a failed replay leaves the old version and is tried again.
    rebuilt.growth.UpdateBalanceVersion(GameFormula::balance_version());
    userData.UpdateStone(rebuilt);
    user->Save(true);
}

BigInteger CStoneManager::GetStoneValue()
{
    CUser* current = CUser::Current();
    // With no current user the result is a default BigInteger, so callers need no check of their
    // own.
    if (current == nullptr)
        return BigInteger();
    return current->userData().stone.GetCurrentVitality() * IncomeEffect::AllEffect();
}

BigInteger CStoneManager::GetUpgradeCost(int howManyLevelsToBuy)
{
    CUser* current = CUser::Current();
    if (current == nullptr)
        return BigInteger();
    return CStoneBalanceManager::GetUpgradeCost(current->userData().stone, howManyLevelsToBuy);
}

std::optional<BonusCellParam> CStoneManager::MakeStoneUpgrade(UserData& userData, int wantLevel)
{
    return CStoneBalanceManager::MakeStoneUpgrade(userData.stone, wantLevel);
}

std::optional<BonusCellParam> CStoneManager::CalculateByLevelup(UserData& userData, int prev_level,
                                                                int addedLevel)
{
    return CStoneBalanceManager::CalculateByLevelup(userData.stone, prev_level, addedLevel);
}

void CStoneManager::SendUnlockAction()
{
    UnlockActionSender::SendStoneLevel(user->userData().stone.level);
}

void CStoneManager::SendUnlockSkill(int stoneLevel, bool isShowPopup)
{
    user->HandleMessage(GAME_MESSAGE::SKILL_UNLOCK_ACTION, MakeGameMessageArgs(stoneLevel, isShowPopup));
}

void CStoneManager::SendEvolution(int stoneLevel)
{
    // Sent as a message rather than a direct call; OnEvolutionCheck receives it through the
    // handler registered above.
    user->HandleMessage(GAME_MESSAGE::STONE_EVOLUTION_ACTION, MakeGameMessageArgs(stoneLevel));
}

void CStoneManager::ShowStoneFaceAnimRandom()
{
    // The bounds match the faces 1 to 3 that CStone::PlayAnimationRandomFace knows; another number
    // would play nothing.
    Service<IStoneObjects>::Get().PlayAnimationRandomFace(Utility::GetRandomRange(1, 3));
}

void CStoneManager::OnPostCreateUser()
{
    Service<IStoneObjects>::Get().CreateStoneTalk();
}

void CStoneManager::OnTap()
{
    // An ignored tap leaves before the counters as well as the payout, so it neither counts for
    // achievements nor earns vitality.
    if (inputState == TAP_INPUT_STATE::IGNORE)
        return;
    UnlockActionSender::SendTotalTap();
    user->HandleMessage(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION,
                        MakeGameMessageArgs(MISSION_TYPE::TAP_COUNT, 1));
    BigInteger value = GetStoneValue();
    if (Service<ITutorialState>::Get().IsTutorialTapScene())
    {
        // In the tutorial tap scene a fixed table amount replaces the computed value, and the tap
        // animation is not requested.
        value = BigInteger(RefFormula::FindTruncated("tutorial_tapGainVitality"));
    }
    else
    {
        user->HandleMessage(GAME_MESSAGE::STONE_ANIMATION, MakeGameMessageArgs(ANIMATION_TYPE::TAP));
    }
    user->userData().vitality.IncreaseVitiality(value);
    Service<IEffectSounds>::Get().PlayRandomBubbleSound();
    // The view gets the amount that was really added, including the tutorial's replacement.
    Views().OnTapResult(value);
    Service<IFishWorld>::Get().RefreshFishCells();
}

void CStoneManager::OnArtifactTap(float factor)
{
    // The factor scales a whole tap: with a stone value of 200 and a factor of 2.5, 500 is added.
    // This path does not look at inputState and does not touch the tap counters.
    const BigInteger value = GetStoneValue() * factor;
    user->userData().vitality.IncreaseVitiality(value);
    Views().OnArtifactTapResult(value);
}

void CStoneManager::ReportLevelsReached(int oldLevel, int newLevel)
{
    // Reports each level passed, not just the last: going from 8 to 11 sends 9, 10 and 11. Equal
    // levels send nothing.
    for (int level = oldLevel + 1; level <= newLevel; ++level)
        Service<IAttributionMilestones>::Get().SendStoneLevelUp(level);
}

void CStoneManager::OnLevelup(int levels, const std::any& cell)
{
    Stone& stone = user->userData().stone;
    const int maxLevel = GameFormula::stone_maxLevel();
    if (stone.level >= maxLevel)
    {
        lumar::Log::Error("{}", kMaxLevelError);
        return;
    }
    // A request past the cap is shortened instead of refused: at level 97 with a maximum of 100,
    // asking for 10 buys 3. A zero or negative request ends at the next check.
    levels = std::min(levels, maxLevel - stone.level);
    if (levels <= 0)
        return;
    // The step runs on a copy and also sums the price of its levels (GetUpgradeCost's sum); the price is
    // paid and the stone replaced only when the step succeeded and the player can pay.
    const int oldLevel = stone.level;
    LevelStep<Stone> step = CStoneBalanceManager::Step(stone, oldLevel, levels);
    if (!step.ok())
    {
        lumar::Log::Error("{}", step.error);
        return;
    }
    Vitality& vitality = user->userData().vitality;
    // Too little vitality ends the level-up silently, with the saved stone still untouched because
    // the step worked on its copy.
    if (!vitality.IsEnough(step.price))
        return;
    vitality.UseVitiality(step.price);
    // The variable is a reference into the user data, so this assignment is the commit. The old
    // level was kept beforehand because it can't be read from the record afterwards.
    stone = step.record;
    const int newLevel = stone.level;
    ReportLevelsReached(oldLevel, newLevel);

    // Must come before SendEvolution: for a stone that has finished evolving, OnEvolutionCheck
    // turns the popup on again. In the reverse order it would stay disabled.
    Service<IFishUnlockPopups>::Get().DisableFishPopup();
    SendUnlockAction();
    SendUnlockSkill(newLevel, true);
    SendEvolution(newLevel);
    std::string_view sound = "levelup";
    // A bonus above zero adds its own displays and swaps the sound, so one sound plays per
    // level-up, not two.
    if (step.param.bonus > BigInteger())
    {
        Views().ShowCellBonus(cell, step.param);
        Views().OnStoneBonusUpResult(step.param.bonus);
        sound = "bonusup";
    }
    Service<IEffectSounds>::Get().PlayEffectSound(sound);
    Views().OnStoneLevelupResult();
    // Overwrites with the level reached, unlike the tap count, which is increased by one per tap.
    user->HandleMessage(GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION,
                        MakeGameMessageArgs(MISSION_TYPE::STONE_LEVEL, newLevel));
    Service<IFishWorld>::Get().RefreshFishCells();
}

void CStoneManager::OnLevelupTest(int levels)
{
    Stone& stone = user->userData().stone;
    const int maxLevel = GameFormula::stone_maxLevel();
    if (stone.level >= maxLevel)
    {
        lumar::Log::Error("{}", kMaxLevelError);
        return;
    }
    levels = std::min(levels, maxLevel - stone.level);
    // The price is worked out ahead of the step here, whereas OnLevelup takes it from the step's
    // own result.
    const BigInteger cost = GetUpgradeCost(levels);
    Vitality& vitality = user->userData().vitality;
    if (!vitality.IsEnough(cost))
        return;
    const int oldLevel = stone.level;
    // A failed step is logged and changes nothing; the reports below still run.
    if (CStoneBalanceManager::CalculateByLevelup(stone, oldLevel, levels))
        vitality.UseVitiality(cost);
    // Read back from the record: after a failed step it equals oldLevel, so no level reports go
    // out, while the messages below repeat the current level.
    const int newLevel = stone.level;
    ReportLevelsReached(oldLevel, newLevel);
    SendUnlockAction();
    // Passing false asks for the skill unlocks without their popups, unlike a normal level-up.
    SendUnlockSkill(newLevel, false);
    SendEvolution(newLevel);
    Views().OnStoneLevelupResult();
    Service<IEffectSounds>::Get().PlayEffectSound("levelup");
    user->HandleMessage(GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION,
                        MakeGameMessageArgs(MISSION_TYPE::STONE_LEVEL, newLevel));
    Service<IFishWorld>::Get().RefreshFishCells();
}

void CStoneManager::OnEvolutionCheck(int stoneLevel)
{
    const int evolution = user->userData().stone.evolutionLevel;
    // At evolution 2 there is nothing left to reach, so the call just enables the fish popup.
    if (evolution >= 2)
    {
        Service<IFishUnlockPopups>::Get().EnableFishPopup();
        return;
    }
    const RefStone* row = RefStone::FindDefault();
    if (row == nullptr)
        return;
    // Each evolution has its own threshold and one call raises it by one step at most. With
    // thresholds of 100 and 500, a stone at level 600 and evolution 0 goes to 1 now and needs
    // another check to reach 2.
    if ((evolution == 1 && stoneLevel >= row->evolution_level_2) ||
        (evolution == 0 && stoneLevel >= row->evolution_level_1))
        PlayEvolutionScene();
}

void CStoneManager::PlayEvolutionScene()
{
    Stone& stone = user->userData().stone;
    // Raised first because the expansion step and the save below both use the new evolution level.
    stone.IncreaseEvolutionLevel();
    // The camera scene runs as a coroutine beside the rest of this method, so the save and
    // MAP_EXPANDED don't wait for it to end.
    StartCoroutine(EvolutionRoutine(kEvolutionSeconds));
    Views().OnStoneEvolutionResult(true);
    Service<IFishWorld>::Get().EnableExpansionStep(stone.evolutionLevel);
    user->Save(false);
    user->HandleMessage(GAME_MESSAGE::MAP_EXPANDED);
}

lumar::Routine CStoneManager::EvolutionRoutine(float duration)
{
    Service<IStoneCamera>::Get().BeginEvolutionScene();
    // The two waits add up: with a duration of 6 seconds, the scene ends 7 seconds after it began.
    co_await lumar::WaitForSeconds{kCameraReturnSeconds};
    co_await lumar::WaitForSeconds{duration};
    Service<IStoneCamera>::Get().EndEvolutionScene();
}

void CStoneManager::OnAnimation(ANIMATION_TYPE type)
{
    switch (type)
    {
    case ANIMATION_TYPE::TAP:
        Service<IStoneObjects>::Get().PlayAnimationTap();
        break;
    case ANIMATION_TYPE::WAKEUP:
        Service<IStoneObjects>::Get().PlayAnimationWakeUp();
        break;
    // These types are accepted but play nothing on the stone.
    case ANIMATION_TYPE::ARTIFACT:
    case ANIMATION_TYPE::SLEEP:
        break;
    }
}

lumar::Routine CStoneManager::StoneRenderCheck()
{
    co_await lumar::WaitForSeconds{1.0f};
    while (true)
    {
        const lumar::Transform* target = refStoneTransform.get();
        if (target != nullptr)
        {
            // An empty result means the cast gave no answer, so the last known state stays. Only a
            // real change is sent, which keeps the once-a-second check from repeating the message.
            const std::optional<bool> visible = Service<IStoneCamera>::Get().CastTowardStone(*target);
            if (visible && *visible != isStoneLooking)
            {
                isStoneLooking = *visible;
                user->HandleMessage(GAME_MESSAGE::CHANGE_STONE_LOOKING, MakeGameMessageArgs(isStoneLooking));
            }
        }
        co_await lumar::WaitForSeconds{1.0f};
    }
}

void CStoneManager::Start()
{
    // The first face waits 10 to 20 seconds; later ones follow after 2 to 12, drawn anew in
    // Update.
    timer_facerandom = Utility::GetRandomRange(10.0f, 20.0f);
    StartCoroutine(StoneRenderCheck());
}

void CStoneManager::Update()
{
    timer_facerandom -= lumar::Time::deltaTime();
    if (timer_facerandom <= 0.0f)
    {
        timer_facerandom = Utility::GetRandomRange(2.0f, 12.0f);
        ShowStoneFaceAnimRandom();
    }
}

} // namespace ExpansionMap
