#pragma once

#include <filesystem>
#include <ctime>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace ExpansionMap
{

// Where photos go on the desktop, and how they are written and shown.
namespace PhotoGallery
{
inline constexpr const char* kAlbumName = "LumarindoVesk";
inline constexpr const char* kAppFolderName = ".PhotoAlbum";

// The desktop's pictures folder: $XDG_PICTURES_DIR, else XDG_PICTURES_DIR of user-dirs.dirs (under
// $XDG_CONFIG_HOME, else ~/.config), else ~/Pictures. Empty when no home is known.
std::filesystem::path PicturesFolder();
// The album inside it.
std::filesystem::path AlbumFolder();

// "LumarindoVesk_<yyyy-MM-dd_HH-mm-ss>.png" for a local time; a second photo within the same second
// gets "_2", "_3" ... so that no name in `taken` (or on disk in any of `folders`) is reused.
std::string FileNameFor(const std::tm& localTime, const std::vector<std::filesystem::path>& folders,
                        const std::vector<std::string>& taken);

// These write through a temporary name in the target's folder and a rename, so a failure never
// leaves a half-written file; they make the folder when missing. False with `error` filled.
bool WritePngAtomically(const std::filesystem::path& path, const lumar::render::Image& image,
                        std::string* error);
bool CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string* error);

// What a save ended with.
struct SaveResult
{
    bool granted = false;            // the picture is in the album
    std::filesystem::path photoPath; // the app folder's copy (written even when the album is not)
    std::filesystem::path albumPath;
    std::string error;
};
// Encodes and writes the picture to `appFolder`/name, then copies it into `albumFolder`/name. Safe to
// run on a worker thread.
SaveResult SavePhoto(const lumar::render::Image& image, const std::filesystem::path& appFolder,
                     const std::filesystem::path& albumFolder, const std::string& fileName);

// Opens a folder with the desktop's opener (xdg-open, run directly with the path as its one argument,
// never through a shell). False when it could not be started.
bool OpenFolder(const std::filesystem::path& folder);
// The opener program (tests point it at a stand-in); "xdg-open" by default.
void SetOpenerProgram(std::string program);
} // namespace PhotoGallery

} // namespace ExpansionMap
