// The video offers' icons: each shows the picture of what the video rewards.
#include "Sprites.h"

namespace atlasgen
{

std::vector<std::pair<std::string, std::string>> AdOfferIconAliases()
{
    return {{"IC_Ad_Pearl", "icon_pearl"}, {"IC_Ad_Vitality", "icon_vitality"}};
}

} // namespace atlasgen
