/*
 * Keeps the player's coral economy on the records saved in the user data. Initialize registers the
 * message handlers and then rebuilds outdated records; after that, control enters through the
 * per-frame Update and the coral messages. A purchase or paid level-up runs all its checks first,
 * then takes the price, changes the record, and only then reports to unlock progress, achievements
 * and views. The handlers pay from the member user, while Find and the static queries go through
 * CUser::Current(), so both must mean the same user. The scene corals form a second list beside
 * the records, and Update reads it to drive the progress display.
 */
#include "game/progression/CCoralManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Localization.h"
#include "game/base/Service.h"
#include "game/economy/CCoralBalanceManager.h"
#include "game/economy/Coral.h"
#include "game/economy/GameFormula.h"
#include "game/economy/IncomeEffect.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/ICoralViews.h"
#include "game/progression/IEffectSounds.h"
#include "game/tables/RefBalanceCache.h"
#include "game/tables/RefCoral.h"
#include "game/tables/RefCoralUnlockCondition.h"
#include "game/tables/SharedEnums.h"
#include "game/progression/CCoral.h"
#include "game/progression/UnlockActionSender.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
// Null when there is no current user, which each static query here must allow for. Otherwise it
// points at the live list, not a copy.
std::vector<Coral>* SavedCorals()
{
    CUser* user = CUser::Current();
    return user != nullptr ? &user->userData().corals : nullptr;
}

ICoralViews& Views()
{
    return Service<ICoralViews>::Get();
}

// Gives an empty std::any when the message was sent without this argument, so the sending cell
// stays optional and the index never runs past the end.
std::any OptionalArg(const GameMessageArgs& args, std::size_t index)
{
    return index < args.size() ? args[index] : std::any{};
}
} // namespace

void CCoralManager::Initialize(CUser& owner)
{
    // Must come first, because RegisterHandlers and the rebuild below both go through this
    // pointer.
    user = &owner;
    RegisterHandlers();
    // The new list is built apart and handed over in one call, so the loop never changes the list
    // it is reading.
    std::vector<Coral> rebuilt;
    rebuilt.reserve(user->userData().corals.size());
    for (const Coral& coral : user->userData().corals)
        rebuilt.push_back(ResetBalance(coral));
    user->userData().UpdateCorals(rebuilt);
    user->Save(true);
}

void CCoralManager::RegisterHandlers()
{
    // The handlers capture a plain this, so the manager has to live as long as the user can still
    // deliver these messages.
    user->RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                 [this](const GameMessageArgs&) { OnPostCreateUser(); });
    user->RegisterMessageHandler(GAME_MESSAGE::BUY_CORAL,
                                 [this](const GameMessageArgs& args) { OnBuy(args); });
    user->RegisterMessageHandler(GAME_MESSAGE::LEVELUP_CORAL,
                                 [this](const GameMessageArgs& args) { OnLevelup(args); });
    user->RegisterMessageHandler(GAME_MESSAGE::LEVELUP_CORAL_TEST,
                                 [this](const GameMessageArgs& args) { OnLevelup_TestPanel(args); });
}

void CCoralManager::CreateCorals(const std::vector<Coral>& coralDatas)
{
    // The list holds plain pointers: clearing it forgets the earlier scene corals but destroys
    // none of them.
    corals.clear();
    for (const Coral& coral : coralDatas)
        corals.push_back(CCoral::Create(coral));
}

void CCoralManager::UpdateCoral()
{
    // Computed once, so the amount added to the vitality and the amount shown are the same.
    const BigInteger income = GetCoralValueAll();
    user->userData().vitality.IncreaseVitiality(income);
    Views().OnCoralLifeCoralResult(income);
}

void CCoralManager::UpdateCoralUI(int coral_idx, float progress_time)
{
    Views().OnRefreshCoralLifeTimeProgress(coral_idx, progress_time);
}

void CCoralManager::RefreshFishUnlockAction()
{
    // A copy: a handler of the reports may change the list.
    const std::vector<Coral> owned = user->userData().corals;
    for (const Coral& coral : owned)
    {
        UnlockActionSender::SendUnlockCoral(coral.idx);
        UnlockActionSender::SendCoralLevel(coral.idx, coral.level);
    }
}

void CCoralManager::OnPostCreateUser()
{
    RefreshFishUnlockAction();
}

