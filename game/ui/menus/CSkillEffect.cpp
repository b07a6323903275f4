/*
 * Shows and hides the scene effects of three skills. Initialize stores the row and the root object
 * and lets each class find its parts in SetObjs; after that the OnEffect calls switch the root on
 * and off. The whale effect does more: it also owns a payout label that lives under the UI, and
 * times the label and its own disappearance with two coroutines. Initialize must come first, as
 * the other calls rely on obj_root.
 */
#include "game/ui/menus/CSkillEffect.h"

#include <glm/vec3.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scene/AudioManager.h"
#include "game/scene/CCameraManager.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
// Accepts null, so effects whose optional parts weren't found can be switched without checks at
// each call.
void SetActive(lumar::GameObject* object, bool active)
{
    if (object != nullptr)
        object->SetActive(active);
}

// Shows the object and plays its particles from their start.
void ShowAndPlay(lumar::GameObject* object)
{
    if (object == nullptr)
        return;
    object->SetActive(true);
    for (lumar::particles::ParticleSystem* particles :
         object->GetComponentsInChildren<lumar::particles::ParticleSystem>())
        particles->Play();
}
} // namespace

void CSkillEffect::Initialize(const RefSkill* row)
{
    refSkill = row;
    // Must be set before SetObjs, whose overrides hide the effect through obj_root.
    obj_root = &gameObject();
    SetObjs();
}

// Does nothing by default; the whale overrides it to show its payout.
void CSkillEffect::OnEffect_GetReward(const std::string&) {}

// ---- automatic taps ----

void CSkillEffect_102001::SetObjs()
{
    SetActive(obj_root, false);
}
void CSkillEffect_102001::OnEffect_Active()
{
    ShowAndPlay(obj_root);
}
void CSkillEffect_102001::OnEffect_Finish()
{
    SetActive(obj_root, false);
}
void CSkillEffect_102001::OnEffect_Reset()
{
    SetActive(obj_root, false);
}

// ---- bloom ----

void CSkillEffect_102003::SetObjs()
{
    SetActive(obj_root, false);
    if (lumar::Transform* part = transform().Find("ef_sc"))
        tweener = &part->gameObject();
}
void CSkillEffect_102003::OnEffect_Active()
{
    // Shown again from its start: its particles and clips begin anew.
    SetActive(tweener, false);
    SetActive(obj_root, true);
    ShowAndPlay(tweener);
}
void CSkillEffect_102003::OnEffect_Finish()
{
    SetActive(obj_root, false);
}
void CSkillEffect_102003::OnEffect_Reset()
{
    SetActive(obj_root, false);
}

// ---- the whale's payout text ----

void CSkillVailityEffect_102002::Awake()
{
    if (lumar::Transform* t = transform().Find("effect/Text"))
    {
        text = t->gameObject().GetComponent<lumar::ui::Text>();
        animator = t->gameObject().GetComponent<lumar::anim::Animator>();
    }
    if (lumar::Transform* p = transform().Find("effect/Particle System"))
        particle = p->gameObject().GetComponent<lumar::particles::ParticleSystem>();
}

void CSkillVailityEffect_102002::SetText(const std::string& value)
{
    if (text != nullptr)
        text->SetText(value);
}

void CSkillVailityEffect_102002::Play()
{
    if (animator != nullptr)
        animator->Play("UI_Vitality", -1, 0.0f);
    if (particle != nullptr)
        particle->Play();
}

// ---- the whale ----

float CSkillEffect_102002::ScaleAt(int evolutionLevel)
{
    // Level 2 and above all give full size. OnEffect_Active passes 0 when there is no user, which
    // gives 0.65.
    return evolutionLevel <= 0 ? 0.65f : (evolutionLevel == 1 ? 0.85f : 1.0f);
}

void CSkillEffect_102002::SetObjs()
{
    SetActive(obj_root, false);
    if (lumar::Transform* whale = transform().Find("whale_mesh/test_fish_hump_back_001"))
    {
        transform_whale = whale;
        ani = whale->gameObject().GetComponent<lumar::anim::Animation>();
    }
    if (lumar::Transform* breath = transform().Find("ef_whale_breath"))
        obj_breath = &breath->gameObject();
    CreateVitalityEffect();
    SetActive(obj_breath, false);
}

