/*
 * Draws the shadow casters from the light's side into a texture and hands that map, its matrices
 * and its parameters to the shaders as global values. Awake builds the camera and texture, then
 * LateUpdate republishes the globals at the chosen interval. Most setters on the root only write a
 * field of the renderer, so their effect waits for the next publish. Changing the texture size or
 * switching shadows on and off acts at once, because both work on the camera directly. The root
 * holds the renderer weakly, and its setters do nothing when it is gone.
 */
#include "game/scene/CustomShadowMap.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace ExpansionMap
{

namespace
{
constexpr GenerateDepthTexture::FILTERING kFilters[] = {
    GenerateDepthTexture::FILTERING::HARD, GenerateDepthTexture::FILTERING::SOFT_2X2,
    GenerateDepthTexture::FILTERING::SOFT_4SAMPLE, GenerateDepthTexture::FILTERING::SOFT_4X4};
constexpr int kFrameSkipWrap = 30;
constexpr float kMinSize = 4.0f;
constexpr float kMaxSize = 10.0f;
constexpr float kSizeDistance = 20.0f;
} // namespace

const char* GenerateDepthTexture::KeywordOf(FILTERING filter)
{
    switch (filter)
    {
    case FILTERING::HARD:
        return "HARD_SHADOW";
    case FILTERING::SOFT_2X2:
        return "SOFT_SHADOW_2x2";
    case FILTERING::SOFT_4SAMPLE:
        return "SOFT_SHADOW_4Samples";
    case FILTERING::SOFT_4X4:
        return "SOFT_SHADOW_4x4";
    }
    return "";
}

void GenerateDepthTexture::Awake()
{
    prevFilter = filter;
    lumar::GameObject* object = lumar::GameObject::Create("depthCamera");
    object->transform().SetParent(&transform(), false);
    // Set back along the light, looking the way it does.
    object->transform().SetPosition(transform().position() + transform().forward() * Near);
    object->transform().SetRotation(transform().rotation());
    object->SetLayer(gameObject().layer());
    lumar::render::Camera& camera = object->AddComponent<lumar::render::Camera>();
    camera.depth = -99.0f;
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(Size);
    camera.SetNearClipPlane(0.01f);
    // Counted from the camera, not from the light object: with Near -10 and Far 30 the drawn range
    // ends 20 units in front of the light. Far is applied again at each publish, while Near is
    // used only in this method.
    camera.SetFarClipPlane(Far);
    camera.cullingMask = casterLayer;
    camera.clearFlags = lumar::render::CameraClearFlags::SolidColor;
    // White means no shadow, so texels that no caster covers leave the scene lit.
    camera.backgroundColor = {1.0f, 1.0f, 1.0f, 1.0f};
    // Has to be set before CreateTexture, which attaches the new texture through this reference.
    depthCamera_ = &camera;
    CreateTexture();
    if (auto shader = lumar::render::Shader::Find(shaderName))
        camera.SetReplacementShader(std::move(shader));
    else
        lumar::Log::Error("shadow map: no replacement shader {}", shaderName);
    camera.SetEnabled(true);
    // Clip space -1..1 to 0..1.
    biasMatrix =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    // The scene's shaders read the map only under a filter keyword: the first one goes on now.
    ApplyFilterKeyword();
}

void GenerateDepthTexture::CreateTexture()
{
    depthTexture_ = std::make_shared<lumar::render::RenderTexture>(TextureSize, TextureSize, 16,
                                                                   lumar::render::RenderTextureFormat::R8);
    depthTexture_->name = "_kkShadowMap";
    depthTexture_->filterMode = lumar::render::FilterMode::Bilinear;
    depthTexture_->wrapMode = lumar::render::WrapMode::Clamp;
    if (lumar::render::Camera* camera = depthCamera_.get())
        camera->targetTexture = depthTexture_;
}

void GenerateDepthTexture::ApplyFilterKeyword()
{
    // Keywords are global and stay on until disabled, so the other three are cleared first;
    // otherwise two filters could be active together.
    for (FILTERING each : kFilters)
        if (each != filter)
            lumar::render::Shader::DisableKeyword(KeywordOf(each));
    lumar::render::Shader::EnableKeyword(KeywordOf(filter));
    prevFilter = filter;
}

void GenerateDepthTexture::LateUpdate()
{
    if (stopRendering)
        return;
    // Tested before the counter rises, so 0 publishes on every call. With 3, the first publish
    // comes on the fourth call and then on every third, because the counter restarts at 0 and is
    // raised to 1 in the same call. Only the globals wait; the camera's own drawing is not held
    // back here.
    if (frameCount >= frameSkipCount)
    {
        frameCount = 0;
        UpdateGlobals();
    }
    ++frameCount;
}

void GenerateDepthTexture::UpdateGlobals()
{
    using lumar::render::Shader;
    // Compared here because ChangeFiltering only writes the field. It comes before the isActive
    // test, so the keyword follows the filter even while nothing else is published.
    if (filter != prevFilter)
        ApplyFilterKeyword();
    lumar::render::Camera* camera = depthCamera_.get();
    if (!isActive || camera == nullptr)
        return;
    camera->SetOrthographicSize(Size);
    camera->SetFarClipPlane(Far);
    const glm::mat4 view = camera->worldToCameraMatrix();
    // Applied right to left: world to view, view to clip, then clip to texture range. A clip
    // coordinate of -0.5 is halved to -0.25 and shifted to 0.25.
    Shader::SetGlobalMatrix("_depthVPBias", biasMatrix * camera->projectionMatrix() * view);
    Shader::SetGlobalMatrix("_depthV", view);
    Shader::SetGlobalTexture("_kkShadowMap", depthTexture_);
    Shader::SetGlobalFloat("_bias", Bias);
    // Sent inverted: a Strength of 0.6 reaches the shaders as 0.4, and full strength as 0.
    Shader::SetGlobalFloat("_strength", 1.0f - Strength);
    // The width of one texel in texture coordinates, about 0.00195 for a 512 map; the lower bound
    // of 1 avoids dividing by zero.
    Shader::SetGlobalFloat("_texmapScale", 1.0f / static_cast<float>(std::max(TextureSize, 1)));
    Shader::SetGlobalFloat("_farplaneScale", 1.0f / (Far != 0.0f ? Far : 1.0f));
    // Points back towards the light; w is 0 because this is a direction, which translation must
    // not move.
    Shader::SetGlobalVector("_customLightInvDirection", glm::vec4(-transform().forward(), 0.0f));
}

void GenerateDepthTexture::ResizeTexture(int size)
{
    if (size == TextureSize || size <= 0)
        return;
    lumar::render::Camera* camera = depthCamera_.get();
    // Remembered so that resizing while shadows are switched off does not turn the camera on
    // again.
    const bool wasEnabled = camera != nullptr && camera->enabled();
    // Kept off while its target is released and replaced.
    if (camera != nullptr)
        camera->SetEnabled(false);
    if (depthTexture_ != nullptr)
        depthTexture_->Release();
    TextureSize = size;
    CreateTexture();
    if (camera != nullptr)
        camera->SetEnabled(wasEnabled);
    // The global still refers to the released map, and the next publish may be several frames away
    // or stopped altogether, so the new one is bound at once.
    if (isActive)
        lumar::render::Shader::SetGlobalTexture("_kkShadowMap", depthTexture_);
}

void GenerateDepthTexture::EnableShadow(bool flag)
{
    stopRendering = !flag;
    lumar::render::Camera* camera = depthCamera_.get();
    if (camera == nullptr)
        return;
    // Stopping the camera alone would leave the last shadows in the map, and the shaders go on
    // reading it.
    if (!flag)
    {
        // Cleared to white: no shadow anywhere rather than the last picture.
        camera->cullingMask = 0;
        camera->Render();
        // Restored straight after the empty draw, so the casters are there again when shadows are
        // switched back on.
        camera->cullingMask = casterLayer;
    }
    camera->SetEnabled(flag);
}

void GenerateDepthTexture::OnDestroy()
{
    if (lumar::render::Camera* camera = depthCamera_.get())
    {
        camera->SetEnabled(false);
        // The camera shares ownership of the map, so its reference is dropped along with the one
        // held here.
        camera->targetTexture.reset();
    }
    if (depthTexture_ != nullptr)
        depthTexture_->Release();
    depthTexture_.reset();
}

void CustomShadowMapRoot::Awake()
{
    renderer_ = GetComponentInChildren<GenerateDepthTexture>(true);
    if (renderer_.get() == nullptr)
        lumar::Log::Error("shadow map: no depth renderer under {}", name());
}

void CustomShadowMapRoot::ChangeTarget(float x, float /*y*/, float z)
{
    const glm::vec3 position = transform().position();
    transform().SetPosition({x, position.y, std::clamp(z, -kMaxZ, kMaxZ)});
}

void CustomShadowMapRoot::ResizeByTarget(float distance)
{
    // A distance of 5 is a quarter of the range and gives 4 + 0.25 * 6 = 5.5. The camera takes the
    // new size at the next publish.
    if (GenerateDepthTexture* renderer = renderer_.get())
        renderer->Size = glm::mix(kMinSize, kMaxSize, std::clamp(distance / kSizeDistance, 0.0f, 1.0f));
}

void CustomShadowMapRoot::ResizeTexture(int size)
{
    if (GenerateDepthTexture* renderer = renderer_.get())
        renderer->ResizeTexture(size);
}

void CustomShadowMapRoot::ChangeFiltering(GenerateDepthTexture::FILTERING filter)
{
    if (GenerateDepthTexture* renderer = renderer_.get())
        renderer->filter = filter;
}

void CustomShadowMapRoot::ChangeStrength(float strength)
{
    if (GenerateDepthTexture* renderer = renderer_.get())
        renderer->Strength = strength;
}

void CustomShadowMapRoot::ChangeFar(float far)
{
    if (GenerateDepthTexture* renderer = renderer_.get())
        renderer->Far = far;
}

void CustomShadowMapRoot::EnableShadow(bool flag)
{
    if (GenerateDepthTexture* renderer = renderer_.get())
        renderer->EnableShadow(flag);
}

int CustomShadowMapRoot::IncreaseFrameSkip()
{
    GenerateDepthTexture* renderer = renderer_.get();
    if (renderer == nullptr)
        return 0;
    const int next = renderer->frameSkipCount + 1;
    renderer->frameSkipCount = next >= kFrameSkipWrap ? 0 : next;
    return renderer->frameSkipCount;
}

} // namespace ExpansionMap
