#include "game/tutorial/CTutorialResume_ShopSubmenu.h"

namespace ExpansionMap
{

// filled by the sequences work
TutorialDefine::RESUME CTutorialResume_ShopSubmenu::ResumeScene(int /*scene*/)
{
    return TutorialDefine::RESUME::NOW;
}

} // namespace ExpansionMap
