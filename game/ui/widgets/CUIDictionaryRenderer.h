#pragma once

#include "engine/core/Component.h"

#include <string>
#include <utility>
#include <vector>

namespace ExpansionMap
{

// Fills texts and images under its object from (child path, content) pairs.
class CUIDictionaryRenderer : public lumar::Component
{
public:
    // In order: a child with a text gets the content as its text; otherwise a child with an image gets
    // the atlas sprite of that name. A path that names no child is logged and skipped.
    void Apply(const std::vector<std::pair<std::string, std::string>>& dic);
};

} // namespace ExpansionMap
