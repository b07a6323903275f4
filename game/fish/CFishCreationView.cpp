/*
 * Runs the creation scene of one fish as a coroutine and queues the fish that arrive meanwhile.
 * PlayFishCreationEffect places the effect object made in Awake and starts CreationRoutine, which
 * hands the fish to HoldRelicFish, advances tint, camera and sparks frame by frame, and gives the
 * fish back through FinishToGetRelicFish. While a fish is held, relicFishModel,
 * bakupTargetMaterials and lifeMaterials_ are parallel lists, one index per renderer. playing_
 * decides between starting and queueing, and released_ tells the code after RestoreRelicFish
 * whether the fish may still be handled. OnDisable undoes the same state when the scene is cut
 * short.
 */
#include "game/fish/CFishCreationView.h"

#include <algorithm>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Localization.h"
#include "game/base/Service.h"
#include "game/fish/CCreationArea.h"
#include "game/fish/CFishCreateEffect.h"
#include "game/fish/ICreationCamera.h"
#include "game/fish/IFishNotices.h"
#include "game/fish/IFishScreens.h"
#include "game/fish/IFishSounds.h"
#include "game/fish/IPhotoMode.h"
#include "game/progression/IFishUnlockPopups.h"
#include "game/progression/ITutorialState.h"
#include "game/fish/ai/CFish.h"
#include "game/tables/RefFish.h"
#include "game/userdata/CUser.h"
#include "game/userdata/FishManagement.h"

