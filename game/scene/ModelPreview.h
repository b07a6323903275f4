#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "engine/render/CameraMath.h"
#include "engine/render/Fwd.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

// Shows 3D models placed under `target` (on `layer`) in the RawImage of its object: a camera of its
// own, seeing only that layer, draws them into a render texture of the image's pixel size before the
// UI pass, framed to fit the image. The camera (an object of its own, outside the UI's scaled tree)
// draws only while the preview is enabled, that is while its popup is shown; the texture is freed
// when the preview is disabled.
class ModelPreview : public lumar::Component
{
public:
    // The share of the image's shorter side the models' bounding sphere fills.
    static constexpr float kFill = 0.9f;

    lumar::Weak<lumar::GameObject> target;
    int layer = 5;
    float fieldOfView = 30.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    lumar::render::Camera* camera() const { return camera_.get(); }
    lumar::ui::RawImage* image() const { return image_; }
    // The ray of the preview camera through a screen pixel (y up) over the image; none outside it.
    std::optional<lumar::render::Ray> ScreenPointToRay(glm::vec2 screen) const;

private:
    // The image's box in screen pixels (min x, min y, max x, max y); false without a canvas.
    bool ScreenBox(glm::vec4& box) const;
    void Frame(lumar::render::Camera& camera);
    lumar::render::Camera& EnsureCamera();

    lumar::Weak<lumar::render::Camera> camera_;
    lumar::ui::RawImage* image_ = nullptr;
    std::shared_ptr<lumar::render::RenderTexture> texture_;
    std::vector<glm::vec4> spheres_; // kept between frames: no allocation per frame
};

} // namespace ExpansionMap
