#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"

namespace ExpansionMap
{

// Switches its text between best fit at normalFontSize and a fixed small size; back to best fit
// whenever it is enabled and when the language changes.
class BestFitText : public lumar::Component, public lumar::ui::ILocalizable
{
public:
    float minHeight = 45.0f;
    int minFontSize = 17;
    int normalFontSize = 22;
    lumar::ui::Text* text = nullptr;

    // Best fit on, font size normalFontSize.
    void ResetFontSize();
    // When the text's rectangle is at least minHeight high: best fit off, font size minFontSize.
    void RefreshSize();
    int GetFontSize() const;
    // Best fit off and the given size.
    void SetFontSize(int size);

    void Awake() override;
    void OnEnable() override;
    void OnLocalize() override;
};

} // namespace ExpansionMap
