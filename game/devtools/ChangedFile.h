#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ExpansionMap
{

// A file written beside its target and put in its place when complete, so a reader never sees half a
// file; dropped unless committed.
class PartFile
{
public:
    explicit PartFile(std::filesystem::path target);
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    void Append(std::string_view text) { out.write(text.data(), static_cast<std::streamsize>(text.size())); }
    // Closes the file and puts it in place; false (logged) when a write or the rename failed.
    bool Commit();

private:
    std::filesystem::path path;
    std::filesystem::path temporary;
    std::ofstream out;
    bool committed = false;
};

// A file written piece by piece that replaces the one at its path only when its text differs: while the
// pieces match the old file nothing is written, and at the first difference the part file starts with the
// old file's matching beginning. Dropped unless committed. One thread at a time.
class ChangedFile
{
public:
    explicit ChangedFile(std::filesystem::path target);

    void Append(const std::string& text);
    // False (logged) when the file could not be written.
    bool Commit();

private:
    bool OldContinuesWith(const std::string& text);
    // Starts the part file with the matched beginning of the old file.
    void Diverge();
    char* Buffer();

    static constexpr size_t kChunk = 64 * 1024;
    std::filesystem::path path;
    std::ifstream old;
    bool matching = false;
    bool copied = true;
    std::uintmax_t matched = 0;
    std::unique_ptr<char[]> buffer;
    std::optional<PartFile> part;
};

} // namespace ExpansionMap