namespace ExpansionMap
{

namespace
{
// Maps byte channels to the 0 to 1 range. The conversion to float comes before the division, so
// 223 gives about 0.875 and not an integer 0.
glm::vec4 ToColor(glm::u8vec4 c)
{
    return glm::vec4(c) / 255.0f;
}

// HoldRelicFish and UpdateRelicFishScale write the tint under this key and CurrentTint reads it
// back, so they have to share it.
constexpr const char* kColorKey = "_Color";
} // namespace

void CFishCreationView::Awake()
{
    lumar::GameObject* effect = lumar::Resources::Instantiate(kEffectResource);
    CFishCreateEffect* component = effect != nullptr ? effect->GetComponent<CFishCreateEffect>() : nullptr;
    if (component == nullptr)
    {
        // createEffect_ stays empty after this, which is why the other methods test it before each
        // use.
        lumar::Log::Error("fish creation view: no CFishCreateEffect in {}", kEffectResource);
        return;
    }
    createEffect_ = component;
    component->Initialize();
}

void CFishCreationView::OnDisable()
{
    // Fish kept for a scene that will not come go into the world as fish without a scene do; not while
    // the view is torn down, when what the fish read may already be gone.
    const bool letGo = !isDestroyed();
    std::deque<WaitingFish> waiting;
    // The swap empties the member queue before any fish is activated, so code set off by SetActive
    // or StartAIController finds no fish waiting.
    waiting.swap(waiting_);
    for (const WaitingFish& entry : waiting)
        if (CFish* next = letGo ? entry.fish.get() : nullptr;
            next != nullptr && next->transform().parent() == entry.parent.get())
        {
            next->gameObject().SetActive(true);
            next->StartAIController(true);
        }
    if (!playing_)
        return;
    // From here the steps mirror the end of CreationRoutine. RestoreRelicFish has to come before
    // the test of released_ below, because it sets that flag anew for the fish held now.
    playing_ = false;
    RestoreRelicFish();
    if (CFishCreateEffect* effect = createEffect_.get())
        effect->HideCreateEffect();
    if (CFish* held = letGo && released_ ? relicFish_.get() : nullptr)
    {
        // A fish that has had its scene, even a shortened one, starts its AI with false; the
        // waiting ones above, which had none, start with true, as in
        // CFishManager::CreateFishInstance.
        held->gameObject().SetActive(true);
        held->StartAIController(false);
    }
    IsPlayCreationEffect = false;
    Service<IFishUnlockPopups>::Get().EnableFishPopup();
}

void CFishCreationView::OnDestroy()
{
    // Awake instantiates the effect without naming a parent, so it is destroyed here explicitly
    // and not left to go with the view.
    if (CFishCreateEffect* effect = createEffect_.get())
        lumar::GameObject::Destroy(&effect->gameObject());
    // The flag is static and shared by all views, so it is cleared only when this view's own scene
    // was the one running.
    if (playing_)
        IsPlayCreationEffect = false;
    playing_ = false;
}

// A CUser on the same object takes precedence over the current one. The result may be null, in
// which case Send drops the message and the scene goes on.
CUser* CFishCreationView::User() const
{
    if (CUser* own = GetComponent<CUser>())
        return own;
    return CUser::Current();
}

void CFishCreationView::Send(GAME_MESSAGE message, const GameMessageArgs& args)
{
    if (CUser* user = User())
        user->HandleMessage(message, args);
}

void CFishCreationView::PlayFishCreationEffect(CFish& fish)
{
    if (playing_)
    {
        // Holding a second fish would overwrite the first one's kept materials.
        fish.gameObject().SetActive(false);
        waiting_.push_back(
            {lumar::Weak<CFish>(&fish), lumar::Weak<lumar::Transform>(fish.transform().parent())});
        return;
    }
    // Set before the coroutine starts, so a fish that arrives during its first steps is already
    // queued.
    playing_ = true;
    SetPositionToCreationArea(fish);
    Send(GAME_MESSAGE::DISABLE_UI);
    // The scene spans many frames in which the fish can go away, hence the weak reference that
    // CreationRoutine tests again before each use.
    StartCoroutine(CreationRoutine(lumar::Weak<CFish>(&fish)));
}

void CFishCreationView::SetPositionToCreationArea(const CFish& fish)
{
    CFishCreateEffect* effect = createEffect_.get();
    CCreationArea* area = Service<ICreationCamera>::Get().CreationArea();
    // If anything is missing, the effect stays where it was and the scene still plays there. The
    // same holds when the area has no point for this creation_place.
    if (effect == nullptr || area == nullptr || fish.refFish() == nullptr)
    {
        lumar::Log::Warning("fish creation view: no creation area for the scene");
        return;
    }
    if (lumar::Transform* point = area->GetPosition(fish.refFish()->creation_place))
        effect->transform().SetPosition(point->position());
}

float CFishCreationView::GetCreationAngleByFishType(const CFish& fish)
{
    const RefFish* row = fish.refFish();
    if (row == nullptr)
        return 0.0f;
    switch (row->creation_place)
    {
    case CREATION_TYPE::Fly:
    case CREATION_TYPE::Land:
        return 30.0f;
    default:
        return 0.0f;
    }
}

void CFishCreationView::Callback_PopupFishGet(const RefFish& refFish)
{
    auto& texts = lumar::ui::Localization::Shared();
    // Two lookups: the fish's name is translated first and then inserted into the translated
    // sentence.
    const std::string text = texts.GetFormat("textlog_fishcreate", {texts.Get(refFish.textcode_name)});
    Service<IFishNotices>::Get().ShowNotification(refFish.icon, text, 30.0f, 30.0f);
    Service<IFishSounds>::Get().PlayNotificationSound();
}

// Depends on relicFish_, so it gives the right colour only after HoldRelicFish has set it. Fish
// that can fly start from black, the others from light blue, both with alpha 30.
glm::u8vec4 CFishCreationView::StartColor() const
{
    const CFish* fish = relicFish_.get();
    const bool canFly = fish != nullptr && fish->refFish() != nullptr && fish->refFish()->CanFlying();
    return canFly ? colorStartDrak : colorStart;
}

void CFishCreationView::HoldRelicFish(CFish& fish)
{
    // Assigned first because StartColor, used further down for the initial tint, reads it.
    relicFish_ = &fish;
    CFishCreateEffect* effect = createEffect_.get();
    if (effect != nullptr)
        effect->ShowCreateEffect();

    lumar::Transform* hold = effect != nullptr ? effect->holdFishTransform() : nullptr;
    lumar::Transform& body = fish.transform();
    if (hold != nullptr)
        body.SetParent(hold, false);
    // Position, angles and scale are all overwritten relative to the new parent, so nothing of the
    // fish's former placement shows in the sphere.
    body.SetLocalPosition(glm::vec3(0.0f));
    body.SetLocalEulerAngles(glm::vec3(0.0f, -90.0f, 0.0f));
    const RefFish* row = fish.refFish();
    const float scale = row != nullptr ? row->GetRandomIngameScale() : 1.0f;
    body.SetLocalScale(glm::vec3(scale));

    if (row != nullptr && row->creation_place == CREATION_TYPE::Sea)
        fish.PlayAnimation(ANIMAL_AI_STATE::SWIM);

    // The three lists are refilled together in the loop below. A push to one without the others
    // would make RestoreRelicFish give a renderer the wrong materials.
    relicFishModel.clear();
    bakupTargetMaterials.clear();
    lifeMaterials_.clear();
    const std::shared_ptr<lumar::render::Material> life = effect != nullptr ? effect->lifeMaterial : nullptr;
    if (life == nullptr)
        lumar::Log::Warning("fish creation view: no life material; the fish keeps its own");
    const glm::vec4 start = ToColor(StartColor());
    for (lumar::render::MeshRenderer* renderer :
         fish.gameObject().GetComponentsInChildren<lumar::render::MeshRenderer>(true))
    {
        relicFishModel.emplace_back(renderer);
        // Saved before SetMaterials replaces them; taken afterwards, the backup would hold the
        // tinted material.
        bakupTargetMaterials.push_back(renderer->sharedMaterials());
        if (life == nullptr)
        {
            // A null entry keeps the indices aligned; UpdateRelicFishScale and CurrentTint skip
            // it.
            lifeMaterials_.push_back(nullptr);
            continue;
        }
        // Each renderer gets its own clone, so the changing tint does not alter the authored
        // lifeMaterial, which later scenes clone again.
        std::shared_ptr<lumar::render::Material> tinted = life->Clone();
        tinted->SetColor(kColorKey, start);
        lifeMaterials_.push_back(tinted);
        // The new list is as long as the renderer's own, but at least one: three slots receive the
        // tinted material three times, and a renderer without materials receives it once.
        renderer->SetMaterials(std::vector<std::shared_ptr<lumar::render::Material>>(
            std::max<std::size_t>(renderer->sharedMaterials().size(), 1), tinted));
    }
}

// Changes the tint alone; the fish's scale stays as HoldRelicFish set it. With 1 s of 4 s gone, t
// is 0.25 and alpha goes from 30 to 86.25 of 255. The clamp holds t at 1 when the last frame
// overshoots, and an interval of zero gives the end colour without dividing.
void CFishCreationView::UpdateRelicFishScale()
{
    const float t =
        relicSecInterval > 0.0f ? std::clamp(relicSecCounter / relicSecInterval, 0.0f, 1.0f) : 1.0f;
    const glm::vec4 c = ToColor(StartColor()) + (ToColor(colorEnd) - ToColor(StartColor())) * t;
    for (std::size_t i = 0; i < relicFishModel.size(); ++i)
        if (relicFishModel[i].get() != nullptr && lifeMaterials_[i] != nullptr)
            lifeMaterials_[i]->SetColor(kColorKey, c);
}

glm::vec4 CFishCreationView::CurrentTint() const
{
    // The clones all receive the same colour, so the first one present speaks for the whole fish.
    // White is the answer when nothing is tinted.
    for (const auto& material : lifeMaterials_)
        if (material != nullptr)
        {
            const auto& colors = material->Properties().colors;
            const auto found = colors.find(kColorKey);
            if (found != colors.end())
                return found->second;
        }
    return glm::vec4(1.0f);
}

// Gives the materials back and then decides released_. The fish counts as released only while it
// still hangs under the effect's hold transform; then it moves to the scene root. Callers must
// read released_ after this call.
void CFishCreationView::RestoreRelicFish()
{
    for (std::size_t i = 0; i < relicFishModel.size(); ++i)
        if (lumar::render::MeshRenderer* renderer = relicFishModel[i].get())
            renderer->SetSharedMaterials(bakupTargetMaterials[i]);
    relicFishModel.clear();
    bakupTargetMaterials.clear();
    lifeMaterials_.clear();
    CFish* fish = relicFish_.get();
    // A fish taken back to its pool meanwhile is not pulled out of it.
    released_ = fish != nullptr && createEffect_.get() != nullptr &&
                fish->transform().parent() == createEffect_->holdFishTransform();
    if (released_)
        fish->transform().SetParent(nullptr, true);
}

void CFishCreationView::PlayNextWaiting()
{
    while (!waiting_.empty())
    {
        // Copied before pop_front destroys the queue's element. Entries that fail the test below
        // are dropped for good, and the loop ends at the first fish that can play.
        const WaitingFish entry = waiting_.front();
        waiting_.pop_front();
        CFish* next = entry.fish.get();
        // Gone, or taken back to its pool while it waited.
        if (next == nullptr || next->transform().parent() != entry.parent.get())
            continue;
        next->gameObject().SetActive(true);
        PlayFishCreationEffect(*next);
        return;
    }
}

void CFishCreationView::FinishToGetRelicFish()
{
    Service<ICreationCamera>::Get().SetRotateAuto(false);
    if (CFishCreateEffect* effect = createEffect_.get())
        effect->HideCreateEffect();
    // Sets released_, which CreationRoutine reads right after this method returns.
    RestoreRelicFish();
    Service<IFishSounds>::Get().FadeBackMusic();
    Service<IFishSounds>::Get().PlayFishGetSound();
    Send(GAME_MESSAGE::ENABLE_UI);
}

lumar::Routine CFishCreationView::CreationRoutine(lumar::Weak<CFish> fish)
{
    // Kept from the start: the end is reported with the fish's row even if the fish went meanwhile.
    const RefFish* row = fish.get() != nullptr ? fish->refFish() : nullptr;
    released_ = false;
    IsPlayCreationEffect = true;
    Service<IFishUnlockPopups>::Get().DisableFishPopup();
    Send(GAME_MESSAGE::START_CREATE_FISH);
    if (fish.get() != nullptr)
        HoldRelicFish(*fish);
    Service<IFishScreens>::Get().ClearUIForActionScene();
    Send(GAME_MESSAGE::BTN_VIEW_ACTIVE, MakeGameMessageArgs(false));
    Service<ICreationCamera>::Get().SaveTouchEnable();
    Service<IFishSounds>::Get().PlayCreationMusic();

    // Without a fish the camera still gets a usable focus: distance 7 and angle 0.
    CreationCameraFocus focus;
    focus.target = createEffect_.get() != nullptr ? createEffect_->effectPos() : nullptr;
    focus.targetDistance = fish.get() != nullptr ? fish->GetCreationDistance() : 7.0f;
    focus.angle = fish.get() != nullptr ? GetCreationAngleByFishType(*fish) : 0.0f;
    Service<ICreationCamera>::Get().SetAutoRotateOn(true);
    Service<ICreationCamera>::Get().SetCameraFocus(focus);

    // Both counters advance only in the loop below, so the relicSecInterval seconds start after
    // ViewInit has finished and not with the camera move.
    relicSecCounter = 0.0f;
    hitTimer_ = 0.0f;
    co_await Service<ICreationCamera>::Get().ViewInit(kViewInitSeconds);
    Service<ICreationCamera>::Get().SetRotateAuto(true);

    while (relicSecCounter < relicSecInterval)
    {
        co_await lumar::WaitForEndOfFrame{};
        const float dt = lumar::Time::deltaTime();
        relicSecCounter += dt;
        hitTimer_ += dt;
        UpdateRelicFishScale();
        // The speed grows with the elapsed time: 0.2 after 2 s and 0.4 after 4 s.
        Service<ICreationCamera>::Get().SetXVelocity(relicSecCounter * 0.1f);
        // The comparison is strict and the remainder is dropped. With frames of 0.125 s the timer
        // reaches 0.375 on the third frame, a spark flies, and counting restarts at 0.
        if (hitTimer_ > kHitInterval)
        {
            hitTimer_ = 0.0f;
            if (CFishCreateEffect* effect = createEffect_.get())
                effect->ShowHitEffect();
        }
    }

    FinishToGetRelicFish();

    // Null when the fish is gone or was taken out of the sphere; the steps below then leave it
    // alone, while interface, camera and messages are still brought to their end state.
    CFish* created = released_ ? fish.get() : nullptr;
    // A count of exactly 1 marks the first fish of its kind and triggers the new-fish display. It
    // stays 0 without a user, row or record, so nothing is announced as new.
    int owned = 0;
    if (CUser* user = User(); user != nullptr && row != nullptr)
        if (const FishManagement* management = user->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL))
            owned = management->fishInventory.GetFishCount(row->idx);
    if (created != nullptr)
    {
        created->gameObject().SetActive(true);
        created->StartAIController(false);
    }
    Service<IFishScreens>::Get().RestoreUI();
    Service<ICreationCamera>::Get().SetAutoRotateOn(false);
    if (created != nullptr)
        Service<ICreationCamera>::Get().SetTargetDistance(created->GetTargetDistance());
    if (created != nullptr)
        Service<IPhotoMode>::Get().ShowWithFocus(created->transform(), owned == 1);
    Send(GAME_MESSAGE::CHECK_CONDITION_RATEUS, MakeGameMessageArgs(false));
    Service<IFishUnlockPopups>::Get().EnableFishPopup();
    if (row != nullptr)
    {
        if (owned == 1)
            Service<IPhotoMode>::Get().ShowNewFish(*row);
        if (!Service<ITutorialState>::Get().IsForcedTutorialPlaying())
            Service<IFishScreens>::Get().ShowFishGetPopup(*row, [this](const RefFish& shown)
                                                          { Callback_PopupFishGet(shown); });
    }

    // The scene counts as running until no popup is open, so fish that arrive during the popup are
    // queued too.
    while (Service<IFishScreens>::Get().IsPopup())
        co_await lumar::NextFrame{};

    Send(GAME_MESSAGE::KEEP_RESTORE_INAPP);
    IsPlayCreationEffect = false;
    // Must be false before PlayNextWaiting, or PlayFishCreationEffect would hide the next fish and
    // queue it again. It is also cleared before FINISH_CREATE_FISH, so a handler of that message
    // can start a scene directly.
    playing_ = false;
    Send(GAME_MESSAGE::BTN_VIEW_ACTIVE, MakeGameMessageArgs(true));
    Send(GAME_MESSAGE::FINISH_CREATE_FISH, MakeGameMessageArgs(row));
    PlayNextWaiting();
}

} // namespace ExpansionMap
