#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace lumar
{
class GameObject;
}

namespace lumar::ui
{

// Implemented by components that redraw when the language changes; the UI system calls OnLocalize
// on the active ones under the localisation root (every enabled canvas when no root is set).
struct ILocalizable
{
    virtual ~ILocalizable() = default;
    virtual void OnLocalize() = 0;
};

// Sets the Text on its object from a localisation key (formatted with `args`) when enabled and on
// every language change; with `applyLanguageFont`, also gives the text the language's font.
class LocalizedText : public Component, public ILocalizable
{
public:
    std::string key;
    std::vector<std::string> args;
    bool applyLanguageFont = true;

    void SetKey(std::string value);
    void OnEnable() override;
    void OnLocalize() override;
};

// Calls OnLocalize on every active ILocalizable under `root` (or under every enabled canvas).
void BroadcastLocalize(GameObject* root = nullptr);
// Sets the object OnLocalize broadcasts start from (null: all canvases).
void SetLocalizationRoot(GameObject* root);
GameObject* LocalizationRoot();

} // namespace lumar::ui
