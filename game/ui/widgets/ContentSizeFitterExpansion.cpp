/*
 * Passes size changes of its own rectangle on to a second one. Awake resolves the target, OnEnable
 * arms the component through _isInit, and Resize, called at the end of the frame, applies the
 * difference between the current size and _sizeDelta. When the target is gone, Resize disarms the
 * component, and only an OnEnable with a target arms it again.
 */
#include "game/ui/widgets/ContentSizeFitterExpansion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace ExpansionMap
{

using lumar::ui::RectTransform;

void ContentSizeFitterExpansion::Awake()
{
    if (!resizeTarget && !resizeTargetPath.empty())
    {
        if (lumar::Transform* t = transform().Find(resizeTargetPath))
            resizeTarget = t->gameObject().GetComponent<RectTransform>();
    }
}

void ContentSizeFitterExpansion::OnEnable()
{
    if (!resizeTarget)
    {
        lumar::Log::Warning("resizeTarget is null.");
        _isInit = false;
        return;
    }
    _rectTransform = &lumar::ui::EnsureRect(gameObject());
    _isInit = true;
}

void ContentSizeFitterExpansion::OnDisable()
{
    // _sizeDelta is kept, so after enabling again only the change since the last applied size
    // reaches the target.
    _rectTransform = nullptr;
    _isInit = false;
}

void ContentSizeFitterExpansion::OnEndOfFrame()
{
    Resize(false);
}

void ContentSizeFitterExpansion::Resize(bool force)
{
    if (!_isInit || !_rectTransform)
        return;
    RectTransform* target = resizeTarget.get();
    if (!target || target->isDestroyed())
    {
        _isInit = false;
        return;
    }
    const glm::vec2 size = _rectTransform->rect().size();
    // force skips only this comparison; with an unchanged size the change is zero and the target
    // stays as it is.
    if (!force && size == _sizeDelta)
        return;
    // The target follows the change since the size last seen (the whole size the first time), so a
    // text refitted several times does not push the target further each time.
    const glm::vec2 change = size - _sizeDelta;
    // A size going from 100 x 40 to 100 x 60 is a change of (0, 20): the size delta grows by 20 in
    // y and, with DOWN, the position by 10.
    glm::vec2 position = target->anchoredPosition();
    if (anchor == Anchor::DOWN)
        position += change * 0.5f;
    else if (anchor == Anchor::TOP)
        position -= change * 0.5f;
    target->SetAnchoredPosition(position);
    target->SetSizeDelta(target->sizeDelta() + change);
    _sizeDelta = size;
}

} // namespace ExpansionMap
