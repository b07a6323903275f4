/*
 * Makes a uniquely named folder for a test and deletes it with the object.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace lumar::testing
{
TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "lumar-test-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so it needs a writable string. On failure
    // path_ stays empty and the destructor removes nothing.
    if (char* made = mkdtemp(pattern.data()))
        path_ = made;
}

TempDir::~TempDir()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    if (!path_.empty())
        std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::Write(std::string_view relative, std::string_view text) const
{
    std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return file;
}
} // namespace lumar::testing
