/*
 * Runs the gift box cycle: wait, show, tap, popup, rewarded video, reward, next wait. RoutineCheck
 * polls the saved time until the box may appear, starts its animation and ends; SetNewTime starts
 * it again. The tap and the player's answer come back as messages, after which GetReward draws a
 * table row and pays it, and Grant schedules the next box and shows the result. A declined offer
 * or an unwatched video gives the same box back for another tap. Create has to supply the row and
 * the scene box before a check can show anything.
 */
#include "game/progression/CGiftboxManager.h"

#include <optional>
#include <string_view>

#include "engine/compat/NetNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Localization.h"
#include "game/base/BigInteger.h"
#include "game/base/NumberUtil.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/Utility.h"
#include "game/progression/ArtifactManager.h"
#include "game/progression/CCoralManager.h"
#include "game/progression/CGiftbox.h"
#include "game/progression/IEntryRewardScreens.h"
#include "game/progression/IGiftboxScreens.h"
#include "game/protocol/Envelope.h"
#include "game/tables/RefGiftbox.h"
#include "game/tables/RefGiftboxReward.h"
#include "game/tables/RefInstantProduct.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
IGiftboxScreens& Screens()
{
    return Service<IGiftboxScreens>::Get();
}
IEntryRewardScreens& Rewards()
{
    return Service<IEntryRewardScreens>::Get();
}
lumar::ui::Localization& Texts()
{
    return lumar::ui::Localization::Shared();
}

// Booster amounts are in seconds: 90 is formatted as 1.5 minutes.
std::string Minutes(double seconds)
{
    return lumar::compat::FormatCustom(seconds / 60.0, 1, 6);
}

// The row's amount multiplies one income payment of all corals: an income of 200 and an amount of
// 600 give 120000. It uses the income at the moment of each call.
BigInteger VitalityOf(const RefGiftboxReward& row)
{
    return CCoralManager::GetCoralValueAll() * static_cast<double>(row.amount);
}
} // namespace

void CGiftboxManager::Initialize(CUser& owner)
{
    user = &owner;
    owner.RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                 [this](const GameMessageArgs&)
                                 {
                                     // Stops a check that is already running, so two routines
                                     // never poll side by side.
                                     if (check_)
                                         StopCoroutine(check_);
                                     check_ = StartCoroutine(RoutineCheck(true));
                                 });
    owner.RegisterMessageHandler(GAME_MESSAGE::GIFTBOX_OPENPOPUP,
                                 [this](const GameMessageArgs& args)
                                 {
                                     // The pointer form of any_cast gives null for another type
                                     // instead of throwing, so an empty or mistyped message ends
                                     // quietly in OnOpenPopup. The sender must store exactly a
                                     // lumar::Transform*.
                                     lumar::Transform* const* box =
                                         args.empty() ? nullptr : std::any_cast<lumar::Transform*>(&args[0]);
                                     OnOpenPopup(box != nullptr ? *box : nullptr);
                                 });
    owner.RegisterMessageHandler(GAME_MESSAGE::GIFTBOX_GETREWARD,
                                 [this](const GameMessageArgs& args)
                                 {
                                     const bool* accepted =
                                         args.empty() ? nullptr : std::any_cast<bool>(&args[0]);
                                     // Only a stored bool that is true counts as acceptance; a
                                     // missing or mistyped argument is treated as a refusal.
                                     OnGetReward(accepted != nullptr && *accepted);
                                 });
    owner.RegisterMessageHandler(GAME_MESSAGE::ENABLE_GIFTREWARD_TOUCH,
                                 [this](const GameMessageArgs&) { OnEnableTouch(); });
}

void CGiftboxManager::Create(Giftbox& record)
{
    // Without a row, refGiftbox and giftbox stay empty and OnEnablePlayAnimation answers false at
    // every poll.
    refGiftbox = RefGiftbox::FindDefault();
    if (refGiftbox == nullptr)
    {
        lumar::Log::Warning("gift box: no default gift box row; no gift box");
        return;
    }
    giftbox = CGiftbox::Create(record, *refGiftbox, Screens().MapRoot());
}

