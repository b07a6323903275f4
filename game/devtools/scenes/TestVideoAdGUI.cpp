/*
 * Drives the video ad manager from a developer panel. Start initializes the manager if that has
 * not happened yet, the panel shows its state, and the outcome of a video comes back through a
 * callback into testVideoResult. The manager is looked up again at each use, and a null result
 * skips that use.
 */
#include "game/devtools/scenes/TestVideoAdGUI.h"

#include <imgui.h>

#include "engine/core/Weak.h"
#include "game/services/CVideoAdManager.h"

namespace ExpansionMap
{

void TestVideoAdGUI::Start()
{
    if (CVideoAdManager* manager = videoAdManager(); manager != nullptr && !manager->initialized())
        manager->Initialize(true);
}

CVideoAdManager* TestVideoAdGUI::videoAdManager() const
{
    return CVideoAdManager::Get();
}

void TestVideoAdGUI::ShowVideo()
{
    CVideoAdManager* manager = videoAdManager();
    if (manager == nullptr)
        return;
    // The callback holds a weak reference because the video can end after this component is gone;
    // the outcome is then dropped instead of being written through a dangling pointer.
    lumar::Weak<TestVideoAdGUI> self(this);
    manager->ShowAds(
        [self](bool watched)
        {
            if (TestVideoAdGUI* live = self.get())
                live->testVideoResult = watched ? "True" : "False";
        },
        true);
}

void TestVideoAdGUI::ToggleTestFlag()
{
    if (CVideoAdManager* manager = videoAdManager())
        manager->SetTestFlag(!manager->IsTestOn());
}

void TestVideoAdGUI::OnEnable()
{
    gui.Show("Video",
             [this]
             {
                 if (CVideoAdManager* manager = videoAdManager())
                 {
                     ImGui::Text("is ready : %s", manager->IsReady() ? "True" : "False");
                     ImGui::Text("is test : %s", manager->IsTestOn() ? "True" : "False");
                     ImGui::Text("video result : %s", testVideoResult.c_str());
                     if (ImGui::Button("Show video", ImVec2(300, 100)))
                         ShowVideo();
                 }
                 if (ImGui::Button("Test AD Unit ID", ImVec2(200, 100)))
                     ToggleTestFlag();
             });
}

} // namespace ExpansionMap
