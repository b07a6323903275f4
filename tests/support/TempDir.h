#pragma once

#include <filesystem>
#include <string_view>

namespace lumar::testing
{
// A fresh folder under the system temp dir, removed with everything in it on destruction.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `text` to path()/relative (folders created); returns the full path.
    std::filesystem::path Write(std::string_view relative, std::string_view text) const;

private:
    std::filesystem::path path_;
};
} // namespace lumar::testing
