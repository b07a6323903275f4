#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lumar
{
// Where the game's content (tables, prefabs, shaders, settings.json, ...) lives. Searched in order:
//   1. $LUMAR_CONTENT_DIR when set (then nothing else),
//   2. <folder of the executable>/../share/lumar (an installed game: bin/lumar beside share/lumar),
//   3. the build's content folder (LUMAR_CONTENT_DIR at compile time; a build tree).
class ContentFolder
{
public:
    struct Search
    {
        std::filesystem::path found;                 // empty when no candidate is a folder
        std::vector<std::filesystem::path> searched; // every candidate, in order
        // "a, b and c" for error messages.
        std::string SearchedText() const;
    };

    // Searches for this process ($LUMAR_CONTENT_DIR, /proc/self/exe and the build's folder).
    static Search Find();
    // Searches with the given inputs; an empty env or executable skips that candidate.
    static Search Find(const std::string& env, const std::filesystem::path& executable,
                       const std::filesystem::path& buildTree);
    // The running program's file (empty when it cannot be told).
    static std::filesystem::path Executable();
};
} // namespace lumar
