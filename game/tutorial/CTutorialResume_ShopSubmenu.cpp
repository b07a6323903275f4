/*
 * Ignores the saved scene: the manager is set to scene 1 before NOW is returned.
 */
#include "game/tutorial/CTutorialResume_ShopSubmenu.h"

#include "game/tutorial/CTutorialManager.h"

namespace ExpansionMap
{

TutorialDefine::RESUME CTutorialResume_ShopSubmenu::ResumeScene(int /*scene*/)
{
    manager->SetSequence(manager->seq(), 1);
    return TutorialDefine::RESUME::NOW;
}

} // namespace ExpansionMap
