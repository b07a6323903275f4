/*
 * Puts up a developer panel whose button switches the blur of the backdrops below this object.
 */
#include "game/devtools/scenes/TestMainBlurChanger.h"

#include <imgui.h>

#include "engine/core/GameObject.h"
#include "game/scene/BlurBackdrop.h"

namespace ExpansionMap
{

void TestMainBlurChanger::OnEnable()
{
    gui.Show("Blur",
             [this]
             {
                 if (DevGuiButton("Change", 0.3f, 0.08f))
                     Change();
             });
}

int TestMainBlurChanger::Change()
{
    int changed = 0;
    for (StaticBlur* blur : gameObject().GetComponentsInChildren<StaticBlur>(true))
    {
        // An object that already carries ApplyBlurUV gets no second one, yet its backdrop is still
        // disabled and counted.
        if (blur->gameObject().GetComponent<ApplyBlurUV>() == nullptr)
            blur->gameObject().AddComponent<ApplyBlurUV>();
        blur->SetEnabled(false);
        ++changed;
    }
    return changed;
}

} // namespace ExpansionMap
