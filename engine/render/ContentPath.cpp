/*
 * Turns a path relative to the resources root into a full path string.
 */
#include "engine/render/ContentPath.h"

#include "engine/resources/Resources.h"

namespace lumar::render
{

std::string ContentFile(const std::string& relative)
{
    return (resources::Resources::ContentRoot() / relative).string();
}

} // namespace lumar::render