lumar::Routine CGiftboxManager::RoutineCheck(bool is_init)
{
    // The extra wait applies only after the user was created; a check started by SetNewTime goes
    // straight to polling.
    if (is_init)
    {
        const float wait = CUser::IsTesterAccount() ? kTesterInitWait
                           : refGiftbox != nullptr  ? static_cast<float>(refGiftbox->init_wait_time)
                                                    : 0.0f;
        co_await lumar::WaitForSeconds{wait};
    }
    while (true)
    {
        if (OnEnablePlayAnimation())
        {
            if (CGiftbox* box = giftbox.get())
                box->StartAnimation();
            // One routine shows one box. The next check begins when SetNewTime schedules another.
            co_return;
        }
        co_await lumar::WaitForSeconds{waitSeconds};
    }
}

// More than a question: for a record that has no time yet it sets and saves the first one, so a
// new player waits a full interval before the first box. An open popup only delays the showing
// until a later poll.
bool CGiftboxManager::OnEnablePlayAnimation()
{
    CUser* owner = user.get();
    if (owner == nullptr || refGiftbox == nullptr || !giftbox)
        return false;
    Giftbox& record = owner->userData().giftbox;
    if (record.IsInitTime())
    {
        record.SetNewTime(refGiftbox->wait_time, GetCoolTimeDecrease());
        owner->Save(false);
        return false;
    }
    if (Screens().IsPopup())
        return false;
    return record.IsTarget();
}

// Walks the running sum of the chances. With chances 50, 30 and 20, a roll of 65 passes 50 and
// stops at 80, the second row; a roll of exactly 50 still takes the first.
const RefGiftboxReward* CGiftboxManager::RowAt(float r)
{
    const auto& rows = RefGiftboxReward::FindAll();
    if (rows.empty())
        return nullptr;
    float sum = 0.0f;
    for (const RefGiftboxReward& row : rows)
    {
        sum += row.chance;
        if (r <= sum)
            return &row;
    }
    // A roll above the last sum falls back to the first row, so null means only that the table is
    // empty.
    return &rows.front();
}

const RefGiftboxReward* CGiftboxManager::GetRandomRefData()
{
    // Summed on first use and then kept. Adding in the same row order as RowAt makes both sums
    // round alike, so the highest roll still meets the last row.
    if (total_chance <= 0.0f)
    {
        total_chance = 0.0f;
        for (const RefGiftboxReward& row : RefGiftboxReward::FindAll())
            total_chance += row.chance;
    }
    // When roll is set it replaces the random source and receives the total as its upper bound.
    const float r = roll ? roll(total_chance) : Utility::GetRandomRange(0.0f, total_chance);
    return RowAt(r);
}

float CGiftboxManager::GetCoolTimeDecrease()
{
    // A decrease of 0.25 gives the factor 0.75, which goes to the record together with the row's
    // wait time.
    return 1.0f - Artifact::ArtifactManager::CooltimeDecrease();
}

void CGiftboxManager::OnOpenPopup(lumar::Transform* box)
{
    CUser* owner = user.get();
    if (owner == nullptr || box == nullptr)
        return;
    owner->HandleMessage(GAME_MESSAGE::BTN_VIEW_ACTIVE, MakeGameMessageArgs(false));
    // The popup opens from the callback of the focus step. The lambda captures nothing, so it does
    // not depend on this manager still existing.
    Screens().FocusBox(*box, [] { Screens().ShowGiftboxPopup(); });
}

void CGiftboxManager::OnGetReward(bool accepted)
{
    if (!accepted)
    {
        OnEnableTouch();
        return;
    }
    // One video per showing: a second acceptance while one is pending is dropped.
    if (rewardPending_)
        return;
    rewardPending_ = true;
    // The ping and the video may answer after this manager is gone, so both callbacks hold a weak
    // reference and test it first.
    lumar::Weak<CGiftboxManager> self(this);
    Screens().Ping(
        [self]
        {
            if (!self)
                return;
            Screens().ShowRewardedVideo(
                [self](bool watched)
                {
                    if (!self)
                        return;
                    // Cleared before either outcome, so the next acceptance is not dropped.
                    self->rewardPending_ = false;
                    if (watched)
                        self->GetReward();
                    else
                        self->OnEnableTouch();
                });
        });
}

// Gives the shown box back for another tap. Clearing the pending flag belongs to this, or the
// acceptance after that tap would be ignored.
void CGiftboxManager::OnEnableTouch()
{
    rewardPending_ = false;
    if (CGiftbox* box = giftbox.get())
        box->OnSetEnableTouch(true);
}

// For a drawn row that cannot be paid because of its own data. The box is not offered again:
// SetNewTime hides it and starts a new wait.
void CGiftboxManager::RestoreBox()
{
    lumar::Log::Warning("gift box: the reward was not granted; the next box is scheduled");
    SetNewTime();
}

