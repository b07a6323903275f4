#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"

namespace ExpansionMap
{

enum class QUALITY_TYPE : int
{
    HIGH = 0,
    LOW = 1,
};

// The two render quality levels of the power-save option, on the map loader's object: the render
// resolution, the target frame rate, the live blur, the custom shadow map's size and filter and the
// map's water-distortion object.
class CQualityManager : public lumar::Component
{
public:
    enum class RESOLUTION_TYPE : int
    {
        FULL = 0,
        RESIZE_80 = 1,
        RESIZE_70 = 2,
        RESIZE_60 = 3,
    };

    static constexpr const char* kDistortPath =
        "bg_theme/bg_water_glow/bg_water_surface_underside_distort(high)";
    static constexpr int kHighFrameRate = 60;
    static constexpr int kLowFrameRate = 30;

    // Finds the distortion object under mapRoot (none: SetDistort does nothing) and takes the
    // resolution steps from the display's size (the window's drawable area, not the render size a
    // level set before, so a reloaded map does not shrink it again).
    void Initialize(lumar::GameObject* mapRoot);

    // HIGH: full resolution (the render size follows the window again), 60 frames per second, live blur
    // on, shadow map 512; LOW: 70 % of the display's size at Initialize (fixed), 30, blur off, shadow map
    // 256. Both use the 4x4 soft shadow filter and hide the distortion object; any other value only
    // hides it.
    void SetQuality(QUALITY_TYPE quality);
    void SetDistort(bool visible);
    // Hides the distortion object.
    void SetCommon();

    // The level last set (HIGH before any call).
    QUALITY_TYPE quality() const { return quality_; }
    lumar::GameObject* distort() const { return distort_.get(); }
    int resolutionWidth(RESOLUTION_TYPE type) const;
    int resolutionHeight(RESOLUTION_TYPE type) const;

    std::map<RESOLUTION_TYPE, int> resolutionWidthList;
    std::map<RESOLUTION_TYPE, int> resolutionHeightList;

private:
    void SetResolution(RESOLUTION_TYPE type);
    void SetRenderEffects(bool liveBlur, int shadowMapSize);

    lumar::Weak<lumar::GameObject> distort_;
    QUALITY_TYPE quality_ = QUALITY_TYPE::HIGH;
};

} // namespace ExpansionMap
