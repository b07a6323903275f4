/*
 * Draws blurred backdrops for UI raw images, either as a live picture refreshed every few frames
 * or as one snapshot taken when the image is enabled. In both cases a camera renders the scene
 * into a texture, and a two-pass blur material runs over a down-sampled copy. Snapshots are also
 * cut to the image's own rectangle, while the live picture stays whole and viewers select their
 * part through UVs. Full-screen snapshots share one static record of the main camera's culling
 * mask, so code here that renders the world asks for the mask through that record. Temporary
 * textures have a single holder at a time, which must release them or pass them on.
 */
#include "game/scene/BlurBackdrop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ExpansionMap
{

namespace
{
using lumar::render::Camera;
using lumar::render::Material;
using lumar::render::RenderTexture;
using lumar::render::RenderTextureFormat;

constexpr int kFrameSkipWrap = 30;
constexpr int kFullscreenSlack = 5;

// Full-screen blurs share one saved mask: the first saves it, the last gives it back, so blurs closed
// in any order never leave the world undrawn.
struct WorldHold
{
    // Number of blurs holding the world hidden; savedMask is meaningful only while this is above
    // zero.
    int count = 0;
    unsigned savedMask = 0;
    // Weak, so a camera destroyed while blurs are open reads as null and is skipped when the mask
    // is restored.
    lumar::Weak<Camera> camera;
};
WorldHold& Hold()
{
    static WorldHold hold;
    return hold;
}

// The main camera's own mask, also while a full-screen blur holds it empty.
unsigned WorldMask(const Camera& camera)
{
    // The camera is compared too, because the saved mask belongs to the held camera alone; a
    // different camera answers with its own mask.
    const WorldHold& hold = Hold();
    return hold.count > 0 && hold.camera.get() == &camera ? hold.savedMask : camera.cullingMask;
}

BlurPixelRect CurrentScreenRect()
{
    return BlurMath::ScreenRect(lumar::platform::Screen::width(), lumar::platform::Screen::height());
}

// Rounded() writes a size into the material for each rectangle, so each component works on its own
// clone and does not overwrite another's values. Returns null when the load fails, which Rounded()
// accepts.
std::shared_ptr<Material> LoadCopy(const char* path)
{
    std::shared_ptr<Material> material = Material::Load(path);
    return material != nullptr ? material->Clone() : nullptr;
}

// The caller owns the result until it goes to ReleaseTemporary. Sizes below 1 are raised to 1.
std::shared_ptr<RenderTexture> Temporary(int w, int h, int depth, RenderTextureFormat format,
                                         lumar::render::FilterMode filter)
{
    auto texture = RenderTexture::GetTemporary(std::max(w, 1), std::max(h, 1), depth, format);
    texture->filterMode = filter;
    texture->wrapMode = lumar::render::WrapMode::Clamp;
    return texture;
}

// Two passes of the blur material from src into a texture of its size / downSampling.
std::shared_ptr<RenderTexture> BlurInto(const lumar::render::TextureBase& src, const Material* blur,
                                        int downSampling, lumar::render::FilterMode filter)
{
    // Guards the division against a zero or negative setting. With 10, a 1080x2340 source gives
    // 108x234, and a strip 6 pixels high still gets 1 row instead of 0.
    const int divisor = std::max(downSampling, 1);
    const int w = std::max(src.Width() / divisor, 1);
    const int h = std::max(src.Height() / divisor, 1);
    auto first = Temporary(w, h, 24, RenderTextureFormat::ARGB32, filter);
    auto second = Temporary(w, h, 24, RenderTextureFormat::ARGB32, filter);
    // The second pass reads what the first wrote, so the order matters and two textures are
    // needed. Only the intermediate one is released here; the caller takes over the other.
    lumar::render::Renderer::Get().Blit(&src, first.get(), blur, 0);
    lumar::render::Renderer::Get().Blit(first.get(), second.get(), blur, 1);
    RenderTexture::ReleaseTemporary(first);
    return second;
}

// The blurred picture with its corners rounded (alpha) for a rectangle of this size in UI units.
std::shared_ptr<RenderTexture> Rounded(const std::shared_ptr<RenderTexture>& blurred, Material* rounded,
                                       glm::vec2 uiSize)
{
    // Without a material the input itself is returned, still owned by the caller and with square
    // corners.
    if (rounded == nullptr)
        return blurred;
    rounded->SetFloat("_Radius", StaticBlur::kRadius);
    // The size is that of the UI rectangle, not of the texture, whose pixels have already been
    // reduced by down-sampling.
    rounded->SetFloat("_Width", uiSize.x);
    rounded->SetFloat("_Height", uiSize.y);
    auto result =
        Temporary(blurred->Width(), blurred->Height(), 0, RenderTextureFormat::ARGB32, blurred->filterMode);
    lumar::render::Renderer::Get().Blit(blurred.get(), result.get(), rounded, 0);
    // The input is used up here, so a caller must replace its own reference with the result and
    // not release the old one again.
    RenderTexture::ReleaseTemporary(blurred);
    return result;
}

// The reset after the release keeps a second call from handing the same temporary back twice.
void ReleaseIfSet(std::shared_ptr<RenderTexture>& texture)
{
    if (texture != nullptr)
        RenderTexture::ReleaseTemporary(texture);
    texture.reset();
}
} // namespace

namespace BlurMath
{
BlurPixelRect ScreenRect(int screenWidth, int screenHeight)
{
    // Integer division drops the remainder: 1170 / 4 is 292, so the width becomes 1168. Negative
    // sizes become 0, which gives an empty rectangle.
    return {0, 0, std::max(screenWidth, 0) / 4 * 4, std::max(screenHeight, 0) / 4 * 4};
}

BlurPixelRect PixelRect(float minX, float minY, float maxX, float maxY, const BlurPixelRect& screen)
{
    // The corners may come in either order, so each axis is sorted before it is floored and
    // clamped. On a 1080 wide screen, -12.5 to 300.7 becomes 0 to 300, a width of 300.
    const int x0 = std::max(static_cast<int>(std::floor(std::min(minX, maxX))), screen.x);
    const int y0 = std::max(static_cast<int>(std::floor(std::min(minY, maxY))), screen.y);
    const int x1 = std::min(static_cast<int>(std::floor(std::max(minX, maxX))), screen.x + screen.width);
    const int y1 = std::min(static_cast<int>(std::floor(std::max(minY, maxY))), screen.y + screen.height);
    // Also catches slivers: 10.2 to 10.9 floors to 10 on both sides and counts as empty.
    if (x1 <= x0 || y1 <= y0)
        return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool IsFullscreen(const BlurPixelRect& rect, const BlurPixelRect& screen)
{
    // On a 1080x2340 screen a rectangle of 1075x2335 is enough. The empty check comes first
    // because against a 0x0 screen even an empty rectangle would pass the size tests.
    return !screen.empty() && rect.width >= screen.width - kFullscreenSlack &&
           rect.height >= screen.height - kFullscreenSlack;
}

int NextFrameSkip(int count)
{
    // A count of 28 gives 29, and 29 gives 0, so stepping from a value in 0 to 29 stays in that
    // range.
    const int next = count + 1;
    return next >= kFrameSkipWrap ? 0 : next;
}
} // namespace BlurMath

BlurPixelRect ScreenPixelRectOf(const lumar::ui::RectTransform& rect, const BlurPixelRect& screen)
{
    lumar::ui::Canvas* canvas = rect.canvas();
    if (canvas == nullptr)
        return {};
    const lumar::ui::Rect inCanvas = rect.CanvasRect();
    const glm::vec2 a = canvas->CanvasToScreen(inCanvas.min);
    const glm::vec2 b = canvas->CanvasToScreen(inCanvas.max);
    return BlurMath::PixelRect(a.x, a.y, b.x, b.y, screen);
}

// ---- MakeBlurTexture

void MakeBlurTexture::Initialize()
{
    // Awake runs this, but it is public, so the flag keeps a second call from adding another
    // camera and new textures. ReleaseBlurTexture leaves the flag set, so calling this afterwards
    // does not rebuild them.
    if (isInitialized)
        return;
    isInitialized = true;
    postprocessMaterial = Material::Load(kBlurMaterial);
    screenUVMaterial = Material::Load(kScreenUVMaterial);
    // The divisor and the filter mode are read here once; changing them later leaves the existing
    // textures as they are.
    const int divisor = std::max(downSamplingSize, 1);
    const int w = std::max(lumar::platform::Screen::width() / divisor, 1);
    const int h = std::max(lumar::platform::Screen::height() / divisor, 1);
    rttBlurH = std::make_shared<RenderTexture>(w, h, 24, RenderTextureFormat::ARGB32);
    rttBlurH->wrapMode = lumar::render::WrapMode::Clamp;
    rttBlurH->filterMode = filterMode;
    rttCamTarget = std::make_shared<RenderTexture>(w, h, 24, RenderTextureFormat::ARGB32);
    rttCamTarget->filterMode = filterMode;
    rttCamTarget->wrapMode = lumar::render::WrapMode::Clamp;
    Camera& camera = gameObject().AddComponent<Camera>();
    camera.targetTexture = rttCamTarget;
    camera.clearFlags = lumar::render::CameraClearFlags::Skybox;
    // Disabled so that it draws only when Refresh calls Render, not on each frame of its own
    // accord.
    camera.SetEnabled(false);
    cam_ = &camera;
    if (Camera* main = Camera::main())
    {
        // Under the main camera with no offset or rotation, this camera follows its viewpoint
        // without further updates. If there is no main camera yet, the object stays where it is.
        transform().SetParent(&main->transform(), false);
        transform().SetLocalPosition(glm::vec3(0.0f));
        transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void MakeBlurTexture::LateUpdate()
{
    // The test precedes the increment. With a skip count of 3 the counter goes 1, 2, 3, the fourth
    // call refreshes and leaves it at 1, and from then on every third call refreshes. Counts of 0
    // and 1 both settle at a refresh on every call.
    if (frameCount >= frameSkipCount)
    {
        // Reset even while the blur is switched off, so the rhythm goes on and switching it on
        // again waits for the next turn.
        frameCount = 0;
        if (blurEnabled_)
            Refresh();
    }
    ++frameCount;
}

void MakeBlurTexture::Refresh()
{
    Camera* camera = cam_.get();
    const Camera* main = Camera::main();
    // The texture is null after ReleaseBlurTexture, which makes later refreshes do nothing.
    if (camera == nullptr || main == nullptr || rttCamTarget == nullptr)
        return;
    // Lens settings are copied on each refresh because the main camera's can change between two of
    // them.
    camera->SetNearClipPlane(main->nearClipPlane());
    camera->SetFarClipPlane(main->farClipPlane());
    camera->SetFieldOfView(main->fieldOfView());
    // What the main camera sees, its background included.
    camera->clearFlags = main->clearFlags;
    camera->backgroundColor = main->backgroundColor;
    // WorldMask is used instead of the camera's current mask, which is 0 while a full-screen blur
    // is open and would give a picture without the world.
    camera->cullingMask = WorldMask(*main) & ~(1u << lumar::render::Layers::kCameraEffect);
    camera->Render();
    // The blur goes out to the helper texture and back, so the finished picture ends up in the
    // same texture the camera renders into. Viewers holding GetBlurTexture's result therefore see
    // each refresh without a new assignment.
    lumar::render::Renderer::Get().Blit(rttCamTarget.get(), rttBlurH.get(), postprocessMaterial.get(), 0);
    lumar::render::Renderer::Get().Blit(rttBlurH.get(), rttCamTarget.get(), postprocessMaterial.get(), 1);
}

int MakeBlurTexture::IncreaseFrameSkip()
{
    frameSkipCount = BlurMath::NextFrameSkip(frameSkipCount);
    return frameSkipCount;
}

void MakeBlurTexture::DelayedDeactive()
{
    if (!gameObject().activeInHierarchy())
        return;
    // Ends a wait already running, so repeated calls restart the one-second delay. Any other
    // coroutine of this component stops as well.
    StopAllCoroutines();
    StartCoroutine(
        [](MakeBlurTexture& self) -> lumar::Routine
        {
            co_await lumar::WaitForSeconds{1.0f};
            self.gameObject().SetActive(false);
        }(*this));
}

void MakeBlurTexture::ReleaseBlurTexture()
{
    // The camera holds its own reference to the target, so that is dropped before the texture is
    // released.
    if (Camera* camera = cam_.get())
        camera->targetTexture.reset();
    if (rttBlurH != nullptr)
        rttBlurH->Release();
    if (rttCamTarget != nullptr)
        rttCamTarget->Release();
    rttBlurH.reset();
    rttCamTarget.reset();
}

// ---- ApplyBlurUV

void ApplyBlurUV::OnEnable()
{
    image = GetComponent<lumar::ui::RawImage>();
}

void ApplyBlurUV::Update()
{
    if (image == nullptr)
        return;
    MakeBlurTexture* blur = MakeBlurTexture::KeptInstance();
    if (blur == nullptr)
        return;
    // Assigned on every update, so the image follows the blur component when its texture is
    // released.
    image->texture = blur->GetBlurTexture();
    ApplyUV();
}

// The live picture covers the screen: the image shows the part under its own rectangle.
void ApplyBlurUV::ApplyUV()
{
    auto* rect = GetComponent<lumar::ui::RectTransform>();
    if (image == nullptr || rect == nullptr)
        return;
    const BlurPixelRect screen = CurrentScreenRect();
    const BlurPixelRect pixels = ScreenPixelRectOf(*rect, screen);
    // An image that is off screen keeps its last UVs, and the divisions below never see a zero
    // size.
    if (screen.empty() || pixels.empty())
        return;
    const auto sw = static_cast<float>(screen.width);
    const auto sh = static_cast<float>(screen.height);
    // On a 1080x2340 screen, pixels at (270, 585) sized 540x1170 give the UV rectangle (0.25,
    // 0.25, 0.5, 0.5).
    image->uvRect = {static_cast<float>(pixels.x) / sw, static_cast<float>(pixels.y) / sh,
                     static_cast<float>(pixels.width) / sw, static_cast<float>(pixels.height) / sh};
}

// ---- StaticBlur

int StaticBlur::OpenFullscreenBlurs()
{
    return Hold().count;
}

void StaticBlur::Awake()
{
    postprocessMaterial = Material::Load(kBlurMaterial);
    solidTextureMaterial = Material::Load(kSolidMaterial);
    roundedTextureMaterial = LoadCopy(kRoundedMaterial);
    // Lets touches pass through the backdrop to whatever lies behind it.
    if (auto* image = GetComponent<lumar::ui::RawImage>())
        image->raycastTarget = false;
}

void StaticBlur::OnEnable()
{
    auto* rect = GetComponent<lumar::ui::RectTransform>();
    const BlurPixelRect screen = CurrentScreenRect();
    const BlurPixelRect pixels = rect != nullptr ? ScreenPixelRectOf(*rect, screen) : BlurPixelRect{};
    // Decided before ApplyBlur, which reads the flag to choose between the whole screen with
    // square corners and the image's rectangle with rounded ones.
    isFullscreenBlurApplied = BlurMath::IsFullscreen(pixels, screen);
    ApplyBlur();
    Camera* main = Camera::main();
    // The world is hidden only if a picture was actually made; otherwise an empty mask would leave
    // nothing behind the UI.
    if (isFullscreenBlurApplied && main != nullptr && rttFinalBlur_ != nullptr && !holdsWorld_)
    {
        WorldHold& hold = Hold();
        // A second blur on the same camera must not save the mask again: it is already 0 by then,
        // and the real value would be lost.
        if (hold.count == 0 || hold.camera.get() != main)
        {
            hold.count = 0;
            hold.savedMask = main->cullingMask;
            hold.camera = main;
        }
        main->cullingMask = 0;
        ++hold.count;
        holdsWorld_ = true;
    }
}

void StaticBlur::ApplyBlur()
{
    auto* image = GetComponent<lumar::ui::RawImage>();
    auto* rect = GetComponent<lumar::ui::RectTransform>();
    if (image == nullptr || rect == nullptr)
        return;
    // The old snapshot goes back before a new one is requested. The image still refers to it until
    // the assignment below, and has alpha 0 in the meantime.
    ReleaseIfSet(rttFinalBlur_);
    image->color = {1.0f, 1.0f, 1.0f, 0.0f};
    const BlurPixelRect screen = CurrentScreenRect();
    // A full-screen blur takes the whole screen rectangle, so an image a few pixels short of it
    // still gets the complete picture.
    BlurPixelRect pixels = isFullscreenBlurApplied ? screen : ScreenPixelRectOf(*rect, screen);
    rttFinalBlur_ = MakeRectBlurTexture(pixels);
    if (rttFinalBlur_ != nullptr && !isFullscreenBlurApplied)
        rttFinalBlur_ = Rounded(rttFinalBlur_, roundedTextureMaterial.get(), rect->rect().size());
    image->texture = rttFinalBlur_;
    // The snapshot is already cut to the rectangle, so all of it is shown, unlike the live picture
    // in ApplyBlurUV.
    image->uvRect = {0.0f, 0.0f, 1.0f, 1.0f};
    // Nothing to show (no scene yet): the image stays clear rather than a white sheet.
    image->color = {1.0f, 1.0f, 1.0f, rttFinalBlur_ != nullptr ? 1.0f : 0.0f};
}

// Returns a temporary texture that the caller must release, or null if there is nothing to show.
// The main camera is borrowed for one extra render, then the picture is cut to the rectangle on
// the CPU and blurred.
std::shared_ptr<RenderTexture> StaticBlur::MakeRectBlurTexture(const BlurPixelRect& rect)
{
    const BlurPixelRect screen = CurrentScreenRect();
    Camera* main = Camera::main();
    if (screen.empty() || rect.empty() || main == nullptr)
    {
        lumar::Log::Warning("static blur {}: nothing to blur ({}x{} of a {}x{} screen)", name(), rect.width,
                            rect.height, screen.width, screen.height);
        return nullptr;
    }
    // The scene without the water, at 16-bit colour.
    auto scene = Temporary(screen.width, screen.height, 24, RenderTextureFormat::RGB565, filterMode);
    const auto savedTarget = main->targetTexture;
    const auto savedClear = main->clearFlags;
    // The mask is saved as it stands, possibly 0 under an open full-screen blur, so that restoring
    // it keeps the world hidden. The render itself uses WorldMask and still sees the scene.
    const unsigned savedMask = main->cullingMask;
    main->targetTexture = scene;
    main->clearFlags = lumar::render::CameraClearFlags::SolidColor;
    main->cullingMask = WorldMask(*main) & ~(1u << lumar::render::Layers::kWater);
    main->Render();
    main->targetTexture = savedTarget;
    main->clearFlags = savedClear;
    main->cullingMask = savedMask;

    auto opaque = Temporary(screen.width, screen.height, 0, RenderTextureFormat::ARGB32, filterMode);
    lumar::render::Renderer::Get().Blit(scene.get(), opaque.get(), solidTextureMaterial.get(), 0);
    RenderTexture::ReleaseTemporary(scene);
    const int w = std::min(rect.width, screen.width);
    const int h = std::min(rect.height, screen.height);
    lumar::render::Image pixels =
        lumar::render::Renderer::Get().ReadPixels(opaque.get(), rect.x, rect.y, w, h);
    RenderTexture::ReleaseTemporary(opaque);
    if (pixels.width <= 0 || pixels.height <= 0)
        return nullptr;
    // Needed only as the source of the blur; it is dropped on return, while the blurred result
    // lives on with the caller.
    auto read = std::make_shared<lumar::render::Texture2D>(std::move(pixels));
    read->wrapMode = lumar::render::WrapMode::Clamp;
    read->filterMode = filterMode;
    return BlurInto(*read, postprocessMaterial.get(), downSamplingSize, filterMode);
}

void StaticBlur::OnDisable()
{
    ReleaseIfSet(rttFinalBlur_);
    if (auto* image = GetComponent<lumar::ui::RawImage>())
        image->texture.reset();
    if (!holdsWorld_)
        return;
    // Cleared before the count drops, so one blur gives back its share only once.
    holdsWorld_ = false;
    WorldHold& hold = Hold();
    // With two blurs open, closing one takes the count from 2 to 1 and the mask stays 0; closing
    // the other reaches 0 and restores the saved mask.
    if (hold.count > 0 && --hold.count == 0)
    {
        if (Camera* camera = hold.camera.get())
            camera->cullingMask = hold.savedMask;
        hold.camera = nullptr;
    }
}

// ---- StaticBlur_Block

void StaticBlur_Block::Awake()
{
    solidTextureMaterial = Material::Load(StaticBlur::kSolidMaterial);
    roundedTextureMaterial = LoadCopy(StaticBlur::kRoundedMaterial);
}

// The cut-out is kept while the component is disabled and released only here or when a new one
// replaces it.
void StaticBlur_Block::OnDestroy()
{
    ReleaseIfSet(result_);
}

void StaticBlur_Block::OnSetTexture(const std::shared_ptr<lumar::render::TextureBase>& origin)
{
    // After one success further textures are ignored until enableRefresh is set to true again. The
    // early returns leave it true, so a later call can try again.
    if (!enableRefresh || origin == nullptr)
        return;
    auto* image = GetComponent<lumar::ui::RawImage>();
    auto* rect = GetComponent<lumar::ui::RectTransform>();
    if (image == nullptr || rect == nullptr)
        return;
    const BlurPixelRect screen = CurrentScreenRect();
    const BlurPixelRect pixels = ScreenPixelRectOf(*rect, screen);
    if (screen.empty() || pixels.empty())
        return;
    // The source is stretched to the screen size first, so that the rectangle in screen pixels
    // picks the matching part whatever the texture's own resolution.
    auto copy = Temporary(screen.width, screen.height, 24, RenderTextureFormat::ARGB32,
                          lumar::render::FilterMode::Bilinear);
    lumar::render::Renderer::Get().Blit(origin.get(), copy.get(), solidTextureMaterial.get(), 0);
    lumar::render::Image cut = lumar::render::Renderer::Get().ReadPixels(copy.get(), pixels.x, pixels.y,
                                                                         pixels.width, pixels.height);
    RenderTexture::ReleaseTemporary(copy);
    if (cut.width <= 0 || cut.height <= 0)
        return;
    auto read = std::make_shared<lumar::render::Texture2D>(std::move(cut));
    read->wrapMode = lumar::render::WrapMode::Clamp;
    // Rounded() takes a temporary render texture and releases it, so the pixels read back are
    // first copied into one.
    auto full = Temporary(read->Width(), read->Height(), 0, RenderTextureFormat::ARGB32,
                          lumar::render::FilterMode::Bilinear);
    lumar::render::Renderer::Get().Blit(read.get(), full.get(), nullptr, 0);
    // The previous cut-out is released only once a new one is ready, so a failed read above leaves
    // the old picture showing.
    ReleaseIfSet(result_);
    result_ = Rounded(full, roundedTextureMaterial.get(), rect->rect().size());
    image->texture = result_;
    image->color = {1.0f, 1.0f, 1.0f, 1.0f};
    enableRefresh = false;
}

} // namespace ExpansionMap
