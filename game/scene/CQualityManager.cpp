/*
 * Turns a quality level into a render size, a frame rate, a blur mode and a shadow map size.
 * Initialize measures the screen and stores a reduced size for each step; SetQuality then applies
 * one level as a whole, reading those sizes through SetResolution. The blur and shadow objects are
 * looked up at each call, so a level reaches only those that exist at that moment.
 */
#include "game/scene/CQualityManager.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "game/scene/BlurBackdrop.h"
#include "game/scene/CustomShadowMap.h"

namespace ExpansionMap
{

namespace
{
constexpr std::pair<CQualityManager::RESOLUTION_TYPE, float> kResolutionSteps[] = {
    {CQualityManager::RESOLUTION_TYPE::FULL, 1.0f},
    {CQualityManager::RESOLUTION_TYPE::RESIZE_80, 0.8f},
    {CQualityManager::RESOLUTION_TYPE::RESIZE_70, 0.7f},
    {CQualityManager::RESOLUTION_TYPE::RESIZE_60, 0.6f},
};
} // namespace

void CQualityManager::Initialize(lumar::GameObject* mapRoot)
{
    lumar::Transform* found = mapRoot != nullptr ? mapRoot->transform().Find(kDistortPath) : nullptr;
    distort_ = found != nullptr ? &found->gameObject() : nullptr;
    if (found == nullptr)
        lumar::Log::Warning("quality: no water-distortion object {} under the map", kDistortPath);
    // Measured once: the reduced sizes do not follow a later window resize until Initialize runs
    // again.
    const int width = lumar::platform::Screen::drawableWidth();
    const int height = lumar::platform::Screen::drawableHeight();
    resolutionWidthList.clear();
    resolutionHeightList.clear();
    for (const auto& [type, scale] : kResolutionSteps)
    {
        // The cast cuts the fraction off. A 1366 x 768 screen at 0.7 gives 956.2 and 537.6, stored
        // as 956 x 537.
        resolutionWidthList[type] = static_cast<int>(static_cast<float>(width) * scale);
        resolutionHeightList[type] = static_cast<int>(static_cast<float>(height) * scale);
    }
}

int CQualityManager::resolutionWidth(RESOLUTION_TYPE type) const
{
    const auto it = resolutionWidthList.find(type);
    // Zero stands for a size not yet computed; SetResolution takes it as a reason to change
    // nothing.
    return it != resolutionWidthList.end() ? it->second : 0;
}

int CQualityManager::resolutionHeight(RESOLUTION_TYPE type) const
{
    const auto it = resolutionHeightList.find(type);
    return it != resolutionHeightList.end() ? it->second : 0;
}

void CQualityManager::SetResolution(RESOLUTION_TYPE type)
{
    // Full size is the window's own: the render size goes on following it when it is resized.
    if (type == RESOLUTION_TYPE::FULL)
    {
        lumar::platform::Screen::ResetResolution();
        return;
    }
    const int width = resolutionWidth(type);
    const int height = resolutionHeight(type);
    // Before Initialize both sizes are 0, so a reduced step leaves the current resolution alone.
    if (width > 0 && height > 0)
        lumar::platform::Screen::SetResolution(width, height);
}

void CQualityManager::SetQuality(QUALITY_TYPE quality)
{
    quality_ = quality;
    // There is no default case: another value is stored and logged as "other", but resolution,
    // frame rate and effects stay as they were.
    switch (quality)
    {
    case QUALITY_TYPE::HIGH:
        SetResolution(RESOLUTION_TYPE::FULL);
        lumar::Application::SetTargetFrameRate(kHighFrameRate);
        SetRenderEffects(true, CustomShadowMapRoot::TEXTURE_SIZE_512);
        break;
    case QUALITY_TYPE::LOW:
        SetResolution(RESOLUTION_TYPE::RESIZE_70);
        lumar::Application::SetTargetFrameRate(kLowFrameRate);
        SetRenderEffects(false, CustomShadowMapRoot::TEXTURE_SIZE_256);
        break;
    }
    // Water distortion is switched off at every level, HIGH included.
    SetDistort(false);
    const char* name = quality == QUALITY_TYPE::HIGH  ? "HIGH"
                       : quality == QUALITY_TYPE::LOW ? "LOW"
                                                      : "other";
    // Logged after the switch and read back from the screen and the application, so the line shows
    // what is in force and not what was asked for.
    lumar::Log::Info("quality: {} ({}x{}, {} fps)", name, lumar::platform::Screen::width(),
                     lumar::platform::Screen::height(), lumar::Application::targetFrameRate());
}

void CQualityManager::SetRenderEffects(bool liveBlur, int shadowMapSize)
{
    // Either object may be absent, and each is tested on its own so that one missing does not stop
    // the other.
    if (MakeBlurTexture* blur = MakeBlurTexture::KeptInstance())
        blur->EnableBlur(liveBlur);
    if (CustomShadowMapRoot* shadow = CustomShadowMapRoot::KeptInstance())
    {
        shadow->ResizeTexture(shadowMapSize);
        // The filtering is the same for both levels; only the texture size differs.
        shadow->ChangeFiltering(GenerateDepthTexture::FILTERING::SOFT_4X4);
    }
}

void CQualityManager::SetDistort(bool visible)
{
    if (lumar::GameObject* object = distort_.get())
        object->SetActive(visible);
}

void CQualityManager::SetCommon()
{
    SetDistort(false);
}

} // namespace ExpansionMap
