/*
 * Looks up every path afresh and writes the content into the component found there, keeping
 * nothing between calls. When a path occurs twice, the later content stays.
 */
#include "game/ui/widgets/CUIDictionaryRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/CAtlasManager.h"

namespace ExpansionMap
{

void CUIDictionaryRenderer::Apply(const std::vector<std::pair<std::string, std::string>>& dic)
{
    for (const auto& [path, content] : dic)
    {
        lumar::Transform* child = transform().Find(path);
        if (!child)
        {
            lumar::Log::Warning("CUIDictionaryRenderer on '{}': no child '{}'", name(), path);
            continue;
        }
        // A child with neither component is passed over without a warning, unlike a path that
        // finds no child.
        if (auto* text = child->gameObject().GetComponent<lumar::ui::Text>())
            text->SetText(content);
        else if (auto* image = child->gameObject().GetComponent<lumar::ui::Image>())
            image->SetSprite(CAtlasManager::Instance().GetSprite(content));
    }
}

} // namespace ExpansionMap
