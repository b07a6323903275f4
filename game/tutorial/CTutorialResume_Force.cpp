/*
 * Restores the screen state that a saved scene relies on, then answers whether the manager may
 * play at once. Depending on the scene, that takes a message to the player object, the main menu
 * on a given tab, or nothing. Scenes 15 to 17 instead start a routine that sets the position and
 * begins play itself.
 */
#include "game/tutorial/CTutorialResume_Force.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/progression/CStoneManager.h"
#include "game/scene/CCameraManager.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainDefault.h"
#include "game/ui/hud/CMainUI.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{
using RESUME = TutorialDefine::RESUME;
using MENU = CMainUI::MENUTYPE_MAIN;

void FocusStoneKeep()
{
    if (CCameraManager* camera = CCameraManager::KeptInstance())
        camera->SetCameraFocusToViewProperty(CCameraManager::VIEW_TARGET::STONE,
                                             CCameraManager::CAMERA_MODE::KEEP);
}

// Opens the main menu as the default screen's menu button does, on `tab` when one is given, and turns
// the camera to the stone.
void OpenMainMenu(MENU tab)
{
    CUIManager* ui = CUIManager::Get();
    if (ui != nullptr)
    {
        if (CMainDefault* bar = ui->get_component<CMainDefault>())
            bar->OnClickMenu();
        else
            CMainDefault::OpenMainUI();
        // The tab is switched only after the menu is opened. Without a CMainUI component the
        // request is dropped, and the camera still turns.
        if (tab != MENU::NONE)
            if (CMainUI* main = ui->get_component<CMainUI>())
                main->OnChangeMenu(tab);
    }
    FocusStoneKeep();
}

// Photo mode on the first fish, then scene 16.
lumar::Routine ResumeInPhotoMode(CUser* user, CTutorialManager* manager)
{
    co_await lumar::WaitForSeconds{1.0f};
    // Each of the three saved scenes continues at 16, so a save at 15 moves ahead one scene and a
    // save at 17 goes back one.
    manager->SetSequence(1, 16);
    FocusStoneKeep();
    if (user != nullptr)
        user->HandleMessage(GAME_MESSAGE::TUTORIAL_FISH_FOCUS);
    co_await lumar::WaitForSeconds{0.1f};
    manager->PlayScene();
}
} // namespace

TutorialDefine::RESUME CTutorialResume_Force::ResumeScene(int scene)
{
    if (scene >= 1 && scene <= 4)
    {
        if (user != nullptr)
            user->HandleMessage(GAME_MESSAGE::STONE_ANIMATION,
                                MakeGameMessageArgs(CStoneManager::ANIMATION_TYPE::SLEEP));
        return RESUME::NOW;
    }
    if (scene == 5 || scene == 6 || scene == 18)
        return RESUME::NOW;
    if (scene >= 7 && scene <= 9)
    {
        OpenMainMenu(MENU::NONE);
        return RESUME::NOW;
    }
    if (scene >= 10 && scene <= 13)
    {
        OpenMainMenu(MENU::CORAL);
        return RESUME::NOW;
    }
    if (scene == 14)
    {
        OpenMainMenu(MENU::FISH);
        return RESUME::NOW;
    }
    if (scene >= 15 && scene <= 17)
    {
        // The manager owns the routine, so ending the sequence during its waits cancels the
        // pending start. WAIT is returned because the routine calls PlayScene itself.
        manager->StartTutorialRoutine(ResumeInPhotoMode(user, manager));
        return RESUME::WAIT;
    }
    lumar::Log::Error("resume_scene_error_:{}", scene);
    return RESUME::ERROR;
}

} // namespace ExpansionMap
