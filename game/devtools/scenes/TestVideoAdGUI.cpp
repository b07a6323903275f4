#include "game/devtools/scenes/TestVideoAdGUI.h"

#include <imgui.h>

#include "engine/core/Weak.h"
#include "game/base/Service.h"
#include "game/fish/IRewardedVideos.h"

namespace ExpansionMap
{

void TestVideoAdGUI::ShowVideo()
{
    lumar::Weak<TestVideoAdGUI> self(this);
    Service<IRewardedVideos>::Get().ShowRewardedVideo(
        [self](bool watched)
        {
            if (TestVideoAdGUI* live = self.get())
                live->testVideoResult = watched ? "True" : "False";
        });
}

void TestVideoAdGUI::OnEnable()
{
    gui.Show("Video",
             [this]
             {
                 ImGui::Text("video result : %s", testVideoResult.c_str());
                 if (ImGui::Button("Show video", ImVec2(300, 100)))
                     ShowVideo();
             });
}

} // namespace ExpansionMap
