/*
 * Limits a folder tree to its owner. Tighten sets the root first, then walks the tree and picks a
 * mode by entry type, carrying one success flag through the walk. CreateOwnerOnly covers what the
 * process creates later by changing its umask.
 */
#include "engine/platform/PrivateFolder.h"

#include <system_error>

#include <sys/stat.h>

#include "engine/core/Log.h"

namespace lumar::platform
{

namespace
{
namespace fs = std::filesystem;

constexpr fs::perms kFolderMode = fs::perms::owner_all;
constexpr fs::perms kFileMode = fs::perms::owner_read | fs::perms::owner_write;

bool SetMode(const fs::path& path, fs::perms mode)
{
    std::error_code ec;
    fs::permissions(path, mode, fs::perm_options::replace, ec);
    if (ec)
        Log::Warning("cannot make {} private: {}", path.string(), ec.message());
    return !ec;
}
} // namespace

bool PrivateFolder::Tighten(const fs::path& folder)
{
    std::error_code ec;
    if (!fs::is_directory(fs::status(folder, ec)))
        return false;
    bool all = SetMode(folder, kFolderMode);
    fs::recursive_directory_iterator it(folder, ec);
    const fs::recursive_directory_iterator end;
    while (!ec && it != end)
    {
        std::error_code statusError;
        // symlink_status describes the link itself, so a link matches neither branch;
        // fs::permissions would follow it to its target.
        const fs::file_status status = it->symlink_status(statusError);
        // A folder gets its mode before increment descends into it, so the owner can list it by
        // then. SetMode stands left of && to run even after an earlier failure.
        if (!statusError && fs::is_directory(status))
            all = SetMode(it->path(), kFolderMode) && all;
        else if (!statusError && fs::is_regular_file(status))
            all = SetMode(it->path(), kFileMode) && all;
        it.increment(ec);
    }
    if (ec)
    {
        Log::Warning("cannot list {}: {}", folder.string(), ec.message());
        all = false;
    }
    return all;
}

void PrivateFolder::CreateOwnerOnly()
{
    ::umask(S_IRWXG | S_IRWXO);
}

} // namespace lumar::platform
