/*
 * Finds the content folder by listing candidates in order and taking the first that is a
 * directory. The list is kept beside the result, so a failed search can report where it looked.
 */
#include "engine/core/ContentFolder.h"

#include <cstdlib>
#include <system_error>

#ifndef LUMAR_CONTENT_DIR
#define LUMAR_CONTENT_DIR "content"
#endif

namespace lumar
{

std::string ContentFolder::Search::SearchedText() const
{
    std::string text;
    for (std::size_t i = 0; i < searched.size(); ++i)
    {
        // With three entries, the second gets ", " before it and the last " and ".
        if (i > 0)
            text += i + 1 == searched.size() ? " and " : ", ";
        text += searched[i].string();
    }
    return text;
}

ContentFolder::Search ContentFolder::Find()
{
    const char* env = std::getenv("LUMAR_CONTENT_DIR");
    return Find(env ? env : "", Executable(), LUMAR_CONTENT_DIR);
}

ContentFolder::Search ContentFolder::Find(const std::string& env, const std::filesystem::path& executable,
                                          const std::filesystem::path& buildTree)
{
    Search search;
    // A set variable is the sole candidate: a wrong path leaves found empty instead of falling
    // back.
    if (!env.empty())
        search.searched.emplace_back(env);
    else
    {
        // /opt/game/bin/lumar gives /opt/game/share/lumar.
        if (!executable.empty())
            search.searched.push_back(
                (executable.parent_path() / ".." / "share" / "lumar").lexically_normal());
        if (!buildTree.empty())
            search.searched.push_back(buildTree);
    }
    for (const auto& candidate : search.searched)
    {
        // With an error code, an unreadable candidate counts as no folder instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_directory(candidate, ec))
        {
            search.found = candidate;
            break;
        }
    }
    return search;
}

std::filesystem::path ContentFolder::Executable()
{
    std::error_code ec;
    // Without this Linux link the path stays empty and Find skips it.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}

} // namespace lumar