void CSkillEffect_102002::CreateVitalityEffect()
{
    // Without the UI or the resource there is no label. The whale still plays, and HeartRoutine
    // ends early on the empty vitality_effect.
    if (!CUIManager::Exists() || !lumar::Resources::Exists(PATH_VITALITY))
        return;
    CUIManager& ui = CUIManager::Instance();
    lumar::GameObject* object = lumar::Resources::Instantiate(PATH_VITALITY, &ui.transform());
    if (object == nullptr)
        return;
    object->transform().SetLocalPosition(glm::vec3(0.0f));
    object->transform().SetLocalScale(glm::vec3(1.0f));
    // Under the popups, so that they cover it.
    if (lumar::GameObject* popups = ui.popup_root())
        object->transform().SetSiblingIndex(popups->transform().GetSiblingIndex());
    // Held weakly because the label is a child of the UI and can be destroyed apart from the
    // whale. Each use therefore fetches it again and checks for null.
    vitality_effect =
        lumar::Weak<CSkillVailityEffect_102002>(&object->AddComponent<CSkillVailityEffect_102002>());
    object->SetActive(false);
}

void CSkillEffect_102002::OnEffect_Active()
{
    CCameraManager::Instance().ViewReset(0.5f, {});
    CUser* user = CUser::Current();
    obj_root->transform().SetLocalScale(
        glm::vec3(ScaleAt(user != nullptr ? user->userData().stone.evolutionLevel : 0)));
    // A HideRoutine left from an earlier run would hide the whale in the middle of this one. Since
    // stopping it also cancels the hiding of the label, the label is switched off by hand below.
    StopAllCoroutines();
    // Switching off and on again makes a whale that is still visible start anew.
    SetActive(obj_root, false);
    SetActive(obj_root, true);
    if (CSkillVailityEffect_102002* text = vitality_effect.get())
        text->gameObject().SetActive(false);
    if (ani != nullptr)
        ani->Play(ANI_NAME);
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->skill_102002);
}

// Starts the label and the hiding side by side from the same moment, so the label shows for
// WAIT_TIME less kHeartDelay and kHeartDelay has to stay the smaller. A further reward cancels
// both and starts the waits over.
void CSkillEffect_102002::OnEffect_GetReward(const std::string& amount)
{
    StopAllCoroutines();
    ShowAndPlay(obj_breath);
    StartCoroutine(HeartRoutine(amount));
    StartCoroutine(HideRoutine());
}

// Takes the text by value, because the routine outlives the call and a reference could dangle by
// the time the wait is over.
lumar::Routine CSkillEffect_102002::HeartRoutine(std::string amount)
{
    co_await lumar::WaitForSeconds{kHeartDelay};
    CSkillVailityEffect_102002* label = vitality_effect.get();
    if (label == nullptr || transform_whale == nullptr || !CUIManager::Exists())
        co_return;
    label->SetText(amount);
    lumar::ui::RectTransform& rect = lumar::ui::EnsureRect(label->gameObject());
    const glm::vec2 canvasPoint =
        CUIManager::Instance().WorldToUISpace(transform_whale->position() + glm::vec3(0.0f, 0.3f, 0.5f));
    if (lumar::ui::RectTransform* parent = rect.parentRect())
    {
        const lumar::ui::Rect area = parent->rect();
        const glm::vec2 local = parent->CanvasToLocal(canvasPoint);
        const glm::vec2 anchorLow = area.min + rect.anchorMin() * area.size();
        const glm::vec2 anchorHigh = area.min + rect.anchorMax() * area.size();
        // An anchored position counts from the anchor point, not from the parent's origin, so that
        // point is subtracted. In a parent from -400 to 400, a target at 120 gives 120 with both
        // anchors at 0.5, but 520 with both at 0.
        rect.SetAnchoredPosition(local - (anchorLow + (anchorHigh - anchorLow) * rect.pivot()));
    }
    label->gameObject().SetActive(true);
    label->Play();
}

lumar::Routine CSkillEffect_102002::HideRoutine()
{
    co_await lumar::WaitForSeconds{WAIT_TIME};
    if (CSkillVailityEffect_102002* text = vitality_effect.get())
        text->gameObject().SetActive(false);
    SetActive(obj_root, false);
    SetActive(obj_breath, false);
}

void CSkillEffect_102002::OnDestroy()
{
    // The label isn't a child of the whale, so it would stay behind in the UI if it weren't
    // destroyed here.
    if (CSkillVailityEffect_102002* label = vitality_effect.get())
        lumar::GameObject::Destroy(&label->gameObject());
}

// Registers the three effects by name. The payout label isn't among them; CreateVitalityEffect
// adds it in code.
void RegisterSkillEffectComponents()
{
    lumar::resources::ComponentRegistry::Register<CSkillEffect_102001>("CSkillEffect_102001");
    lumar::resources::ComponentRegistry::Register<CSkillEffect_102002>("CSkillEffect_102002");
    lumar::resources::ComponentRegistry::Register<CSkillEffect_102003>("CSkillEffect_102003");
}

} // namespace ExpansionMap