// The single place that adds a coral, used by the purchase and by the test panel. It does not
// check for an existing record, so callers must first make sure the coral is not owned.
Coral& CCoralManager::AddCoral(const RefCoral& refCoral)
{
    user->userData().corals.emplace_back(refCoral.idx, 1, 0);
    // Appended right after the record, which keeps the scene corals in the same order as the
    // records.
    corals.push_back(CCoral::Create(user->userData().corals.back()));
    UnlockActionSender::SendUnlockCoral(refCoral.idx);
    user->HandleMessage(GAME_MESSAGE::BUY_AFTER_CORAL, MakeGameMessageArgs(refCoral.idx));
    user->HandleMessage(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION,
                        MakeGameMessageArgs(MISSION_TYPE::SUM_CORAL_LEVEL, 1));
    // Looked up again instead of keeping a reference from emplace_back: a handler of the messages
    // above may grow the vector, which would move the records.
    return *Find(refCoral.idx);
}

void CCoralManager::PlayEffectSound(std::string_view sound)
{
    Service<IEffectSounds>::Get().PlayEffectSound(sound);
}

void CCoralManager::OnBuy(const GameMessageArgs& args)
{
    const RefCoral* refCoral = GetGameMessageArg<const RefCoral*>(args, 0);
    // UNLOCK means not owned and all conditions met. A repeated message for a coral already bought
    // gets HAVE and stops here, before anything is paid.
    if (refCoral == nullptr || GetState(refCoral->idx) != STATE::UNLOCK)
        return;
    Vitality& vitality = user->userData().vitality;
    if (!vitality.IsEnough(refCoral->initialCost))
        return;
    vitality.UseVitiality(refCoral->initialCost);
    AddCoral(*refCoral);
    Views().RefreshCell(OptionalArg(args, 1));
    PlayEffectSound("appear");
}

// Raises an owned coral by up to the requested number of levels, all or nothing: if the price of
// the whole step cannot be paid, no level is bought.
void CCoralManager::OnLevelup(const GameMessageArgs& args)
{
    const RefCoral* refCoral = GetGameMessageArg<const RefCoral*>(args, 0);
    int levels = GetGameMessageArg<int>(args, 1);
    const std::any cell = OptionalArg(args, 2);
    Coral* coral = refCoral != nullptr ? Find(refCoral->idx) : nullptr;
    if (coral == nullptr)
        return;
    const int maxLevel = GameFormula::coral_maxLevel();
    if (coral->level >= maxLevel)
    {
        lumar::Log::Error("{}", kMaxLevelError);
        return;
    }
    // Cut to what is left below the maximum before the price is computed, so nobody pays for
    // levels that do not exist. At level 95 of 100, a request for 10 becomes 5, and the price and
    // the achievement count cover 5.
    levels = std::min(levels, maxLevel - coral->level);
    if (levels <= 0)
        return;
    // The step runs on a copy and also sums the price of its levels (GetUpgradeCost's sum); the price is
    // paid and the record replaced only when the step succeeded and the player can pay.
    LevelStep<Coral> step = CCoralBalanceManager::Step(*coral, *refCoral, coral->level, levels);
    if (!step.ok())
    {
        lumar::Log::Error("{}", step.error);
        return;
    }
    Vitality& vitality = user->userData().vitality;
    if (!vitality.IsEnough(step.price))
        return;
    vitality.UseVitiality(step.price);
    *coral = std::move(step.record);
    // Read after the record was replaced, so the unlock progress gets the new level. The record
    // pointer is not used again below, where handlers may change the list.
    const int newLevel = coral->level;
    const BonusCellParam& p = step.param;

    UnlockActionSender::SendCoralLevel(refCoral->idx, newLevel);
    user->HandleMessage(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION,
                        MakeGameMessageArgs(MISSION_TYPE::SUM_CORAL_LEVEL, levels));
    std::string_view sound = "levelup";
    // A bonus above zero means the step passed a bonus level. The cell then shows the bonus
    // instead of a plain refresh, and the sound changes with it.
    if (p.bonus > BigInteger())
    {
        user->HandleMessage(GAME_MESSAGE::CORAL_BUNUSUP_EFFECT, MakeGameMessageArgs(refCoral));
        Views().ShowCellBonus(cell, p);
        Views().OnCoralBonusUpResult(p.bonus, refCoral->icon);
        sound = "bonusup";
    }
    else
    {
        Views().RefreshCell(cell);
    }
    PlayEffectSound(sound);
    Views().OnCoralLevelUp();
    user->HandleMessage(GAME_MESSAGE::CORAL_LEVELUP_EFFECT, MakeGameMessageArgs(refCoral));
}

