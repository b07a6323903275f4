#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Weak.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LayoutGroup.h"

namespace ExpansionMap
{

// A content-size fitter that also grows another rectangle (resizeTarget) with its own size: at the end
// of every frame in which its own size changed, the target's size delta grows by that change and the
// target moves by half of it (down for DOWN, up for TOP, not at all for CENTER).
class ContentSizeFitterExpansion : public lumar::ui::ContentSizeFitter
{
public:
    enum class Anchor
    {
        CENTER = 0,
        TOP = 1,
        DOWN = 2,
    };

    lumar::Weak<lumar::ui::RectTransform> resizeTarget;
    std::string resizeTargetPath; // child path of resizeTarget, resolved on Awake when it is unset
    Anchor anchor = Anchor::CENTER;

    // Follows a change of the own size (any size when `force`); nothing while inactive.
    void Resize(bool force);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEndOfFrame() override;

private:
    lumar::ui::RectTransform* _rectTransform = nullptr;
    glm::vec2 _sizeDelta{0.0f};
    bool _isInit = false;
};

} // namespace ExpansionMap
