/*
 * Builds real folder trees in a TempDir, loosens their permissions and checks that
 * PrivateFolder::Tighten leaves access to the owner alone, without reaching through links to what
 * lies outside. Mode reads the bits back for comparison with kFolder and kFile. A folder that does
 * not exist must give false.
 */
#include "engine/platform/PrivateFolder.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace lumar::platform
{
namespace
{
namespace fs = std::filesystem;

// symlink_status does not follow a link, so a link would show its own mode, not its target's.
fs::perms Mode(const fs::path& path)
{
    return fs::symlink_status(path).permissions() & fs::perms::mask;
}

// Folders keep the execute bit (0700) because without it their entries cannot be reached; files
// get 0600.
constexpr fs::perms kFolder = fs::perms::owner_all;
constexpr fs::perms kFile = fs::perms::owner_read | fs::perms::owner_write;

TEST(PrivateFolderTest, AnOpenFolderAndEverythingInItBecomeTheOwnersOnly)
{
    lumar::testing::TempDir temp;
    const fs::path data = temp.path() / "lumar";
    const fs::path files[] = {
        temp.Write("lumar/prefs.sqlite", "p"), temp.Write("lumar/prefs.sqlite.lock", ""),
        temp.Write("lumar/server.sqlite-wal", "w"), temp.Write("lumar/logs/today.log", "l")};
    fs::permissions(data, fs::perms::all);
    // The subfolder starts at 0741 and the files at 0646, so group and other bits have to go at
    // each level.
    fs::permissions(data / "logs", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_exec);
    for (const fs::path& file : files)
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::others_read | fs::perms::others_write);

    EXPECT_TRUE(PrivateFolder::Tighten(data));
    EXPECT_EQ(Mode(data), kFolder);
    EXPECT_EQ(Mode(data / "logs"), kFolder);
    for (const fs::path& file : files)
        EXPECT_EQ(Mode(file), kFile) << file;
}

TEST(PrivateFolderTest, WhatALinkInTheFolderPointsToIsLeftAlone)
{
    lumar::testing::TempDir temp;
    const fs::path outside = temp.Write("shared/notes.txt", "n");
    const fs::perms open =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(outside, open);
    fs::permissions(temp.path() / "shared",
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const fs::path data = temp.path() / "lumar";
    fs::create_directories(data);
    // Setting permissions by path follows links by default, so a walk that did not skip these two
    // would turn 0644 into 0600 and 0705 into 0700.
    fs::create_symlink(outside, data / "notes.txt");
    fs::create_directory_symlink(temp.path() / "shared", data / "shared");

    EXPECT_TRUE(PrivateFolder::Tighten(data));
    EXPECT_EQ(Mode(data), kFolder);
    EXPECT_EQ(Mode(outside), open);
    EXPECT_EQ(Mode(temp.path() / "shared"),
              fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
}

TEST(PrivateFolderTest, AMissingFolderIsNoSuccess)
{
    lumar::testing::TempDir temp;
    EXPECT_FALSE(PrivateFolder::Tighten(temp.path() / "none"));
}

} // namespace
} // namespace lumar::platform
