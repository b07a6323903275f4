/*
 * Spawns hearts on a timer, turns pointer touches into rewards and resizes the hearts' colliders
 * each frame. Initialize only registers handlers; the bubble row, the pool and the spawn routine
 * come with the user-created message, and until then spawning and rewards do nothing. A touch runs
 * from the ray in Update through OnTouch to GetReward, while the object returns to the pool
 * through the bubble's own finish callback. Popup and creation-scene messages hide or show the
 * bubbles that are out.
 */
#include "game/fish/CFishBubbleManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Localization.h"
#include "game/base/BigInteger.h"
#include "game/base/NumberUtil.h"
#include "game/base/Service.h"
#include "game/fish/CFishBubble.h"
#include "game/fish/CFishBubblePool.h"
#include "game/fish/CFishCreationView.h"
#include "game/fish/IFishNotices.h"
#include "game/fish/IFishScreens.h"
#include "game/fish/IFishSounds.h"
#include "game/fish/ai/CFish.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CStoneManager.h"
#include "game/progression/UnlockActionSender.h"
#include "game/tables/RefBubble.h"
#include "game/tables/RefFish.h"
#include "game/tables/SharedEnums.h"
#include "game/tables/TableRandom.h"
#include "game/userdata/CUser.h"
#include "game/userdata/FishManagement.h"

namespace ExpansionMap
{

namespace
{
// The camera that draws the game, when it is enabled.
lumar::render::Camera* MainCamera()
{
    lumar::render::Camera* camera = lumar::render::Camera::main();
    return camera != nullptr && camera->isActiveAndEnabled() ? camera : nullptr;
}
} // namespace

void CFishBubbleManager::Initialize(CUser& owner, LiveFishes liveFishes)
{
    user = &owner;
    liveFishes_ = std::move(liveFishes);
    user->RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                 [this](const GameMessageArgs& a) { OnPostCreateUser(a); });
    user->RegisterMessageHandler(GAME_MESSAGE::ADD_BUBBLE_BONUS,
                                 [this](const GameMessageArgs& a) { OnAddBonus(a); });
    user->RegisterMessageHandler(GAME_MESSAGE::START_CREATE_FISH,
                                 [this](const GameMessageArgs& a) { DisableShow(a); });
    user->RegisterMessageHandler(GAME_MESSAGE::FINISH_CREATE_FISH,
                                 [this](const GameMessageArgs& a) { EnableShow(a); });
    user->RegisterMessageHandler(GAME_MESSAGE::SHOW_UI, [this](const GameMessageArgs& a) { DisableShow(a); });
    user->RegisterMessageHandler(GAME_MESSAGE::HIDE_UI, [this](const GameMessageArgs& a) { EnableShow(a); });
}

void CFishBubbleManager::OnPostCreateUser(const GameMessageArgs& /*args*/)
{
    refData = RefBubble::FindDefualt();
    if (refData == nullptr)
    {
        lumar::Log::Error("heart bubbles: no default bubble row");
        return;
    }
    lumar::Transform* parent = Service<IFishScreens>::Get().MainRoot();
    // Created again: one pool only, the old one with its bubbles goes.
    if (CFishBubblePool* old = pool_.get())
        lumar::GameObject::Destroy(&old->gameObject());
    pool_ = CFishBubblePool::Create(*refData, parent);
    // A spawn loop left from an earlier call must stop first, or two loops would run side by side
    // and double the spawn rate.
    StopAllCoroutines();
    StartCoroutine(SpawnRoutine());
}

