/*
 * Rewinds the manager to scene 1 before answering NOW, so a run saved at scene 2 replays from 1;
 * an error leaves the manager's position unchanged.
 */
#include "game/tutorial/CTutorialResume_Achievement.h"

#include "engine/core/Log.h"
#include "game/tutorial/CTutorialManager.h"

namespace ExpansionMap
{

TutorialDefine::RESUME CTutorialResume_Achievement::ResumeScene(int scene)
{
    if (scene == 1 || scene == 2)
    {
        manager->SetSequence(manager->seq(), 1);
        return TutorialDefine::RESUME::NOW;
    }
    lumar::Log::Error("CTutorialResume_Achievement resume_scene_error:{}", scene);
    return TutorialDefine::RESUME::ERROR;
}

} // namespace ExpansionMap