// The test variant takes no vitality and skips the unlock conditions. A coral the player lacks is
// added first and then raised.
void CCoralManager::OnLevelup_TestPanel(const GameMessageArgs& args)
{
    const RefCoral* refCoral = GetGameMessageArg<const RefCoral*>(args, 0);
    int levels = GetGameMessageArg<int>(args, 1);
    const bool playEffect = GetGameMessageArg<bool>(args, 2);
    if (refCoral == nullptr)
        return;
    Coral* coral = Find(refCoral->idx);
    if (coral == nullptr)
        coral = &AddCoral(*refCoral);
    const int maxLevel = GameFormula::coral_maxLevel();
    if (coral->level >= maxLevel)
    {
        lumar::Log::Error("{}", kMaxLevelError);
        return;
    }
    levels = std::min(levels, maxLevel - coral->level);
    // Works directly on the saved record; on failure the record is unchanged and nothing is
    // reported.
    if (!CCoralBalanceManager::CalculateByLevelup(*coral, *refCoral, coral->level, levels))
        return;
    UnlockActionSender::SendCoralLevel(refCoral->idx, coral->level);
    // AddCoral has already reported 1 for a new coral, so only the added levels count here: a new
    // coral raised by 9 reports 1 + 9 = 10, its final level.
    user->HandleMessage(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION,
                        MakeGameMessageArgs(MISSION_TYPE::SUM_CORAL_LEVEL, levels));
    if (playEffect)
    {
        user->HandleMessage(GAME_MESSAGE::CORAL_LEVELUP_EFFECT, MakeGameMessageArgs(refCoral));
        PlayEffectSound("levelup");
    }
    Views().OnRefresh();
}

void CCoralManager::Update()
{
    time += lumar::Time::unscaledDeltaTime();
    // At most one payment per frame, however long the frame was. With an interval of 1 second,
    // 0.98 + 0.03 reaches 1.01, pays once and starts again from 0.
    if (time >= cooltime)
    {
        time = 0.0f;
        UpdateCoral();
    }
    // Runs after the reset, so the ratio stays below 1 and drops to 0 in the paying frame. The
    // interval is the divisor and must stay above zero.
    for (const CCoral* coral : corals)
        UpdateCoralUI(coral->coralIdx(), time / cooltime);
}

bool CCoralManager::IsHave(int idx)
{
    return Find(idx) != nullptr;
}

// Linear search; the first record with the index wins. The pointer leads into the saved vector, so
// it must not be kept across anything that adds or replaces corals.
Coral* CCoralManager::Find(int idx)
{
    std::vector<Coral>* saved = SavedCorals();
    if (saved == nullptr)
        return nullptr;
    auto it = std::find_if(saved->begin(), saved->end(), [idx](const Coral& c) { return c.idx == idx; });
    return it != saved->end() ? &*it : nullptr;
}

int CCoralManager::GetCoralLevel(int refCoralIdx)
{
    const Coral* coral = Find(refCoralIdx);
    // New records start at level 1, so 0 tells the caller that the coral is not owned.
    return coral != nullptr ? coral->level : 0;
}

BigInteger CCoralManager::GetCoralValue(int refCoralIdx)
{
    const Coral* coral = Find(refCoralIdx);
    if (coral == nullptr)
        return BigInteger();
    return coral->GetCurrentVitality() * IncomeEffect::AllEffect();
}

BigInteger CCoralManager::GetCoralValueAll()
{
    BigInteger sum;
    if (const std::vector<Coral>* saved = SavedCorals())
    {
        // The sum starts at the first value: adding to a zero would count one unit of the last kept
        // digit of a long number.
        bool first = true;
        for (const Coral& coral : *saved)
        {
            sum = first ? coral.GetCurrentVitality() : sum + coral.GetCurrentVitality();
            first = false;
        }
    }
    // The effect is applied once to the whole sum: corals of 10 and 15 with an effect of 2 give
    // 50. Without records the sum is still the default value.
    return sum * IncomeEffect::AllEffect();
}

BigInteger CCoralManager::GetUpgradeCost(int refCoralIdx, int howManyLevelsToBuy)
{
    const Coral* coral = Find(refCoralIdx);
    const RefCoral* refCoral = RefCoral::Find(refCoralIdx);
    // The default value also stands for a coral that is not owned or has no table row, so it must
    // not be read as a free upgrade.
    if (coral == nullptr || refCoral == nullptr)
        return BigInteger();
    return CCoralBalanceManager::GetUpgradeCost(*coral, *refCoral, howManyLevelsToBuy);
}

CCoralManager::STATE CCoralManager::GetState(int idx)
{
    // Ownership is tested first, so an owned coral stays HAVE even if its unlock conditions are no
    // longer met.
    if (IsHave(idx))
        return STATE::HAVE;
    return IsMeetAllCondition(idx) ? STATE::UNLOCK : STATE::LOCK;
}

