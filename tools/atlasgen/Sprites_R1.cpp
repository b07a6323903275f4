// The achievement icons: each mission shows the picture of what it counts.
#include "Sprites.h"

namespace atlasgen
{

// Each pair is a new index name and the sprite it shows. main gives the new name the same
// rectangle, so an alias costs no space on the page. The right-hand name must already be in the
// index and the left-hand one must not, or main stops with exit code 1.
std::vector<std::pair<std::string, std::string>> AchievementIconAliases()
{
    // The IC_Fish_ names must be among the sprites drawn in the same run, so renaming such a
    // sprite means changing its row here.
    return {
        {"IC_Achievement_STONE_LEVEL", "icon_stone"},
        {"IC_Achievement_OWN_VITALITY", "icon_vitality"},
        {"IC_Achievement_SUM_CORAL_LEVEL", "icon_coral"},
        {"IC_Achievement_COLLECT_FISH", "icon_fish"},
        {"IC_Achievement_TAP_FISH_COUNT", "icon_heart"},
        {"IC_Achievement_TAP_COUNT", "icon_plus"},
        {"IC_Achievement_USE_SKILL_COUNT", "icon_star"},
        {"IC_Achievement_USE_BOOSTER_0_TIME", "icon_gift"},
        {"IC_Achievement_USE_BOOSTER_1_TIME", "icon_pearl"},
        {"IC_Achievement_SEE_AD_COUNT", "icon_globe"},
        {"IC_Achievement_SEE_PHOTO_COUNT", "icon_camera"},
        {"IC_Achievement_SHARE_PHOTO_COUNT", "icon_mail"},
        {"IC_Achievement_COLLECT_MAMMAL_COUNT", "IC_Fish_whisker_seal"},
        {"IC_Achievement_COLLECT_BIRD_COUNT", "IC_Fish_harbor_gull"},
        {"IC_Achievement_COLLECT_ACTINOPTERYGII_COUNT", "IC_Fish_silver_cod"},
        {"IC_Achievement_COLLECT_CHONDRICHTYES_COUNT", "IC_Fish_reef_shark"},
        {"IC_Achievement_COLLECT_CEPHALOPOD_COUNT", "IC_Fish_abyss_squid"},
        {"IC_Achievement_COLLECT_SCYPHOZOA_COUNT", "IC_Fish_moon_jelly"},
    };
}

} // namespace atlasgen
