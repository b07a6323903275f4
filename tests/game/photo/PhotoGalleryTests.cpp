/*
 * Checks how photos get from an image in memory to files on disk, without any popup or engine
 * loop. It covers where the pictures folder is looked up, how a file name is made unique, how a
 * photo is written first to the app's folder and then to the album, and how the album is opened in
 * an outside program. Each test works in its own temporary directory and steers the lookup with
 * environment variables that are put back afterwards. Failures are provoked with a plain file
 * placed where a folder is needed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/render/Image.h"
#include "engine/render/PngFile.h"
#include "game/photo/PhotoGallery.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{
namespace fs = std::filesystem;

// Sets (or clears, for nullopt) an environment variable for the test's life.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name)
    {
        // The old value is copied before the change; an empty old_ later means the variable was
        // not set at all and must be removed again.
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Kept as a bare pointer, so the name must outlive the object, as the literals used here do.
    const char* name_;
    std::optional<std::string> old_;
};

// A fixed time on 1 January 2027, so expected names can be written out. std::tm counts years from
// 1900 and months from 0, hence 127 and 0.
std::tm At(int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = 2027 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 1;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// Gives neighbouring pixels different colours, so a shifted or flipped picture shows up. Pixel (5,
// 4) is (35, 20, 90, 255); red wraps past 255, so x = 37 gives 259 - 256 = 3.
lumar::render::Image Picture(int w, int h)
{
    lumar::render::Image image(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.SetPixel(x, y,
                           {static_cast<unsigned char>(x * 7), static_cast<unsigned char>(y * 5), 90, 255});
    return image;
}

// Looks for leftovers of an unfinished write. A folder that does not exist holds none, so the
// answer is then false and not an exception.
bool HasPartFiles(const fs::path& folder)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return false;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".part")
            return true;
    return false;
}

TEST(PhotoGallery, ThePicturesFolderComesFromTheEnvironmentThenUserDirsThenHome)
{
    lumar::testing::TempDir dir;
    const fs::path home = dir.path() / "home";
    const fs::path config = dir.path() / "config";
    fs::create_directories(config);
    // The picture entry stands behind a comment and another key and uses $HOME, so the reader has
    // to skip lines, match the right key and expand the variable.
    std::ofstream(config / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                             << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                             << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // The home folder is never created, so the lookup must return a path without asking whether it
    // exists.
    ScopedEnv homeEnv("HOME", home.string());
    ScopedEnv configEnv("XDG_CONFIG_HOME", config.string());
    {
        // Lives only in this block; the environment is the first source and wins although the
        // config file is already there.
        ScopedEnv pictures("XDG_PICTURES_DIR", (dir.path() / "direct").string());
        EXPECT_EQ(PhotoGallery::PicturesFolder(), dir.path() / "direct");
    }
    // Removes the variable, since a value from the machine running the test would otherwise hide
    // the config file.
    ScopedEnv pictures("XDG_PICTURES_DIR", std::nullopt);
    EXPECT_EQ(PhotoGallery::PicturesFolder(), home / "Bilder");
    EXPECT_EQ(PhotoGallery::AlbumFolder(), home / "Bilder" / "LumarindoVesk");
    // With neither the variable nor the config file left, the last choice is "Pictures" under the
    // home folder.
    fs::remove(config / "user-dirs.dirs");
    EXPECT_EQ(PhotoGallery::PicturesFolder(), home / "Pictures");
}

TEST(PhotoGallery, PhotosWithinOneSecondGetDistinctNames)
{
    lumar::testing::TempDir dir;
    const fs::path app = dir.path() / "app";
    const fs::path album = dir.path() / "album";
    fs::create_directories(app);
    fs::create_directories(album);
    const std::tm t = At(9, 5, 7);
    // The arguments are the time, the folders to search for existing files and the names already
    // handed out in this run.
    const std::string first = PhotoGallery::FileNameFor(t, {app, album}, {});
    EXPECT_EQ(first, "LumarindoVesk_2027-01-01_09-05-07.png");
    // Taken in this run, on disk in either folder (an earlier run's photo): never reused.
    EXPECT_EQ(PhotoGallery::FileNameFor(t, {app, album}, {first}), "LumarindoVesk_2027-01-01_09-05-07_2.png");
    // Puts the plain name in the album and the "_2" name in the app folder, so both folders have
    // to be searched to arrive at "_3", even with an empty list of taken names.
    std::ofstream(album / first) << "x";
    std::ofstream(app / "LumarindoVesk_2027-01-01_09-05-07_2.png") << "x";
    EXPECT_EQ(PhotoGallery::FileNameFor(t, {app, album}, {}), "LumarindoVesk_2027-01-01_09-05-07_3.png");
    // The next second has a name of its own, so no number is added although an earlier name is in
    // the list.
    EXPECT_EQ(PhotoGallery::FileNameFor(At(9, 5, 8), {app, album}, {first}),
              "LumarindoVesk_2027-01-01_09-05-08.png");
}

TEST(PhotoGallery, ASavedPhotoIsAValidPngInTheAppFolderAndTheAlbum)
{
    lumar::testing::TempDir dir;
    const lumar::render::Image picture = Picture(48, 30);
    // Neither target folder exists yet, so the save also has to create them.
    const PhotoGallery::SaveResult result =
        PhotoGallery::SavePhoto(picture, dir.path() / "data" / ".PhotoAlbum",
                                dir.path() / "Pictures" / "LumarindoVesk", "LumarindoVesk_a.png");
    ASSERT_TRUE(result.granted) << result.error;
    EXPECT_EQ(result.albumPath, dir.path() / "Pictures" / "LumarindoVesk" / "LumarindoVesk_a.png");
    for (const fs::path& path : {result.photoPath, result.albumPath})
    {
        const auto read = lumar::render::ReadPng(path.string());
        ASSERT_TRUE(read.has_value()) << path;
        EXPECT_EQ(read->width, 48);
        EXPECT_EQ(read->height, 30);
        // PNG is lossless, so the colour must come back exactly, here (35, 20, 90, 255).
        EXPECT_EQ(read->GetPixel(5, 4), picture.GetPixel(5, 4));
    }
    // A finished save leaves no ".part" file in either folder.
    EXPECT_FALSE(HasPartFiles(result.photoPath.parent_path()));
    EXPECT_FALSE(HasPartFiles(result.albumPath.parent_path()));
}

TEST(PhotoGallery, APicturesFolderThatCannotBeWrittenFailsWithoutAHalfWrittenFile)
{
    lumar::testing::TempDir dir;
    // A file where the pictures folder should be: nothing can be made under it.
    std::ofstream(dir.path() / "Pictures") << "not a folder";
    const fs::path app = dir.path() / "data" / ".PhotoAlbum";
    const PhotoGallery::SaveResult result = PhotoGallery::SavePhoto(
        Picture(8, 8), app, dir.path() / "Pictures" / "LumarindoVesk", "LumarindoVesk_b.png");
    EXPECT_FALSE(result.granted);
    // The message must name the path that failed, so that it can be told which of the two folders
    // was the problem.
    EXPECT_NE(result.error.find("Pictures"), std::string::npos) << result.error;
    // The app's own copy is whole; nothing half-written is left beside it.
    EXPECT_TRUE(lumar::render::ReadPng((app / "LumarindoVesk_b.png").string()).has_value());
    EXPECT_FALSE(HasPartFiles(app));
    // An empty path tells the caller that there is no album copy, although the app's copy exists.
    EXPECT_TRUE(result.albumPath.empty());
}

TEST(PhotoGallery, AnAppFolderThatCannotBeWrittenFailsWithNoFile)
{
    lumar::testing::TempDir dir;
    // The first of the two writes is blocked this time. The album could be created, but a failed
    // app copy must end the save before a file reaches it.
    std::ofstream(dir.path() / "data") << "not a folder";
    const PhotoGallery::SaveResult result = PhotoGallery::SavePhoto(
        Picture(8, 8), dir.path() / "data" / ".PhotoAlbum", dir.path() / "album", "LumarindoVesk_c.png");
    EXPECT_FALSE(result.granted);
    EXPECT_TRUE(result.photoPath.empty());
    EXPECT_FALSE(fs::exists(dir.path() / "album" / "LumarindoVesk_c.png"));
}

TEST(PhotoGallery, OpeningTheFolderPassesItsPathAsOneArgumentWithoutAShell)
{
    lumar::testing::TempDir dir;
    // The space and the semicolon would split the name into several words or commands if it went
    // through a shell, so it arrives whole only when passed directly as an argument.
    const fs::path folder = dir.path() / "my pics; touch hacked";
    fs::create_directories(folder);
    const fs::path record = dir.path() / "args.txt";
    const fs::path opener = dir.path() / "opener.sh";
    // The script records the argument count and then each argument, each followed by a bar,
    // because printf repeats its format: one argument gives "1|path|".
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << record.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    PhotoGallery::SetOpenerProgram(opener.string());
    ASSERT_TRUE(PhotoGallery::OpenFolder(folder));
    // The opener runs as its own process and may still be working when OpenFolder returns, so the
    // test waits up to 200 times 10 ms, about 2 seconds, for the record.
    for (int i = 0; i < 200 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string recorded;
    std::getline(std::ifstream(record), recorded);
    EXPECT_EQ(recorded, "1|" + folder.string() + "|");
    EXPECT_FALSE(fs::exists(dir.path() / "hacked"));
    // A folder that is not there, or an opener that cannot start, opens nothing.
    EXPECT_FALSE(PhotoGallery::OpenFolder(dir.path() / "missing"));
    // The folder exists here, so the failure can only come from the opener.
    PhotoGallery::SetOpenerProgram((dir.path() / "no-such-opener").string());
    EXPECT_FALSE(PhotoGallery::OpenFolder(folder));
    // The opener is a static setting, so it is put back for the tests that run afterwards.
    PhotoGallery::SetOpenerProgram("xdg-open");
}

} // namespace
} // namespace ExpansionMap
