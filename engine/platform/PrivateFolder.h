#pragma once

#include <filesystem>

namespace lumar::platform
{

// The player's data folder kept to its owner: the folder and every folder in it 0700, every file in it
// 0600. Symbolic links are left alone, and so is what they point to.
class PrivateFolder
{
public:
    // Tightens `folder` and what it holds (an existing folder from an older run included); failures are
    // logged as warnings, one per entry. Returns whether every entry was tightened.
    static bool Tighten(const std::filesystem::path& folder);
    // Files and folders the process creates from now on are its owner's only (umask 077). Call at start,
    // before any store is opened.
    static void CreateOwnerOnly();
};

} // namespace lumar::platform
