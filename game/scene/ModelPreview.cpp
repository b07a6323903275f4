/*
 * Shows 3D models inside a UI image by drawing them with a private camera into a texture that the
 * image displays. LateUpdate drives the work: it ensures the camera exists, fits the texture to
 * the image's pixel size and lets Frame either place the camera or switch it off. Camera, image
 * and component share ownership of the texture, so OnDisable clears all three references.
 * ScreenPointToRay goes the other way, from a screen position over the image back into the
 * previewed scene.
 */
#include "game/scene/ModelPreview.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ExpansionMap
{

void ModelPreview::Awake()
{
    image_ = gameObject().GetComponent<lumar::ui::RawImage>();
    if (image_ == nullptr)
        image_ = &gameObject().AddComponent<lumar::ui::RawImage>();
}

lumar::render::Camera& ModelPreview::EnsureCamera()
{
    // The weak reference can still yield an object already marked as destroyed, so both conditions
    // are tested before the camera is reused.
    if (lumar::render::Camera* existing = camera_.get(); existing != nullptr && !existing->isDestroyed())
        return *existing;
    lumar::GameObject* object = lumar::GameObject::Create(gameObject().name() + " PreviewCamera");
    // The camera object is not a child of the preview and outlives scene loads, which is why
    // OnDestroy has to remove it explicitly.
    lumar::GameObject::DontDestroyOnLoad(object);
    auto& camera = object->AddComponent<lumar::render::Camera>();
    // Layer 5 gives the mask 32. The mask is taken once, here, while Frame compares renderers with
    // the current layer, so set the layer before the preview is first enabled.
    camera.cullingMask = 1u << static_cast<unsigned>(layer);
    camera.clearFlags = lumar::render::CameraClearFlags::SolidColor;
    camera.backgroundColor = glm::vec4(0.0f);
    camera.depth = -100.0f;
    // Stays off until Frame has found something to show and placed the camera.
    camera.SetEnabled(false);
    camera_ = &camera;
    return camera;
}

void ModelPreview::OnEnable()
{
    EnsureCamera();
}

void ModelPreview::OnDisable()
{
    if (lumar::render::Camera* camera = camera_.get())
    {
        camera->SetEnabled(false);
        camera->targetTexture.reset();
    }
    if (image_ != nullptr)
        image_->texture.reset();
    // The empty pointer also makes LateUpdate build a new texture, and attach it to camera and
    // image, after the preview is enabled again.
    texture_.reset();
}

void ModelPreview::OnDestroy()
{
    if (lumar::render::Camera* camera = camera_.get(); camera != nullptr && !camera->isDestroyed())
        lumar::GameObject::Destroy(&camera->gameObject());
    camera_.reset();
}

bool ModelPreview::ScreenBox(glm::vec4& box) const
{
    const lumar::ui::Canvas* canvas = gameObject().GetComponentInParent<lumar::ui::Canvas>();
    if (canvas == nullptr)
        return false;
    const lumar::ui::Rect r = lumar::ui::EnsureRect(gameObject()).CanvasRect();
    const glm::vec2 min = canvas->CanvasToScreen(r.min);
    const glm::vec2 max = canvas->CanvasToScreen(r.max);
    // Sorted on each axis, so the box stays valid even if the conversion to screen space flips
    // one.
    box = {std::min(min.x, max.x), std::min(min.y, max.y), std::max(min.x, max.x), std::max(min.y, max.y)};
    return true;
}

void ModelPreview::LateUpdate()
{
    lumar::render::Camera& camera = EnsureCamera();
    // The image's own size in pixels, without its popup's opening scale: the texture is made once for
    // the open popup, not again on every frame of the tween (the image shows it scaled meanwhile).
    const lumar::ui::Canvas* canvas = gameObject().GetComponentInParent<lumar::ui::Canvas>();
    const lumar::ui::Rect own = lumar::ui::EnsureRect(gameObject()).rect();
    // Without a canvas the factor is 0, so both sizes become 0 and the test below switches the
    // camera off. A 200 unit wide image at factor 1.5 needs 300 pixels.
    const float pixels = canvas != nullptr ? canvas->scaleFactor() : 0.0f;
    const int width = static_cast<int>(std::lround(own.width() * pixels));
    const int height = static_cast<int>(std::lround(own.height() * pixels));
    if (width < 2 || height < 2 || image_ == nullptr)
    {
        camera.SetEnabled(false);
        return;
    }
    if (!texture_ || texture_->Width() != width || texture_->Height() != height)
    {
        texture_ = std::make_shared<lumar::render::RenderTexture>(width, height, 24);
        texture_->name = gameObject().name();
        camera.targetTexture = texture_;
        image_->texture = texture_;
    }
    Frame(camera);
}

void ModelPreview::Frame(lumar::render::Camera& camera)
{
    // Bounding spheres of the shown renderers: their radii do not change as the models turn, so the
    // framing stays still while the preview spins.
    lumar::GameObject* root = target.get();
    glm::vec3 lo(0.0f);
    glm::vec3 hi(0.0f);
    std::vector<glm::vec4>& spheres = spheres_;
    spheres.clear();
    if (root != nullptr && !root->isDestroyed())
        for (const lumar::render::MeshRenderer* renderer :
             root->GetComponentsInChildren<lumar::render::MeshRenderer>())
        {
            const lumar::render::Mesh* mesh = renderer->mesh();
            if (mesh == nullptr || !renderer->enabled() || renderer->gameObject().layer() != layer)
                continue;
            const lumar::Transform& t = renderer->transform();
            // Mirrored models have negative scale, which must not produce a negative radius.
            const glm::vec3 scale = glm::abs(t.lossyScale());
            // Uses the largest axis scale, so the sphere encloses the mesh in any rotation:
            // extents (1, 2, 2) have length 3, and a scale of (1, 2, 1) makes the radius 6.
            const float radius =
                glm::length(mesh->GetBounds().Extents()) * std::max({scale.x, scale.y, scale.z});
            const glm::vec3 centre = t.TransformPoint(mesh->GetBounds().Center());
            // The first sphere replaces the zero start values; otherwise the world origin would
            // always be part of the box. This relies on the sphere being added to the list only
            // afterwards.
            lo = spheres.empty() ? centre - radius : glm::min(lo, centre - radius);
            hi = spheres.empty() ? centre + radius : glm::max(hi, centre + radius);
            spheres.emplace_back(centre, radius);
        }
    const glm::vec3 centre = (lo + hi) * 0.5f;
    float radius = 0.0f;
    // Grows one sphere around the box centre until it holds all the others. Two spheres of radius
    // 1 at x 0 and x 4 give a box from -1 to 5, centre 2 and radius 3.
    for (const glm::vec4& s : spheres)
        radius = std::max(radius, glm::length(glm::vec3(s) - centre) + s.w);
    // Nothing to show (or a popup still scaled to nothing): no draw at all.
    if (!(radius > 1e-4f) || !std::isfinite(radius))
    {
        camera.SetEnabled(false);
        return;
    }
    const float aspect = static_cast<float>(texture_->Width()) / static_cast<float>(texture_->Height());
    const float halfVertical = glm::radians(fieldOfView) * 0.5f;
    // The field of view is vertical, so the horizontal half angle follows from the aspect: 15
    // degrees at aspect 0.5 becomes about 7.6. The narrower of the two decides the distance.
    const float halfHorizontal = std::atan(std::tan(halfVertical) * aspect);
    // Sine rather than tangent, because the edge of the view touches the sphere at a tangent
    // instead of crossing its centre plane. Radius 1 in a square image at 30 degrees gives 1 /
    // (0.259 * 0.9), about 4.29.
    const float distance = radius / (std::sin(std::min(halfVertical, halfHorizontal)) * kFill);
    camera.SetFieldOfView(fieldOfView);
    // At wide angles the camera comes closer than 1.5 radii and the difference turns negative; one
    // percent of the distance then keeps the plane in front of the camera.
    camera.SetNearClipPlane(std::max(distance - radius * 1.5f, distance * 0.01f));
    camera.SetFarClipPlane(distance + radius * 1.5f);
    // Looks along +Z at the models, which face -Z towards it.
    camera.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    camera.transform().SetPosition(centre - glm::vec3(0.0f, 0.0f, distance));
    camera.SetEnabled(true);
}

std::optional<lumar::render::Ray> ModelPreview::ScreenPointToRay(glm::vec2 screen) const
{
    const lumar::render::Camera* camera = camera_.get();
    // Filled by ScreenBox within the condition below, whose left-to-right evaluation keeps the
    // comparisons from reading it when there is no canvas.
    glm::vec4 box;
    if (camera == nullptr || !texture_ || !ScreenBox(box) || screen.x < box.x || screen.y < box.y ||
        screen.x > box.z || screen.y > box.w)
        return std::nullopt;
    // Scaled by the texture size because the box on screen can be smaller while the popup opens: x
    // 150 in a box from 100 to 300 is a quarter across, so pixel 100 of a 400 wide texture.
    const glm::vec2 local((screen.x - box.x) / (box.z - box.x) * static_cast<float>(texture_->Width()),
                          (screen.y - box.y) / (box.w - box.y) * static_cast<float>(texture_->Height()));
    return camera->ScreenPointToRay(local);
}

} // namespace ExpansionMap
