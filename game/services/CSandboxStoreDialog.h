#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"
#include "game/services/SandboxStore.h"

namespace ExpansionMap
{

// The sandbox store's purchase dialog ("Popup_Store" on the UI canvas, above every screen): the
// product's name and price, and Buy, Cancel and Fail (a declined payment). One answer per dialog;
// the dialog removes itself when answered.
class CSandboxStoreDialog final : public lumar::Component
{
public:
    static constexpr const char* kResource = "UI/prefabs/popups/Popup_Store";
    static constexpr const char* kName = "Popup_Store";

    // The store's dialog that opens this component's prefab.
    static IStoreDialog& Asker();
    // The open dialog, or nullptr.
    static CSandboxStoreDialog* Open();

    void Awake() override;
    void Refresh(const StoreProduct& product, std::function<void(StoreDialogChoice)> answer);
    void Choose(StoreDialogChoice choice);
    void OnDestroy() override;

    lumar::ui::Text* text_title = nullptr;
    lumar::ui::Text* text_product = nullptr;
    lumar::ui::Text* text_price = nullptr;
    lumar::ui::Text* text_note = nullptr;

private:
    std::function<void(StoreDialogChoice)> answer_;
};

// Registers the dialog's component type for prefabs.
void RegisterSandboxStoreDialog();

} // namespace ExpansionMap