bool CCoralManager::IsMeetAllCondition(int unlock_coral_id)
{
    for (const RefCoralUnlockCondition* condition : RefCoralUnlockCondition::FindAll(unlock_coral_id))
    {
        if (!IsMeetCondition(*condition))
            return false;
    }
    // A coral without condition rows never enters the loop and counts as unlocked from the start.
    return true;
}

bool CCoralManager::IsMeetCondition(const RefCoralUnlockCondition& condition)
{
    // Reaching the amount is enough: stone level 10 meets an amount of 10.
    return GetProgress(condition) >= condition.amount;
}

int CCoralManager::GetProgress(const RefCoralUnlockCondition& condition)
{
    // TOTAL_FISH_COUNT has no progress here: the fish count belongs to the fish floor above.
    if (condition.condition_type != CORAL_UNLOCK_CONDITION_TYPE::STONE_LEVEL)
        return 0;
    CUser* current = CUser::Current();
    return current != nullptr ? current->userData().stone.level : 0;
}

std::string CCoralManager::GetConditionTextWithProgress(const RefCoralUnlockCondition& condition,
                                                        int progress)
{
    std::string_view key;
    switch (condition.condition_type)
    {
    case CORAL_UNLOCK_CONDITION_TYPE::STONE_LEVEL:
        key = "coral_unlock_criteria1";
        break;
    case CORAL_UNLOCK_CONDITION_TYPE::TOTAL_FISH_COUNT:
        key = "coral_unlock_criteria2";
        break;
    default:
        return {};
    }
    // The required amount is passed first and the progress second; the localized texts must use
    // their placeholders in that order.
    return lumar::ui::Localization::Shared().GetFormat(
        key, {std::to_string(condition.amount), std::to_string(progress)});
}

float CCoralManager::GetProgressToBonusLevel(int coral_idx)
{
    const Coral* coral = Find(coral_idx);
    return coral != nullptr ? coral->GetProgressToBonusLevel() : 0.0f;
}

int CCoralManager::GetMaxFishLiveCount()
{
    int count = 0;
    if (const std::vector<Coral>* saved = SavedCorals())
    {
        for (const Coral& coral : *saved)
        {
            // Only corals of level 1 or higher with a table row add fish places: rows adding 3 and
            // 2 give 5, and a record at level 0 adds nothing.
            if (coral.level <= 0)
                continue;
            if (const RefCoral* row = RefCoral::Find(coral.idx))
                count += row->add_fish_count;
        }
    }
    return count;
}

std::optional<BonusCellParam> CCoralManager::MakeCoralUpgrade(Coral& coral, int wantLevel)
{
    return CCoralBalanceManager::MakeCoralUpgrade(coral, wantLevel);
}

std::optional<BonusCellParam> CCoralManager::CalculateByLevelup(Coral& coral, const RefCoral& refCoral,
                                                                int prev_level, int addedLevel)
{
    return CCoralBalanceManager::CalculateByLevelup(coral, refCoral, prev_level, addedLevel);
}

Coral CCoralManager::ResetBalance(const Coral& coral)
{
    // A record without growth data cannot show its version, so it is rebuilt as well.
    if (coral.growth && coral.growth->currentBalanceVersion == GameFormula::balance_version())
        return coral;
    const int savedLevel = coral.level;
    Coral rebuilt(coral.idx, 1, coral.bonusCount);
    // Starting from a cached row shortens the replay: a coral saved at level 120 with a cached row
    // at 100 replays only 100 to 120. Without a row it replays from level 1.
    if (const RefBalanceCache* row =
            RefBalanceCache::Find(BalanceTableUtil::OBJECT_TYPE::coral, coral.idx, savedLevel))
    {
        // Level, vitality, cost and both bonus levels must all come from the same row, because the
        // replay continues from them as one state.
        rebuilt.ForceUpdateLevel(row->level);
        rebuilt.growth->UpdateVitality(row->vitality);
        rebuilt.growth->UpdateCost(row->upgrade_cost);
        rebuilt.growth->ForceUpdateBonusLevel(row->nextBonusLevel, row->takenBonusLevel);
    }
    if (!MakeCoralUpgrade(rebuilt, savedLevel))
    {
        // A replay that cannot be computed keeps the saved record for the next start.
        return coral;
    }
    // The replay counts the bonus steps it passes again; the saved count stands.
    rebuilt.bonusCount = coral.bonusCount;
    // Stamped only after a successful replay, so the next start returns this record at once from
    // the version check above.
    rebuilt.growth->UpdateBalanceVersion(GameFormula::balance_version());
    return rebuilt;
}

} // namespace ExpansionMap