// Draws one row and pays it by type. Paths that break out of the switch reach Grant at the end;
// those that return have settled the box themselves or leave that to a callback.
void CGiftboxManager::GetReward()
{
    CUser* owner = user.get();
    if (owner == nullptr)
        return;
    const RefGiftboxReward* row = GetRandomRefData();
    if (row == nullptr)
    {
        OnEnableTouch();
        return;
    }
    switch (row->type)
    {
    case RefGiftboxReward::TYPE::VITALITY:
        owner->userData().vitality.IncreaseVitiality(VitalityOf(*row));
        break;
    case RefGiftboxReward::TYPE::BOOSTER:
        if (!GetDataBooster(*row, grantedBooster_))
        {
            lumar::Log::Error("부스터 sub_type 에 잘못된 값을 입력했습니다. (gift box row {}: '{}')",
                              row->idx, row->sub_type);
            RestoreBox();
            return;
        }
        // The message carries a pointer, so the booster lives in a member that outlasts this call.
        // The constness is part of the stored type, and a handler has to ask for a const
        // RefBooster*.
        owner->HandleMessage(GAME_MESSAGE::BOOSTER_GET, MakeGameMessageArgs(&std::as_const(grantedBooster_)));
        break;
    case RefGiftboxReward::TYPE::PEARL:
    {
        // Shown and scheduled once the server granted the pearls; a refusal leaves the box to tap again.
        const Protocol::CashPaymentReq request(Protocol::CashPaymentContent::TAKE_VIDEO_REWARD, row->idx,
                                               static_cast<int32_t>(row->amount), row->_secret, 0);
        lumar::Weak<CGiftboxManager> self(this);
        // Only the index is kept across the request, and the row is looked up again when the
        // answer arrives.
        const int idx = row->idx;
        Rewards().GrantPearls(
            request,
            [self, idx]
            {
                const RefGiftboxReward* paid = RefGiftboxReward::Find(idx);
                if (!self || paid == nullptr)
                    return;
                self->Grant(*paid);
            },
            [self, idx]
            {
                lumar::Log::Warning("gift box: the pearls of row {} were not granted; the box stays", idx);
                if (self)
                    self->OnEnableTouch();
            });
        // Leaves before the Grant below, which would otherwise schedule the box and show the
        // pearls while the server has not answered.
        return;
    }
    case RefGiftboxReward::TYPE::INSTANT_PRODUCT:
        if (const RefInstantProduct* product = GetInstantProduct(*row))
        {
            owner->HandleMessage(GAME_MESSAGE::TAKE_INSTANT_PRODUCT,
                                 MakeGameMessageArgs(product->idx, false, true));
            break;
        }
        lumar::Log::Error("sub_type 에 잘못된 값을 입력했습니다. (gift box row {}: '{}')", row->idx,
                          row->sub_type);
        RestoreBox();
        return;
    default:
        lumar::Log::Error("새로운 선물상자 리워드를 추가해주세요. (gift box row {})", row->idx);
        RestoreBox();
        return;
    }
    Grant(*row);
}

void CGiftboxManager::Grant(const RefGiftboxReward& row)
{
    // Scheduled before the window opens, so the next wait does not depend on the player closing
    // it. For vitality, the save inside also comes after the amount was added.
    SetNewTime();
    lumar::Weak<CGiftboxManager> self(this);
    const int idx = row.idx;
    // An instant product's description is already a full text with title; the other types are put
    // into the common item sentence.
    const std::string desc = row.type == RefGiftboxReward::TYPE::INSTANT_PRODUCT
                                 ? GetDesc(row)
                                 : Texts().GetFormat("popup_itemget_single_desc", {GetDesc(row)});
    Rewards().ShowItemGet(
        [self, idx]
        {
            const RefGiftboxReward* shown = RefGiftboxReward::Find(idx);
            if (self && shown != nullptr)
                self->ShowMessage(*shown);
        },
        GetIconName(row), Texts().Get("popup_itemget_title"), desc);
}

// Starts the next cycle: stores and saves the new time, hides the box with touch off, then
// restarts the check. Touch has to be off, because StartAnimation does nothing while it is on.
void CGiftboxManager::SetNewTime()
{
    CUser* owner = user.get();
    if (owner == nullptr)
        return;
    owner->userData().giftbox.SetNewTime(refGiftbox != nullptr ? refGiftbox->wait_time : 0,
                                         GetCoolTimeDecrease());
    owner->Save(false);
    if (CGiftbox* box = giftbox.get())
    {
        box->OnSetEnableTouch(false);
        box->OnDisableObj();
    }
    if (check_)
        StopCoroutine(check_);
    check_ = StartCoroutine(RoutineCheck(false));
}

