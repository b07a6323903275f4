#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "game/tables/CTableManager.h"
#include "game/tutorial/CPopupTutorialDialog.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/tutorial/CTutorialUI.h"
#include "game/userdata/CUser.h"
#include "tests/flows/FlowSupport.h"

namespace ExpansionMap::flows
{

// The tutorial's overlay, while a sequence has it open.
inline CTutorialUI* OpenTutorialOverlay()
{
    CTutorialManager* tutorials = CTutorialManager::KeptInstance();
    CTutorialUI* overlay = tutorials != nullptr ? tutorials->ui() : nullptr;
    return overlay != nullptr && overlay->gameObject().activeInHierarchy() ? overlay : nullptr;
}

inline bool TutorialPlaying()
{
    CTutorialManager* tutorials = CTutorialManager::KeptInstance();
    return tutorials != nullptr && tutorials->_isPlaying();
}

// Skips the running first-play tutorial as a player does: waits for its skip button (scene 1 hides
// it), presses it and confirms the dialog. `frame` steps one frame of play. Empty when the tutorial
// ended, else what stopped the skip.
inline std::string SkipTutorial(lumar::TestDriver& driver, const std::function<void()>& frame)
{
    lumar::GameObject* skip = nullptr;
    for (int i = 0; i < 600 && skip == nullptr; ++i)
    {
        CTutorialUI* overlay = OpenTutorialOverlay();
        if (overlay != nullptr && overlay->skipButton() != nullptr &&
            overlay->skipButton()->activeInHierarchy())
            skip = overlay->skipButton();
        else
            frame();
    }
    if (skip == nullptr)
        return "the tutorial never showed its skip button";
    ClickObject(driver, *skip);
    CTutorialUI* overlay = OpenTutorialOverlay();
    CPopupTutorialDialog* dialog = overlay != nullptr ? overlay->tutorialDialog() : nullptr;
    if (dialog == nullptr || !dialog->gameObject().activeInHierarchy())
        return "the skip button opened no dialog";
    lumar::Transform* confirm = dialog->transform().Find("Btn_Set/Btn_TwoBtn/Btn_01");
    if (confirm == nullptr || !confirm->gameObject().activeInHierarchy())
        return "the skip dialog has no confirm button";
    ClickObject(driver, confirm->gameObject());
    for (int i = 0; i < 20 && TutorialPlaying(); ++i)
        frame();
    return TutorialPlaying() ? "the tutorial went on after its skip was confirmed" : std::string();
}

// Saves the four feature tutorials as finished, as for a player who has seen them: a flow about a
// feature then gets the feature's own work at its first press.
inline void MarkFeatureTutorialsSeen(CUser& player)
{
    for (int seq : {101, 201, 301, 401})
    {
        const auto& ends = CTableManager::Tables().seqByEndScene;
        if (const auto end = ends.find(seq); end != ends.end())
            player.userData().tutorialManagement.SetProgress(seq, end->second + 1);
    }
}

} // namespace ExpansionMap::flows