void CFishBubbleManager::OnAddBonus(const GameMessageArgs& args)
{
    // Cut to a whole number and held inside int: doubled rewards alone would overflow it in 31 steps.
    const double grown = static_cast<double>(bonus) * static_cast<double>(GetGameMessageArg<float>(args, 0));
    // This test has to come before the clamp: std::clamp lets a NaN through, and converting NaN to
    // int is undefined.
    if (std::isnan(grown))
    {
        lumar::Log::Warning("[CFishBubbleManager] bubble bonus factor is not a number; the bonus stays {}",
                            bonus);
        return;
    }
    // A bonus of 3 with factor 1.5 gives 4.5 and is stored as 4; 2000000000 with factor 2 is held
    // at 2147483647.
    bonus =
        static_cast<int>(std::clamp(std::trunc(grown), static_cast<double>(std::numeric_limits<int>::min()),
                                    static_cast<double>(std::numeric_limits<int>::max())));
}

bool CFishBubbleManager::EnableActive()
{
    return !Service<IFishScreens>::Get().IsPopup() && !CFishCreationView::IsPlayCreationEffect;
}

void CFishBubbleManager::DisableShow(const GameMessageArgs& /*args*/)
{
    if (pool_.get() != nullptr && !EnableActive())
        pool_->OnHide();
}

void CFishBubbleManager::EnableShow(const GameMessageArgs& /*args*/)
{
    // One screen closing is not enough: another popup may still be open or a creation scene
    // running, so the state is checked again here.
    if (pool_.get() != nullptr && EnableActive())
        pool_->OnShow();
}

lumar::Routine CFishBubbleManager::SpawnRoutine()
{
    const float interval = refData != nullptr ? refData->interval : 0.0f;
    // This wait adds to the one that opens the loop, so the first attempt comes after two
    // intervals: with 30 s, at 60 s, then at 90 s and so on.
    co_await lumar::WaitForSeconds{interval};
    for (;;)
    {
        co_await lumar::WaitForSeconds{interval};
        RefreshPool();
    }
}

void CFishBubbleManager::RefreshPool()
{
    if (!EnableActive() || refData == nullptr || refData->total_count <= 0 || !liveFishes_)
        return;
    const std::vector<CFish*> fishes = liveFishes_();
    if (fishes.empty() || pool_.get() == nullptr)
        return;
    // With 5 fish the bounds are 0 and 4. If the drawn fish already has a bubble, the pool ignores
    // the call and this attempt is spent without a second draw.
    const int index = TableRandom::RangeInt(0, static_cast<int>(fishes.size()) - 1);
    if (CFish* fish = fishes[static_cast<std::size_t>(index)])
        pool_->Refresh(*fish, refData->duration);
}

void CFishBubbleManager::Update()
{
    using lumar::platform::Input;
    lumar::render::Camera* camera = MainCamera();
    if (camera == nullptr)
    {
        // A release while the camera is off is missed; a pointer that merely hovers must not collect.
        is_dragging = false;
        return;
    }
    if (Input::GetMouseButtonDown(0))
        is_dragging = true;
    else if (Input::GetMouseButtonUp(0))
        is_dragging = false;
    // While the button is held a ray is cast every frame, not just on the press, which is how one
    // swipe collects several hearts.
    if (!is_dragging)
        return;
    const lumar::render::Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    if (auto hit = lumar::physics::Physics::Raycast({ray.origin, ray.direction});
        hit && hit->collider != nullptr)
        OnTouch(*hit->collider);
}

void CFishBubbleManager::OnTouch(lumar::physics::Collider& hit)
{
    if (!hit.CompareTag(kBubbleTag))
        return;
    // The collider sits on a child object, while the bubble component is on the object above it.
    CFishBubble* bubble = hit.GetComponentInParent<CFishBubble>();
    if (bubble == nullptr)
        return;
    CFish* fish = bubble->fish.get();
    if (fish == nullptr)
        return;
    fish->SendStateMessage(AIStateMessage::ON_TOUCH_HEART, EmptyGameMessageArgs());
    // Finishing resets the bubble's fish and gives its object back to the pool, so the fish
    // pointer is taken beforehand and the bubble must not be used after this call. Finishing
    // before paying also turns the object off, so a drag cannot hit the same heart again next
    // frame.
    bubble->OnFinish();
    GetReward(*fish);
}

