/*
 * Shows the purchase dialog and makes sure the store gets an answer. DialogAsker builds the dialog
 * from its prefab under the UI root, remembers it weakly and passes product and answer function to
 * Refresh. A button leads to Choose, which removes the dialog and reports the choice. A dialog
 * destroyed in any other way reports Cancel from OnDestroy, and one that cannot be built is
 * cancelled at once.
 */
#include "game/services/CSandboxStoreDialog.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/ui/CUIManager.h"
#include "game/ui/UIRoot.h"

namespace ExpansionMap
{
namespace
{
// The dialog shown last, shared by the asker and Open. It does not own the dialog, which belongs
// to the UI canvas.
lumar::Weak<CSandboxStoreDialog> open;

class DialogAsker final : public IStoreDialog
{
public:
    void Ask(const StoreProduct& product, std::function<void(StoreDialogChoice)> answer) override
    {
        // Only one purchase is asked about at a time. Destroying the old dialog makes its
        // OnDestroy answer Cancel, so the earlier purchase is not left waiting.
        if (CSandboxStoreDialog* old = open.get())
            lumar::GameObject::Destroy(&old->gameObject());
        lumar::GameObject* root = UIRoot::Get();
        lumar::GameObject* object = nullptr;
        if (root != nullptr && lumar::Resources::Exists(CSandboxStoreDialog::kResource))
            object = lumar::Resources::Instantiate(CSandboxStoreDialog::kResource, &root->transform());
        CSandboxStoreDialog* dialog =
            object != nullptr ? object->GetComponent<CSandboxStoreDialog>() : nullptr;
        // Reached when the root, the prefab or the component on it is absent. A half-built object
        // is removed, and the purchase still gets its answer, or the store would wait for one that
        // never comes.
        if (dialog == nullptr)
        {
            lumar::Log::Error(
                "sandbox store: the purchase dialog {} cannot be shown; the purchase is cancelled",
                CSandboxStoreDialog::kResource);
            if (object != nullptr)
                lumar::GameObject::Destroy(object);
            answer(StoreDialogChoice::Cancel);
            return;
        }
        object->SetName(CSandboxStoreDialog::kName);
        object->transform().SetAsLastSibling();
        open = lumar::Weak<CSandboxStoreDialog>(dialog);
        dialog->Refresh(product, std::move(answer));
    }
};

void SetText(lumar::ui::Text* text, const std::string& value)
{
    if (text != nullptr)
        text->text = value;
}
} // namespace

// One asker serves the whole run; it has no state of its own, as the open dialog is remembered
// outside it.
IStoreDialog& CSandboxStoreDialog::Asker()
{
    static DialogAsker asker;
    return asker;
}

CSandboxStoreDialog* CSandboxStoreDialog::Open()
{
    CSandboxStoreDialog* dialog = open.get();
    // A dialog already marked as destroyed counts as closed, even while the weak handle still
    // yields it.
    return dialog != nullptr && !dialog->isDestroyed() ? dialog : nullptr;
}

void CSandboxStoreDialog::Awake()
{
    auto text = [this](const char* path) -> lumar::ui::Text*
    {
        lumar::Transform* t = transform().Find(path);
        return t != nullptr ? t->gameObject().GetComponent<lumar::ui::Text>() : nullptr;
    };
    text_title = text("Title");
    text_product = text("Text_Product");
    text_price = text("Text_Price");
    text_note = text("Text_Note");
    lumar::ui::Localization& texts = lumar::ui::Localization::Shared();
    SetText(text_title, texts.Get("store_dialog_title"));
    SetText(text_note, texts.Get("store_dialog_note"));
    lumar::Weak<CSandboxStoreDialog> self(this);
    // A button absent from the prefab is skipped, and one without a "Text" child keeps working
    // without a caption. The choice is copied into the handler, so one Choose serves all three
    // buttons.
    auto bind = [&](const char* path, const char* caption, StoreDialogChoice choice)
    {
        lumar::Transform* t = transform().Find(path);
        if (t == nullptr)
            return;
        if (lumar::Transform* label = t->Find("Text"))
            if (auto* caption_text = label->gameObject().GetComponent<lumar::ui::Text>())
                caption_text->text = texts.Get(caption);
        CUIManager::add_button_event(&t->gameObject(),
                                     [self, choice]
                                     {
                                         if (CSandboxStoreDialog* dialog = self.get())
                                             dialog->Choose(choice);
                                     });
    };
    bind("Btn_Set/Btn_Buy", "store_dialog_buy", StoreDialogChoice::Buy);
    bind("Btn_Set/Btn_Cancel", "store_dialog_cancel", StoreDialogChoice::Cancel);
    bind("Btn_Set/Btn_Fail", "store_dialog_fail", StoreDialogChoice::Fail);
}

void CSandboxStoreDialog::Refresh(const StoreProduct& product, std::function<void(StoreDialogChoice)> answer)
{
    answer_ = std::move(answer);
    // The id stands in for an empty title: a product "p1" without a title is shown as "p1".
    SetText(text_product, product.localizedTitle.empty() ? product.id : product.localizedTitle);
    SetText(text_price, product.localizedPriceString);
}

// The order matters. The answer is taken out of the member before Destroy, so OnDestroy finds it
// empty and does not add a Cancel to the player's choice. It is called last, from a local, because
// the dialog is already on its way out and the answer may open another one.
void CSandboxStoreDialog::Choose(StoreDialogChoice choice)
{
    std::function<void(StoreDialogChoice)> answer = std::move(answer_);
    answer_ = nullptr;
    lumar::GameObject::Destroy(&gameObject());
    if (answer)
        answer(choice);
}

void CSandboxStoreDialog::OnDestroy()
{
    // Closed without a choice (the canvas went away): the purchase is cancelled.
    if (std::function<void(StoreDialogChoice)> answer = std::move(answer_))
    {
        answer_ = nullptr;
        answer(StoreDialogChoice::Cancel);
    }
}

void RegisterSandboxStoreDialog()
{
    lumar::resources::ComponentRegistry::Register<CSandboxStoreDialog>("CSandboxStoreDialog");
}

} // namespace ExpansionMap
