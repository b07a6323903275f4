#pragma once

#include <memory>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "engine/render/Fwd.h"
#include "game/base/CSingletonMonobehaviour.h"

namespace ExpansionMap
{

// The depth camera of the custom shadow map, on the light object of the shadow rig (its forward axis is
// the light direction). Draws the caster layers with a replacement shader into a square one-channel
// map and publishes the map, its matrices and parameters as global shader values.
class GenerateDepthTexture : public lumar::Component
{
public:
    enum class FILTERING : int
    {
        HARD = 0,
        SOFT_2X2 = 1,
        SOFT_4SAMPLE = 2,
        SOFT_4X4 = 3,
    };
    static const char* KeywordOf(FILTERING filter);

    unsigned casterLayer = 1u << 10;
    std::string shaderName = "ShadowDepth";
    float Near = -10.0f;
    float Far = 30.0f;
    float Size = 10.0f;
    int TextureSize = 512;
    float Bias = 0.01f;
    float Strength = 0.6f;
    FILTERING filter = FILTERING::SOFT_4X4;
    FILTERING prevFilter = FILTERING::SOFT_4X4;
    int frameSkipCount = 0;
    bool isActive = true;
    bool stopRendering = false;
    int frameCount = 0;
    glm::mat4 biasMatrix{1.0f};

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Recreates the map at this edge; nothing when it already has it.
    void ResizeTexture(int size);
    // Off: the map is cleared to white once (no shadow anywhere) and the camera stops.
    void EnableShadow(bool flag);
    // Publishes the globals now (what LateUpdate does every frameSkipCount frames).
    void UpdateGlobals();

    lumar::render::Camera* depthCamera() const { return depthCamera_.get(); }
    const std::shared_ptr<lumar::render::RenderTexture>& depthTexture() const { return depthTexture_; }

private:
    void CreateTexture();
    void ApplyFilterKeyword();

    lumar::Weak<lumar::render::Camera> depthCamera_;
    std::shared_ptr<lumar::render::RenderTexture> depthTexture_;
};

// The root of the shadow rig ("CustomShadowMap"): follows the camera's target and forwards the settings
// to the depth camera below it.
class CustomShadowMapRoot : public CSingletonMonobehaviour<CustomShadowMapRoot>
{
public:
    static constexpr int TEXTURE_SIZE_128 = 128;
    static constexpr int TEXTURE_SIZE_256 = 256;
    static constexpr int TEXTURE_SIZE_512 = 512;
    static constexpr int TEXTURE_SIZE_1024 = 1024;
    static constexpr int TEXTURE_SIZE_2048 = 2048;
    static constexpr float kMaxZ = 15.0f;

    void Awake() override;

    // The rig moves to (x, its height, z limited to -15..15).
    void ChangeTarget(float x, float y, float z);
    // Orthographic size 4 at the target up to 10 at 20 units and beyond.
    void ResizeByTarget(float distance);
    void ResizeTexture(int size);
    void ChangeFiltering(GenerateDepthTexture::FILTERING filter);
    void ChangeStrength(float strength);
    void ChangeFar(float far);
    void EnableShadow(bool flag);
    // frameSkipCount + 1, wrapping to 0 at 30.
    int IncreaseFrameSkip();

    GenerateDepthTexture* shadowDepthRenderer() const { return renderer_.get(); }

private:
    lumar::Weak<GenerateDepthTexture> renderer_;
};

} // namespace ExpansionMap
