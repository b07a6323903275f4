/*
 * Fills a Text with the localised string for a key, plus the language's font if wanted, and
 * repeats that across a tree on request. SetKey and OnEnable end in OnLocalize, which reads the
 * shared table. BroadcastLocalize starts from its argument, else the stored root, else the active
 * root canvases, and reaches other ILocalizable components too.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace lumar::ui
{
namespace
{
Weak<GameObject>& Root()
{
    static Weak<GameObject> root;
    return root;
}
} // namespace

void LocalizedText::SetKey(std::string value)
{
    key = std::move(value);
    // While inactive, the component just stores the key; OnEnable applies it later.
    if (isActiveAndEnabled())
        OnLocalize();
}

void LocalizedText::OnEnable()
{
    OnLocalize();
}

void LocalizedText::OnLocalize()
{
    Text* text = gameObject().GetComponent<Text>();
    if (!text || key.empty())
        return;
    auto& loc = Localization::Shared();
    text->text = args.empty() ? loc.Get(key) : loc.GetFormat(key, args);
    if (applyLanguageFont)
        text->font = std::string(Localization::FontForLanguage(loc.CurrentLanguage()));
}

void SetLocalizationRoot(GameObject* root)
{
    Root() = root;
}

GameObject* LocalizationRoot()
{
    return Root().get();
}

void BroadcastLocalize(GameObject* root)
{
    if (!root)
        root = Root().get();
    std::vector<GameObject*> roots;
    if (root)
    {
        roots.push_back(root);
    }
    else
    {
        for (Canvas* c : Canvas::All())
        {
            if (c->isActiveAndEnabled() && c->isRootCanvas())
                roots.push_back(&c->gameObject());
        }
    }
    // Targets are gathered as weak references before any call, because one OnLocalize may destroy
    // or disable another target; hence the second check below.
    std::vector<Weak<Component>> targets;
    for (GameObject* r : roots)
    {
        for (Component* c : r->GetComponentsInChildren<Component>())
        {
            if (dynamic_cast<ILocalizable*>(c) && c->isActiveAndEnabled())
                targets.emplace_back(c);
        }
    }
    for (auto& w : targets)
    {
        if (Component* c = w.get(); c && c->isActiveAndEnabled())
            dynamic_cast<ILocalizable*>(c)->OnLocalize();
    }
}

} // namespace lumar::ui