void CFishBubbleManager::GetReward(CFish& fish)
{
    if (user == nullptr || refData == nullptr)
        return;
    const float multiple = refData->multiple;
    // Each owned cash fish multiplies the factor by multiple times its count, and the last
    // multiplication applies multiple once more. With multiple 2 and cash fish counts of 1 and 3,
    // the factor is 2 * 6 = 12 and the reward 24 stone values; with no cash fish it is 2.
    double factor = 1.0;
    if (const FishManagement* owned = user->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL))
        for (const FishTankSlot& slot : owned->fishInventory.fishes)
        {
            const RefFish* row = RefFish::Find(slot.refFishIdx);
            // A slot left empty owns nothing and must not zero the reward.
            if (row != nullptr && row->purchase_currency == SHOP_PURCHASE_CURRENCY::CASH &&
                slot.GetCount() > 0)
                factor *= static_cast<double>(multiple) * slot.GetCount();
        }
    const BigInteger reward = CStoneManager::GetStoneValue() * factor * static_cast<double>(multiple);
    user->userData().vitality.IncreaseVitiality(reward);
    user->HandleMessage(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION,
                        MakeGameMessageArgs(MISSION_TYPE::TAP_FISH_COUNT, 1));
    if (const RefFish* row = fish.refFish())
        UnlockActionSender::SendFishBubbleCount(*row);
    UnlockActionSender::SendTotalFishBubbleCount();

    const std::string text = NumberUtil::StringTrans(reward, 3);
    // Only the floating text needs an anchor; a fish without one still gives the notification and
    // the sound.
    if (lumar::Transform* anchor = fish.GetTransformBubble())
        Service<IFishNotices>::Get().ShowVitalityText(text, anchor->position(), 1.0f, 1.0f);
    auto& texts = lumar::ui::Localization::Shared();
    // The amount is formatted into the inner text first, and that result then fills the outer
    // line.
    const std::string line =
        texts.GetFormat("bubble_touchlog", {texts.GetFormat("popup_giftbox_vatality", {text})});
    Service<IFishNotices>::Get().ShowNotification(std::string("IC_heart_C"), line, 26.0f, 24.0f);
    Service<IFishSounds>::Get().PlayBubbleTouchSound();
}

float CFishBubbleManager::ColliderRadius(float distance)
{
    // Distance 25 gives m = 5 and (0.625 + 0.2 + 0.02) / 1.8, about 0.47. Near the camera the
    // floor holds the radius at 0.45 / 1.8 = 0.25. Because m falls back to 0 at each multiple of
    // 10, the radius drops slightly there instead of growing evenly.
    const float m = std::fmod(distance, 10.0f);
    return std::max(distance / 10.0f * 0.25f + 0.2f + m * 0.004f, 0.45f) / 1.8f;
}

glm::vec3 CFishBubbleManager::ColliderCenter(float distance)
{
    const float m = std::fmod(distance, 10.0f);
    // Distance 25 gives e = 0.375 + 0.2 + 0.05 = 0.625, so the centre is about (-0.031, 0.417,
    // -0.031). The floor of 0.4 applies to the height only.
    const float e = distance / 100.0f * 1.5f + 0.2f + m * 0.01f;
    return glm::vec3(e * -0.05f, std::max(e, 0.4f) / 1.5f, e * -0.05f);
}

void CFishBubbleManager::OnEndOfFrame()
{
    CFishBubblePool* bubbles = pool_.get();
    lumar::render::Camera* camera = MainCamera();
    if (bubbles == nullptr || camera == nullptr)
        return;
    const glm::vec3 eye = camera->transform().position();
    for (CFishBubble* bubble : bubbles->scripts())
    {
        // Awake leaves these null when the bubble object lacks the matching child or component.
        if (bubble->col == nullptr || bubble->obj_particle == nullptr)
            continue;
        const float d = glm::distance(eye, bubble->obj_particle->transform().position());
        bubble->col->SetRadius(ColliderRadius(d));
        bubble->col->SetCenter(ColliderCenter(d));
    }
}

} // namespace ExpansionMap
