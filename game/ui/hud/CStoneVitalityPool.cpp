/*
 * Shows short texts at world positions, using pooled copies of one template child. Awake prepares
 * the template and the pool, Show opens the effect screen and passes the request on, and Refresh
 * takes a copy, places it on the canvas and fills in its text. Awake must have built the pool
 * before Refresh can show anything.
 */
#include "game/ui/hud/CStoneVitalityPool.h"

#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/CAutoDestroyGameObjectPool.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

namespace
{
lumar::ui::Text* TextAt(const lumar::Transform& root, std::string_view path)
{
    lumar::Transform* child = root.Find(path);
    return child ? child->gameObject().GetComponent<lumar::ui::Text>() : nullptr;
}
} // namespace

void CStoneVitality::Awake()
{
    textVitality = TextAt(transform(), "Text");
    textShadow = TextAt(transform(), "Shadow");
}

// Writes to the texts that Awake found; one that is missing is skipped, so the shadow is optional.
void CStoneVitality::Refresh(const std::string& text)
{
    if (textVitality != nullptr)
        textVitality->text = text;
    if (textShadow != nullptr)
        textShadow->text = text;
}

void CStoneVitalityPool::Awake()
{
    lumar::Transform* effect = transform().Find(kTemplate);
    if (effect == nullptr)
    {
        lumar::Log::Error("vitality effect {}: no child \"{}\", no texts will show", gameObject().name(),
                          kTemplate);
        return;
    }
    lumar::GameObject& source = effect->gameObject();
    // The label component goes on the template before the pool is set up from it, because Refresh
    // looks for it on the copies.
    if (source.GetComponent<CStoneVitality>() == nullptr)
        source.AddComponent<CStoneVitality>();
    pool = &gameObject().AddComponent<CAutoDestroyGameObjectPool>();
    pool->Initialize(kPoolSize, source, &transform(), true);
    // The template is only a source for copies and must not show itself.
    source.SetActive(false);
}

void CStoneVitalityPool::Refresh(const std::string& text, float position_x, float position_y,
                                 float position_z, float scale_x, float scale_y)
{
    if (pool == nullptr)
        return;
    // The display time is handed over here, as nothing in this class gives the copy back.
    lumar::GameObject* copy = pool->Pop(kShowSeconds);
    if (copy == nullptr)
        return;

    glm::vec2 canvasPoint(position_x, position_y);
    // Without a UI manager, x and y are taken as canvas coordinates and z is ignored.
    if (CUIManager* ui = CUIManager::Get())
        canvasPoint = ui->WorldToUISpace(glm::vec3(position_x, position_y, position_z));
    lumar::ui::RectTransform& rect = lumar::ui::EnsureRect(*copy);
    if (lumar::ui::RectTransform* parent = rect.parentRect())
    {
        // The anchored position that puts the copy's pivot on the point.
        const lumar::ui::Rect area = parent->rect();
        const glm::vec2 local = parent->CanvasToLocal(canvasPoint);
        const glm::vec2 anchorLow = area.min + rect.anchorMin() * area.size();
        const glm::vec2 anchorHigh = area.min + rect.anchorMax() * area.size();
        // The anchored position is measured from the anchor point, which for stretched anchors is
        // picked by the pivot. In a parent from (-400, -300) with size (800, 600), anchors at (0,
        // 0) lie at (-400, -300), so a local point (120, 50) gives (520, 350). Centred anchors lie
        // at (0, 0) and give (120, 50).
        rect.SetAnchoredPosition(local - (anchorLow + (anchorHigh - anchorLow) * rect.pivot()));
    }
    else
    {
        rect.SetAnchoredPosition(canvasPoint);
    }
    copy->transform().SetLocalScale(glm::vec3(scale_x, scale_y, 1.0f));
    copy->SetActive(true);
    if (auto* label = copy->GetComponent<CStoneVitality>())
        label->Refresh(text);
}

void CStoneVitalityPool::Show(const std::string& text, float position_x, float position_y, float position_z,
                              float scale_x, float scale_y)
{
    CUIManager* ui = CUIManager::Get();
    if (ui == nullptr)
        return;
    // The screen is shown before its component is asked for; if it has none, the text is dropped.
    ui->show(UI_STATE::EFFECT_VITALITY);
    if (CStoneVitalityPool* effect = ui->get_component<CStoneVitalityPool>())
        effect->Refresh(text, position_x, position_y, position_z, scale_x, scale_y);
}

} // namespace ExpansionMap
