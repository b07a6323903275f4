/*
 * Saves photos as PNG files in the app's folder, copies them into an album inside the user's
 * pictures folder, and opens a folder in the desktop's file manager. A caller picks a free name
 * with FileNameFor and passes it to SavePhoto, which uses it in both places. Files are written
 * under a temporary name beside their target and then renamed, so a half-written photo does not
 * appear under its final name. The functions that can fail report through a return value and,
 * where given, an error text.
 */
#include "game/photo/PhotoGallery.h"

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"

extern char** environ;

namespace ExpansionMap::PhotoGallery
{

namespace
{
namespace fs = std::filesystem;

std::string& OpenerProgram()
{
    static std::string program = "xdg-open";
    return program;
}

// An unset variable and an empty one look the same to the callers.
std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// XDG_PICTURES_DIR="$HOME/Pictures" from user-dirs.dirs; empty when the file does not name it.
fs::path FromUserDirs(const fs::path& home)
{
    const std::string configHome = Env("XDG_CONFIG_HOME");
    const fs::path config = !configHome.empty() ? fs::path(configHome) : home / ".config";
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(in, line))
    {
        // The key must start the line, so commented-out entries do not match.
        if (line.rfind(key, 0) != 0)
            continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // The value "$HOME/Bilder" loses its quotes, then the five characters of $HOME, leaving
        // /Bilder. relative_path drops the leading slash; without that, joining an absolute path
        // would discard home altogether.
        if (value.rfind("$HOME", 0) == 0)
            return home / fs::path(value.substr(5)).relative_path();
        // Other relative values are passed over and the search goes on.
        if (!value.empty() && value.front() == '/')
            return fs::path(value);
    }
    return {};
}

fs::path TemporaryBeside(const fs::path& path)
{
    return path.parent_path() / ("." + path.filename().string() + ".part");
}

bool MakeFolder(const fs::path& folder, std::string* error)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    // An error does not matter if the folder is there anyway.
    if (ec && !fs::is_directory(folder))
    {
        if (error != nullptr)
            *error = "cannot create folder " + folder.string() + ": " + ec.message();
        return false;
    }
    return true;
}

bool MoveInPlace(const fs::path& temporary, const fs::path& path, std::string* error)
{
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (!ec)
        return true;
    fs::remove(temporary, ec);
    if (error != nullptr)
        *error = "cannot write " + path.string();
    return false;
}
} // namespace

// The environment variable wins, then the user-dirs file, then Pictures under HOME. Empty when
// neither variable is set, which AlbumFolder passes on.
fs::path PicturesFolder()
{
    const std::string direct = Env("XDG_PICTURES_DIR");
    if (!direct.empty())
        return fs::path(direct);
    const std::string home = Env("HOME");
    if (home.empty())
        return {};
    fs::path fromFile = FromUserDirs(home);
    return !fromFile.empty() ? fromFile : fs::path(home) / "Pictures";
}

fs::path AlbumFolder()
{
    const fs::path pictures = PicturesFolder();
    return pictures.empty() ? fs::path() : pictures / kAlbumName;
}

std::string FileNameFor(const std::tm& localTime, const std::vector<fs::path>& folders,
                        const std::vector<std::string>& taken)
{
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &localTime);
    const std::string base = std::string(kAlbumName) + "_" + stamp;
    // A name is used if it is in the taken list or exists in one of the folders; empty folder
    // paths are skipped. Checking all folders matters because SavePhoto gives both files the same
    // name.
    const auto used = [&](const std::string& name)
    {
        for (const std::string& each : taken)
            if (each == name)
                return true;
        std::error_code ec;
        for (const fs::path& folder : folders)
            if (!folder.empty() && fs::exists(folder / name, ec))
                return true;
        return false;
    };
    std::string name = base + ".png";
    // Numbering starts at 2: with base.png and base_2.png in use, the result is base_3.png.
    for (int n = 2; used(name); ++n)
        name = base + "_" + std::to_string(n) + ".png";
    return name;
}

bool WritePngAtomically(const fs::path& path, const lumar::render::Image& image, std::string* error)
{
    if (!MakeFolder(path.parent_path(), error))
        return false;
    const fs::path temporary = TemporaryBeside(path);
    std::string pngError;
    if (!lumar::render::WritePng(temporary.string(), image, &pngError))
    {
        std::error_code ec;
        // A failed write may leave part of a file behind, so it is removed before the error is
        // reported.
        fs::remove(temporary, ec);
        if (error != nullptr)
            *error = "cannot write " + path.string() + ": " + pngError;
        return false;
    }
    return MoveInPlace(temporary, path, error);
}

bool CopyFileAtomically(const fs::path& from, const fs::path& to, std::string* error)
{
    if (!MakeFolder(to.parent_path(), error))
        return false;
    const fs::path temporary = TemporaryBeside(to);
    std::error_code ec;
    // Overwriting lets the copy succeed even if an interrupted run left a temporary file of this
    // name.
    fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, ec);
    if (ec)
    {
        fs::remove(temporary, ec);
        if (error != nullptr)
            *error = "cannot write into " + to.parent_path().string();
        return false;
    }
    return MoveInPlace(temporary, to, error);
}

SaveResult SavePhoto(const lumar::render::Image& image, const fs::path& appFolder,
                     const fs::path& albumFolder, const std::string& fileName)
{
    SaveResult result;
    const fs::path photoPath = appFolder / fileName;
    if (!WritePngAtomically(photoPath, image, &result.error))
        return result;
    // Set as soon as the app's own copy exists. If the album step then fails, the caller still
    // gets this path, together with an error and granted left unset.
    result.photoPath = photoPath;
    if (albumFolder.empty())
    {
        result.error = "no pictures folder is known (HOME is not set)";
        return result;
    }
    const fs::path albumPath = albumFolder / fileName;
    if (!CopyFileAtomically(photoPath, albumPath, &result.error))
        return result;
    result.albumPath = albumPath;
    result.granted = true;
    return result;
}

void SetOpenerProgram(std::string program)
{
    OpenerProgram() = std::move(program);
}

bool OpenFolder(const fs::path& folder)
{
    // Returns true once the opener has started, which does not yet mean that the folder was shown;
    // a later failure is only logged.
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec))
    {
        lumar::Log::Error("photo: no folder to open ({})", folder.string());
        return false;
    }
    // Local copies, because argv needs writable character pointers. No shell is involved, so
    // spaces in the folder name need no quoting.
    std::string program = OpenerProgram();
    std::string argument = folder.string();
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so it is this value and not errno that goes to
    // strerror.
    if (rc != 0)
    {
        lumar::Log::Error("photo: cannot start {}: {}", program, std::strerror(rc));
        return false;
    }
    // Reaped off the frame: some openers wait for the file manager they start.
    std::thread(
        [pid, program, argument]
        {
            // The thread is detached and outlives the call, hence the captures by value. Waiting
            // for the child also keeps it from staying behind as a zombie process.
            int status = 0;
            if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
                lumar::Log::Warning("photo: {} did not open {}", program, argument);
        })
        .detach();
    return true;
}

} // namespace ExpansionMap::PhotoGallery
