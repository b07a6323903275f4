/*
 * Turns the user's saved artifact entries into models, sums their abilities into three values that
 * the static getters expose, and runs purchases, level-ups and automatic taps. Initialize has to
 * come first, because it stores the user that CreateModel reads; CreateModel then fills the list
 * that CreateArtifactObject and the ability sums walk. A purchase message passes its handler's
 * checks and goes to Pay, and its level is set in the payment callback through ApplyPaidLevel. The
 * models vector owns the models, while idx_model holds plain pointers into it that end with the
 * next CreateModel.
 */
#include "game/progression/ArtifactManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "game/base/EnumNames.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CArtifactObject.h"
#include "game/progression/IArtifactViews.h"
#include "game/protocol/Envelope.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefArtifact.h"
#include "game/tables/RefArtifactLevel.h"
#include "game/tables/WorldEnums.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap::Artifact
{

namespace
{
// Looked up at each use and may be null: level changes then go on without a screen update, but Pay
// starts no payment.
IArtifactViews* Views()
{
    return Service<IArtifactViews>::Find();
}
} // namespace

// The handlers capture this directly, so the manager has to outlive their registration with the
// user. Senders must pack the purchase arguments as currency, artifact idx, cost, since they are
// read by position and type.
void ArtifactManager::Initialize(CUser& owner)
{
    user = &owner;
    models.clear();
    idx_model.clear();
    tapTimer = 0.0;
    owner.RegisterMessageHandler(GAME_MESSAGE::STONE_LEVELUP,
                                 [this](const GameMessageArgs&) { OnStoneLevelUp(); });
    owner.RegisterMessageHandler(GAME_MESSAGE::BUY_ARTIFACT,
                                 [this](const GameMessageArgs& args)
                                 {
                                     OnUnlockArtifact(GetGameMessageArg<SHOP_PURCHASE_CURRENCY>(args, 0),
                                                      GetGameMessageArg<int>(args, 1),
                                                      GetGameMessageArg<int>(args, 2));
                                 });
    owner.RegisterMessageHandler(GAME_MESSAGE::LEVELUP_ARTIFACT,
                                 [this](const GameMessageArgs& args)
                                 {
                                     OnLevelUpArtifact(GetGameMessageArg<SHOP_PURCHASE_CURRENCY>(args, 0),
                                                       GetGameMessageArg<int>(args, 1),
                                                       GetGameMessageArg<int>(args, 2));
                                 });
    // Works only because user was set at the top: SendMessage drops messages while there is no
    // user.
    SendMessage(GAME_MESSAGE::MAKE_EFFECT_POOL, MakeGameMessageArgs(EFFECT_TYPE::ARTIFACT_EFFECT));
}

// Rebuilds everything from the saved entries, so CModel pointers taken earlier become invalid. It
// touches neither the scene objects nor the sums; CreateArtifactObject and
// CalculateArtifactAbilityOfAll do that afterwards.
void ArtifactManager::CreateModel()
{
    models.clear();
    idx_model.clear();
    for (const ArtifactData& entry : user->userData().artifactManagement.datas)
    {
        const RefArtifact* row = RefArtifact::Find(entry.idx);
        if (row == nullptr)
        {
            lumar::Log::Error("artifact {}: no artifact row; the saved entry is skipped", entry.idx);
            continue;
        }
        const int maxLevel = row->MaxLevel();
        // Only the model gets the clamped level; the saved entry keeps its own. With levels 0..10,
        // a saved 12 gives a model at level 10.
        const int level = std::clamp(entry.level, 0, maxLevel);
        if (level != entry.level)
            lumar::Log::Error("artifact {}: saved level {} is past its levels 0..{}; {} is used", entry.idx,
                              entry.level, maxLevel, level);
        const RefArtifactLevel* levelRow = row->FindLevel(level);
        if (levelRow == nullptr)
        {
            lumar::Log::Error("artifact {}: no level row {}; the saved entry is skipped", entry.idx, level);
            continue;
        }
        std::unique_ptr<CModel> model = CFactory::GetGenerateModel(*row, *levelRow);
        if (model == nullptr)
        {
            lumar::Log::Warning("artifact {}: its row gives no model; the saved entry is skipped", entry.idx);
            continue;
        }
        // The first entry of an idx wins; a later duplicate is destroyed here, so it can't count
        // twice in the sums.
        if (idx_model.count(model->idx) != 0)
            continue;
        // The pointer has to be taken before the move, which empties the local. The model's
        // address stays the same when its unique_ptr moves, also when the vector grows.
        idx_model[model->idx] = model.get();
        models.push_back(std::move(model));
    }
}

void ArtifactManager::CreateArtifactObject()
{
    for (const std::unique_ptr<CModel>& model : models)
    {
        const std::string path = CArtifactObject::GetObjectTransformPath(model->refArtifact->obj_name);
        // The path is tried below this object first, then through GameObject::Find.
        lumar::Transform* found = transform().Find(path);
        lumar::GameObject* object = found != nullptr ? &found->gameObject() : lumar::GameObject::Find(path);
        if (object == nullptr)
        {
            lumar::Log::Warning("artifact {}: no object {}", model->idx, path);
            continue;
        }
        // An existing component is reused, so a second call doesn't stack another one on the
        // object.
        CArtifactObject* artifactObject = object->GetComponent<CArtifactObject>();
        if (artifactObject == nullptr)
            artifactObject = &object->AddComponent<CArtifactObject>();
        // Linked before the calls below, so that the object already has its model when it
        // initializes and refreshes.
        model->SetObject(artifactObject);
        artifactObject->Initialize();
        artifactObject->PlayIDLEAnimation();
        artifactObject->Refresh();
    }
}

// Walks the name table of SKILL_KIND, so a kind without an entry there is never summed here.
void ArtifactManager::CalculateArtifactAbilityOfAll()
{
    for (const auto& [kind, name] : EnumNames<Define::SKILL_KIND>::kNames)
        CalculateArtifactAbility(kind);
}

// Adds up the current values of the models of one kind and stores the result in that kind's field.
// The sum is made from scratch each time, so repeated calls don't accumulate. With no model of the
// kind the sum is 0, which gives 0 taps, an income factor of 1 and no cool-time decrease.
void ArtifactManager::CalculateArtifactAbility(Define::SKILL_KIND kind)
{
    float sum = 0.0f;
    for (const std::unique_ptr<CModel>& model : models)
        if (model->refArtifact->skill_kind == kind)
            sum += model->GetAbilityValue();
    float result = 0.0f;
    switch (kind)
    {
    case Define::SKILL_KIND::AUTO_SCREEN_TAP:
        // Update sends this amount once a second, so the division spreads the sum over a minute:
        // 120 gives 2 per tap message.
        Arfiact_TapAmount = result = std::max(0.0f, sum) / 60.0f;
        break;
    case Define::SKILL_KIND::LIFE_GAIN_INCREASE:
        // A percentage of the income; no artifact lowers it.
        Arfiact_IncreaseAmount = result = std::max(1.0f, sum * 0.01f);
        break;
    case Define::SKILL_KIND::SKILL_COOLTIME_DECREASE:
        // The values are fractions: 0.5 and 0.6 add up to 1.1 and are kept at 0.9, which leaves a
        // 10 s cool-down at 1 s.
        result = std::clamp(sum, 0.0f, kMaxCooltimeDecrease);
        if (result != sum)
            lumar::Log::Warning("artifact cool-time decrease {} is kept at {}", sum, result);
        Arfiact_CooltimeDecrease = result;
        break;
    default:
        lumar::Log::Error("artifact kind {}: no sum for it", static_cast<int>(kind));
        break;
    }
    lumar::Log::Debug("kind: {} , result: {}", EnumName(kind), result);
}

CModel* ArtifactManager::GetModel(int idx) const
{
    auto it = idx_model.find(idx);
    return it != idx_model.end() ? it->second : nullptr;
}

bool ArtifactManager::TryGetData(int idx, CModel*& model) const
{
    model = GetModel(idx);
    return model != nullptr;
}

// Raises the level without a payment. ApplyLevel also updates the saved entry in memory, but
// unlike ApplyPaidLevel nothing is written or sent from here.
void ArtifactManager::IncreaseLevel(CModel& model)
{
    ArtifactData* saved = user->userData().artifactManagement.Find(model.idx);
    if (!model.ApplyLevel(model.level + 1, saved))
        return;
    // Comes before RefreshIncomes because it recalculates the sum that IncreaseFactor returns.
    model.OnChangedLevel(*this);
    if (IArtifactViews* views = Views())
        views->RefreshIncomes();
}

bool ArtifactManager::ApplyPaidLevel(CModel& model, int askedLevel)
{
    // The asked level is absolute, which makes a repeated answer harmless: after a payment for
    // level 4 took effect, a second answer for level 4 stops here.
    if (askedLevel <= model.level)
    {
        lumar::Log::Warning("artifact {}: level {} is already reached; the answer changes nothing", model.idx,
                            askedLevel);
        return false;
    }
    const int before = model.level;
    ArtifactData* saved = user->userData().artifactManagement.Find(model.idx);
    if (!model.ApplyLevel(askedLevel, saved) || model.level == before)
        return false;
    model.OnChangedLevel(*this);
    // ApplyLevel has already put the new level into the saved entry, so this save contains it.
    user->Save(true);
    if (IArtifactViews* views = Views())
    {
        views->RefreshIncomes();
        views->SavePlayDataToServer();
    }
    return true;
}

// Also run when the stone levels up, because StateOf depends on the stone level: a cell's state
// can change although no artifact did.
void ArtifactManager::RefreshCells()
{
    for (const std::unique_ptr<CModel>& model : models)
        if (IArtifactCell* cell = model->GetCell())
            cell->Refresh();
}

glm::vec4 ArtifactManager::GetStateColor(ACTIVATE_STATE state)
{
    switch (state)
    {
    case ACTIVATE_STATE::LOCKED:
    case ACTIVATE_STATE::MAXLEVEL:
        return kColorDisable;
    case ACTIVATE_STATE::UNLOCK:
    case ACTIVATE_STATE::LEVELUP:
        return kColorEnable;
    default:
        return glm::vec4(1.0f);
    }
}

// With maxLevel 10, levels 1 to 9 give LEVELUP and 10 gives MAXLEVEL. At level 0 the stone
// decides: with unlock_level 20, stone level 19 gives LOCKED and 20 gives UNLOCK.
ArtifactManager::ACTIVATE_STATE ArtifactManager::StateOf(const CModel& model, int stoneLevel)
{
    if (model.level > 0 && model.level < model.maxLevel)
        return ACTIVATE_STATE::LEVELUP;
    if (model.level > 0 && model.level >= model.maxLevel)
        return ACTIVATE_STATE::MAXLEVEL;
    return stoneLevel >= model.refArtifact->unlock_level ? ACTIVATE_STATE::UNLOCK : ACTIVATE_STATE::LOCKED;
}

// Accepts only a level 0 artifact whose stone level is reached and whose price is in pearls.
// Nothing is changed here; the unlock is the step from level 0 to 1, made when the payment is
// answered.
void ArtifactManager::OnUnlockArtifact(SHOP_PURCHASE_CURRENCY currency, int idx, int cost)
{
    CModel* model = GetModel(idx);
    if (model == nullptr)
    {
        lumar::Log::Error("artifact {}: no model to unlock", idx);
        return;
    }
    if (model->level != 0)
    {
        lumar::Log::Warning("artifact {}: already unlocked (level {})", idx, model->level);
        return;
    }
    if (user->userData().stone.level < model->refArtifact->unlock_level)
    {
        lumar::Log::Warning("artifact {}: the stone has not reached level {}", idx,
                            model->refArtifact->unlock_level);
        return;
    }
    if (currency != SHOP_PURCHASE_CURRENCY::PEARL ||
        model->refArtifact->currency_type != SHOP_PURCHASE_CURRENCY::PEARL)
    {
        lumar::Log::Error("wrong currency: {}", EnumName(model->refArtifact->currency_type));
        return;
    }
    // The cost in the message is only compared. The price comes from the row of the current level,
    // so the level 0 row holds the price of the unlock.
    if (cost != model->refArtifactLevel->cost)
        lumar::Log::Warning("artifact {}: asked cost {} is not the row's {}; the row's is paid", idx, cost,
                            model->refArtifactLevel->cost);
    Pay(*model, Protocol::CashPaymentContent::PURCHASE_ARTIFACT, model->refArtifactLevel->cost, true);
}

void ArtifactManager::OnLevelUpArtifact(SHOP_PURCHASE_CURRENCY currency, int idx, int cost)
{
    // Done before the checks, so the popup closes even when the request is refused.
    if (IArtifactViews* views = Views())
        views->HideLevelUpPopup();
    CModel* model = GetModel(idx);
    if (model == nullptr)
    {
        lumar::Log::Error("artifact {}: no model to level up", idx);
        return;
    }
    if (currency != SHOP_PURCHASE_CURRENCY::PEARL ||
        model->refArtifact->currency_type != SHOP_PURCHASE_CURRENCY::PEARL)
    {
        lumar::Log::Error("wrong currency: {}", EnumName(model->refArtifact->currency_type));
        return;
    }
    // Level 0 has to go through OnUnlockArtifact, which also checks the stone level; this path
    // doesn't.
    if (model->level <= 0)
    {
        lumar::Log::Warning("artifact {}: locked; it is unlocked, not levelled up", idx);
        return;
    }
    // Without this stop the player would pay for a level that ApplyLevel then clamps away.
    if (model->level >= model->maxLevel)
    {
        lumar::Log::Warning("artifact {}: at its highest level {}; nothing is paid", idx, model->maxLevel);
        return;
    }
    if (cost != model->refArtifactLevel->cost)
        lumar::Log::Warning("artifact {}: asked cost {} is not the row's {}; the row's is paid", idx, cost,
                            model->refArtifactLevel->cost);
    Pay(*model, Protocol::CashPaymentContent::LEVELUP_ARTIFACT, model->refArtifactLevel->cost, false);
}

void ArtifactManager::Pay(CModel& model, uint8_t contentsType, int cost, bool isUnlock)
{
    IArtifactViews* views = Views();
    if (views == nullptr)
        return;
    // Checked before any request is made; a player short of pearls gets the guide instead.
    if (!user->account().IsEnoughCash(cost))
    {
        views->ShowPearlGuide();
        return;
    }
    const Protocol::CashPaymentReq request(contentsType, model.idx, cost, model.refArtifactLevel->_secret,
                                           model.level);
    // The callback runs later, when the manager may be gone or its models rebuilt. It therefore
    // keeps the idx and a weak reference, and finds the model again. The asked level is fixed now,
    // so the answer sets that level rather than adding one to whatever the level is by then.
    const int idx = model.idx;
    const int askedLevel = model.level + 1;
    lumar::Weak<ArtifactManager> self(this);
    views->ShowCashPayment(request, cost,
                           [self, idx, askedLevel, isUnlock](const Protocol::CashPaymentAck&)
                           {
                               ArtifactManager* manager = self.get();
                               CModel* paid = manager != nullptr ? manager->GetModel(idx) : nullptr;
                               // Toast, sound and effect follow only a level that really changed,
                               // so a repeated answer stays silent.
                               if (paid == nullptr || !manager->ApplyPaidLevel(*paid, askedLevel))
                                   return;
                               if (IArtifactViews* shown = Views())
                               {
                                   shown->ShowPurchaseToast(isUnlock ? "textlog_purchase_artifact"
                                                                     : "textlog_purchase_levelup",
                                                            *paid->refArtifact);
                                   shown->PlayEffectSound(isUnlock ? "appear" : "notification");
                               }
                               if (CArtifactObject* object = paid->GetObject())
                                   manager->SendMessage(GAME_MESSAGE::GEN_EFFECT_POOL_ARTIFACTEFFECT,
                                                        MakeGameMessageArgs(&object->transform()));
                           });
}

// A stopped scene doesn't reach its own closing calls; the new scene makes them at its end.
void ArtifactManager::PlayLevelUpScene(CModel& model)
{
    if (levelUpScene)
        StopCoroutine(levelUpScene);
    levelUpScene = StartCoroutine(LevelUpScene(model));
}

// Hides the view buttons, waits 1.75 s, plays the level-up clip, returns to idle and restores the
// view after another 1.5 s. A 2 s clip makes 5.25 s in all.
lumar::Routine ArtifactManager::LevelUpScene(CModel& model)
{
    // Kept by value because the models may be rebuilt during the waits; the reference isn't used
    // after the first one.
    const int idx = model.idx;
    if (IArtifactViews* views = Views())
        views->BeginLevelUpScene(model.viewState);
    SendMessage(GAME_MESSAGE::BTN_VIEW_ACTIVE, MakeGameMessageArgs(false));
    co_await lumar::WaitForSeconds{kCameraViewSeconds};
    co_await lumar::WaitForSeconds{kBeforeLevelUpSeconds};
    CModel* shown = GetModel(idx);
    CArtifactObject* object = shown != nullptr ? shown->GetObject() : nullptr;
    // Without a model or object the length is 0 and the clip's wait is skipped, but the scene
    // still runs to its end and brings the buttons back.
    const float clip = object != nullptr ? object->QueueLevelUpClip() : 0.0f;
    if (clip > 0.0f)
        co_await lumar::WaitForSeconds{clip};
    if (shown = GetModel(idx); shown != nullptr && shown->GetObject() != nullptr)
        shown->GetObject()->PlayIDLEAnimation();
    co_await lumar::WaitForSeconds{kAfterLevelUpSeconds};
    if (IArtifactViews* views = Views())
        views->EndLevelUpScene();
    SendMessage(GAME_MESSAGE::BTN_VIEW_ACTIVE, MakeGameMessageArgs(true));
    SendMessage(GAME_MESSAGE::CHANGE_STONE_LOOKING, MakeGameMessageArgs(true));
}

void ArtifactManager::SendMessage(GAME_MESSAGE message, const GameMessageArgs& args)
{
    if (user != nullptr)
        user->HandleMessage(message, args);
}

// The field starts at 0 and stays there until the first calculation, so the lower bound of 1 keeps
// incomes from being multiplied by 0.
float ArtifactManager::IncreaseFactor()
{
    ArtifactManager* manager = KeptInstance();
    return manager != nullptr && manager->user != nullptr ? std::max(1.0f, manager->Arfiact_IncreaseAmount)
                                                          : 1.0f;
}

float ArtifactManager::CooltimeDecrease()
{
    ArtifactManager* manager = KeptInstance();
    return manager != nullptr ? std::clamp(manager->Arfiact_CooltimeDecrease, 0.0f, kMaxCooltimeDecrease)
                              : 0.0f;
}

void ArtifactManager::Update()
{
    // Dropping the partial second means that taps which start again wait a full interval first.
    if (Arfiact_TapAmount <= 0.0f)
    {
        tapTimer = 0.0;
        return;
    }
    // Frame times in single precision add up a little short; a microsecond's slack keeps 60 frames of
    // 1/60 s one second.
    constexpr double kSlack = 1e-6;
    tapTimer += static_cast<double>(lumar::Time::deltaTime());
    // A loop, since one long frame can hold several taps: 2.5 s sends two and carries 0.5 s.
    // Subtracting the interval instead of resetting to zero also keeps the slack from adding up,
    // as the timer may go slightly below zero.
    while (tapTimer + kSlack >= kTapIntervalSeconds)
    {
        tapTimer -= kTapIntervalSeconds;
        SendMessage(GAME_MESSAGE::ARTIFACT_TAP, MakeGameMessageArgs(Arfiact_TapAmount));
    }
}

} // namespace ExpansionMap::Artifact
