#pragma once

#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

// The Hidden page's panel when no target is left ("Complate"): how many hidden fish were found, and
// a button to the fish management popup.
class CHiddenFishCompletedPanel : public CExpansionBehaviour, public lumar::ui::ILocalizable
{
public:
    void Initialize();
    void Refresh() { RefreshText(); }
    void RefreshText();
    // Opens the fish management popup.
    void OnView();
    void OnLocalize() override { RefreshText(); }

    lumar::ui::Text* textTitle = nullptr;
    lumar::ui::Text* textSub = nullptr;
    lumar::ui::Text* textManagement = nullptr;
};

} // namespace ExpansionMap
