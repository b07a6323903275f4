#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "engine/render/Fwd.h"
#include "engine/render/Texture.h"
#include "engine/ui/Fwd.h"
#include "game/base/CSingletonMonobehaviour.h"

namespace ExpansionMap
{

// A pixel rectangle of the screen, origin at the bottom left.
struct BlurPixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

namespace BlurMath
{
// (0, 0, width and height rounded down to multiples of 4).
BlurPixelRect ScreenRect(int screenWidth, int screenHeight);
// The screen pixels a rectangle of screen points covers (floored, bottom-left origin), limited to the
// screen rectangle; empty when nothing of it is on screen.
BlurPixelRect PixelRect(float minX, float minY, float maxX, float maxY, const BlurPixelRect& screen);
// Covers the screen up to 5 pixels short in each direction.
bool IsFullscreen(const BlurPixelRect& rect, const BlurPixelRect& screen);
// count + 1, wrapping to 0 at 30.
int NextFrameSkip(int count);
} // namespace BlurMath

// The live blur: a down-sampled, blurred copy of what the main camera sees, refreshed every
// frameSkipCount frames by a camera under the main camera. Raw images with ApplyBlurUV show it.
class MakeBlurTexture : public CSingletonMonobehaviour<MakeBlurTexture>
{
public:
    static constexpr const char* kBlurMaterial = "UI/effect/StaticBlur/matStaticBlur";
    static constexpr const char* kScreenUVMaterial = "UI/effect/LazyBlur/matScreenUV";

    bool isInitialized = false;
    int downSamplingSize = 10;
    lumar::render::FilterMode filterMode = lumar::render::FilterMode::Bilinear;
    int frameCount = 0;
    int frameSkipCount = 3;

    void Awake() override { Initialize(); }
    void LateUpdate() override;
    void OnDestroy() override { ReleaseBlurTexture(); }

    // Once: materials, the two textures at the screen size / downSamplingSize, the camera.
    void Initialize();
    const std::shared_ptr<lumar::render::RenderTexture>& GetBlurTexture() const { return rttCamTarget; }
    const std::shared_ptr<lumar::render::Material>& GetUVMaterial() const { return screenUVMaterial; }
    // Off: the picture is no longer refreshed (power saving) until switched on again.
    void EnableBlur(bool flag) { blurEnabled_ = flag; }
    bool blurEnabled() const { return blurEnabled_; }
    int IncreaseFrameSkip();
    void ChangeSamplingSize(int size) { downSamplingSize = size; }
    void ChangeFilterMode(lumar::render::FilterMode mode) { filterMode = mode; }
    void DelayedDeactive();
    void ReleaseBlurTexture();
    // Renders and blurs now (what LateUpdate does every frameSkipCount frames).
    void Refresh();

    lumar::render::Camera* camera() const { return cam_.get(); }

private:
    std::shared_ptr<lumar::render::Material> postprocessMaterial;
    std::shared_ptr<lumar::render::Material> screenUVMaterial;
    std::shared_ptr<lumar::render::RenderTexture> rttBlurH;
    std::shared_ptr<lumar::render::RenderTexture> rttCamTarget;
    lumar::Weak<lumar::render::Camera> cam_;
    bool blurEnabled_ = true;
};

// Shows the live blur under its own raw image's place on the screen.
class ApplyBlurUV : public lumar::Component
{
public:
    void OnEnable() override;
    void Update() override;
    void ApplyUV();

    lumar::ui::RawImage* image = nullptr;
};

// A raw image that shows one blurred snapshot of the scene under its rectangle while it is enabled,
// with rounded corners unless it covers the screen; a full-screen one stops the main camera drawing the
// world until the last such blur goes.
class StaticBlur : public lumar::Component
{
public:
    static constexpr const char* kBlurMaterial = "UI/effect/StaticBlur/matStaticBlur";
    static constexpr const char* kSolidMaterial = "UI/effect/StaticBlur/matTextureNoAlpha";
    static constexpr const char* kRoundedMaterial = "UI/effect/SoftRoundedRect/matRoundedRectSoft";
    static constexpr float kRadius = 20.0f;

    int downSamplingSize = 10;
    lumar::render::FilterMode filterMode = lumar::render::FilterMode::Bilinear;
    bool isFullscreenBlurApplied = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ChangeSamplingSize(int size) { downSamplingSize = size; }
    void ChangeFilterMode(lumar::render::FilterMode mode) { filterMode = mode; }
    lumar::render::Material* BlurMat() const { return postprocessMaterial.get(); }
    const std::shared_ptr<lumar::render::RenderTexture>& rttFinalBlur() const { return rttFinalBlur_; }

    // Full-screen blurs open now, and the main camera mask they keep while they are.
    static int OpenFullscreenBlurs();

private:
    void ApplyBlur();
    std::shared_ptr<lumar::render::RenderTexture> MakeRectBlurTexture(const BlurPixelRect& rect);

    std::shared_ptr<lumar::render::Material> postprocessMaterial;
    std::shared_ptr<lumar::render::Material> solidTextureMaterial;
    std::shared_ptr<lumar::render::Material> roundedTextureMaterial;
    std::shared_ptr<lumar::render::RenderTexture> rttFinalBlur_;
    bool holdsWorld_ = false;
};

// Cuts its rectangle out of a texture handed to it (once), with rounded corners.
class StaticBlur_Block : public lumar::Component
{
public:
    bool isFullscreenBlurApplied = false;
    bool enableRefresh = true;

    void Awake() override;
    void OnDestroy() override;
    void OnSetTexture(const std::shared_ptr<lumar::render::TextureBase>& origin);

private:
    std::shared_ptr<lumar::render::Material> solidTextureMaterial;
    std::shared_ptr<lumar::render::Material> roundedTextureMaterial;
    std::shared_ptr<lumar::render::RenderTexture> result_;
};

// The pixel rectangle a UI rectangle covers on the screen (empty off screen or without a canvas).
BlurPixelRect ScreenPixelRectOf(const lumar::ui::RectTransform& rect, const BlurPixelRect& screen);

} // namespace ExpansionMap
