/*
 * Ignores the saved scene: the manager is set to scene 1 before NOW is returned.
 */
#include "game/tutorial/CTutorialResume_CameraView.h"

#include "game/tutorial/CTutorialManager.h"

namespace ExpansionMap
{

TutorialDefine::RESUME CTutorialResume_CameraView::ResumeScene(int /*scene*/)
{
    manager->SetSequence(manager->seq(), 1);
    return TutorialDefine::RESUME::NOW;
}

} // namespace ExpansionMap
