/*
 * Moves a page dot toward a target look frame by frame. The first successful FindImage also takes
 * the dot's own colour and size as the targets.
 */
#include "game/screens/shop/CPageDotTweener.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ExpansionMap
{

void CPageDotTweener::FindImage()
{
    if (image != nullptr)
        return;
    image = gameObject().GetComponent<lumar::ui::Image>();
    if (image != nullptr)
    {
        targetColor = image->color;
        targetSize = lumar::ui::EnsureRect(gameObject()).sizeDelta();
    }
}

void CPageDotTweener::Awake()
{
    FindImage();
}

void CPageDotTweener::Update()
{
    FindImage();
    if (image == nullptr)
        return;
    // The clamp prevents overshoot: a 0.1 s frame gives 0.3, and from a third of a second on the
    // factor is 1.
    const float t = glm::clamp(kSpeed * lumar::Time::deltaTime(), 0.0f, 1.0f);
    lumar::ui::RectTransform& rect = lumar::ui::EnsureRect(gameObject());
    rect.SetSizeDelta(glm::mix(rect.sizeDelta(), targetSize, t));
    image->color = glm::mix(image->color, targetColor, t);
}

void CPageDotTweener::SetTargetProperty(glm::vec4 color, glm::vec2 size)
{
    // Must come before the assignments, or a later first find would overwrite the new targets.
    FindImage();
    targetColor = color;
    targetSize = size;
}

} // namespace ExpansionMap