void CGiftboxManager::ShowMessage(const RefGiftboxReward& row)
{
    // These types get no notification after the item window; vitality and pearls do.
    if (row.type == RefGiftboxReward::TYPE::BOOSTER || row.type == RefGiftboxReward::TYPE::INSTANT_PRODUCT)
        return;
    Rewards().Notify(row.icon_name, Texts().GetFormat("popup_itemget_single_desc", {GetDesc(row)}));
}

std::string CGiftboxManager::GetIconName(const RefGiftboxReward& row)
{
    if (row.type == RefGiftboxReward::TYPE::INSTANT_PRODUCT)
    {
        const RefInstantProduct* product = GetInstantProduct(row);
        return product != nullptr ? product->icon_name : row.icon_name;
    }
    if (row.type == RefGiftboxReward::TYPE::BOOSTER)
    {
        RefBooster booster;
        // If the sub type leads to no booster, the row's own icon is used, as for a missing
        // instant product above.
        return GetDataBooster(row, booster) ? booster.icon_name : row.icon_name;
    }
    return row.icon_name;
}

std::string CGiftboxManager::GetDesc(const RefGiftboxReward& row)
{
    switch (row.type)
    {
    case RefGiftboxReward::TYPE::VITALITY:
        return Texts().GetFormat(row.key_desc, {NumberUtil::StringTrans(VitalityOf(row), 3)});
    case RefGiftboxReward::TYPE::INSTANT_PRODUCT:
    {
        const RefInstantProduct* product = GetInstantProduct(row);
        if (product == nullptr)
            return {};
        // Title and description on two lines. The amount is the income of all corals times the
        // duration: 200 over 3600 gives 720000.
        return product->GetTitleText(Texts().Get(product->name_key)) + "\n" +
               product->GetDescText(Texts().Get(product->desc_key),
                                    NumberUtil::StringTrans(CCoralManager::GetCoralValueAll() *
                                                                static_cast<double>(product->duration),
                                                            3));
    }
    case RefGiftboxReward::TYPE::BOOSTER:
    {
        RefBooster booster;
        if (!GetDataBooster(row, booster))
            return {};
        const std::string minutes = Minutes(static_cast<double>(row.amount));
        // A discount is stored as a fraction and shown as a percentage, 0.2 becoming 20, while a
        // production increase is shown as stored. Other booster types get an empty text.
        if (booster.booster_type == BOOSTER_TYPE::FISHCOST_DISCOUNT)
            return Texts().Get(booster.name_key) + "\n" +
                   Texts().GetFormat("popup_giftbox_boost1",
                                     {lumar::compat::FormatCustom(booster.value * 100.0, 1, 6), minutes});
        if (booster.booster_type == BOOSTER_TYPE::PRODUCT_INCREASE)
            return Texts().Get(booster.name_key) + "\n" +
                   Texts().GetFormat("popup_giftbox_boost2",
                                     {lumar::compat::FormatCustom(booster.value, 1, 6), minutes});
        return {};
    }
    default:
        // Pearls arrive here too and show the plain amount from the row.
        return Texts().GetFormat(row.key_desc, {std::to_string(row.amount)});
    }
}

// Reads the sub type as a booster index. A text that is no number and an index without a row both
// give false, and out is then left untouched.
bool CGiftboxManager::GetDataBooster(const RefGiftboxReward& row, RefBooster& out)
{
    const std::optional<int> idx = NumberUtil::ParseInt(row.sub_type);
    const RefBooster* booster = idx ? RefBooster::Find(*idx) : nullptr;
    if (booster == nullptr)
        return false;
    // A copy takes the gift row's amount, so the shared table row keeps its own values.
    out = RefBooster::Copy(*booster);
    out.SetAnotherValue(static_cast<float>(row.amount), 0.0f);
    return true;
}

const RefInstantProduct* CGiftboxManager::GetInstantProduct(const RefGiftboxReward& row)
{
    const std::optional<int> idx = NumberUtil::ParseInt(row.sub_type);
    // Null covers both a sub type that is no number and an index without a product, so callers
    // test just once.
    return idx ? RefInstantProduct::Find(*idx) : nullptr;
}

} // namespace ExpansionMap
