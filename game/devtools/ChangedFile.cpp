/*
 * Writes files so that the target changes only on a successful commit, and not at all when the new
 * text equals the old. ChangedFile compares each piece with the old file and counts the matching
 * bytes; at the first difference Diverge copies that many bytes into a PartFile, which takes
 * everything from then on. PartFile writes to a neighbouring ".part" file, which Commit puts in
 * place and the destructor removes if that did not happen.
 */
#include "game/devtools/ChangedFile.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace ExpansionMap
{

PartFile::PartFile(std::filesystem::path target) : path(std::move(target))
{
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    temporary = path;
    temporary += ".part";
    out.open(temporary, std::ios::binary | std::ios::trunc);
}

PartFile::~PartFile()
{
    if (!committed)
    {
        out.close();
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
    }
}

bool PartFile::Commit()
{
    out.close();
    // Stream errors stick, so this one test after closing catches a failed open, any failed write
    // and a failed final flush.
    if (!out)
    {
        lumar::Log::Error("Balance calculator could not write {}", path.string());
        return false;
    }
    std::error_code ec;
    // An old file is swapped out and removed: renaming over it would make the file system write the
    // new data out at once, which costs milliseconds per megabyte and stalls the other threads' writes.
    const auto old = std::filesystem::symlink_status(path, ec);
    if (std::filesystem::is_regular_file(old) &&
        ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0)
    {
        // After the exchange the temporary name belongs to the old file, so this removes the old
        // contents.
        std::filesystem::remove(temporary, ec);
        committed = true;
        return true;
    }
    // Reached when there is no regular file to swap with or the exchange failed; a plain rename
    // covers both.
    std::filesystem::rename(temporary, path, ec);
    if (ec)
    {
        lumar::Log::Error("Balance calculator could not write {}: {}", path.string(), ec.message());
        return false;
    }
    committed = true;
    return true;
}

ChangedFile::ChangedFile(std::filesystem::path target) : path(std::move(target))
{
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)))
        old.open(path, std::ios::binary);
    matching = old.is_open();
    // Without an old file the part file starts at once, so even a commit with no text creates the
    // target.
    if (!matching)
        part.emplace(path);
}

void ChangedFile::Append(const std::string& text)
{
    if (matching && OldContinuesWith(text))
    {
        matched += text.size();
        return;
    }
    // The differing piece was not counted in matched, so it is appended whole. With "abcdef" on
    // disk and the pieces "abc" and "dxf", Diverge copies 3 bytes and "dxf" follows.
    Diverge();
    part->Append(text);
}

bool ChangedFile::Commit()
{
    // All pieces matched, but the old file may be longer; only when it ends here too can it stay
    // as it is.
    if (matching && old.peek() == std::ifstream::traits_type::eof())
        return true;
    Diverge();
    if (!copied)
    {
        lumar::Log::Error("Balance calculator could not read {} again", path.string());
        return false;
    }
    return part->Commit();
}

bool ChangedFile::OldContinuesWith(const std::string& text)
{
    for (size_t at = 0; at < text.size();)
    {
        const size_t n = std::min(kChunk, text.size() - at);
        if (!old.read(Buffer(), static_cast<std::streamsize>(n)) ||
            std::memcmp(Buffer(), text.data() + at, n) != 0)
            return false;
        at += n;
    }
    return true;
}

void ChangedFile::Diverge()
{
    if (!matching)
        return;
    matching = false;
    part.emplace(path);
    // The comparison may have failed by reading past the end, and seekg does not work while the
    // fail bit is set.
    old.clear();
    old.seekg(0);
    for (std::uintmax_t left = matched; left > 0 && copied;)
    {
        const auto n = static_cast<size_t>(std::min<std::uintmax_t>(kChunk, left));
        // A failed read ends the loop and leaves copied false, which makes Commit refuse the
        // incomplete file.
        copied = static_cast<bool>(old.read(Buffer(), static_cast<std::streamsize>(n)));
        if (copied)
            part->Append(std::string_view(Buffer(), n));
        left -= n;
    }
    old.close();
}

char* ChangedFile::Buffer()
{
    if (!buffer)
        buffer = std::make_unique_for_overwrite<char[]>(kChunk);
    return buffer.get();
}

} // namespace ExpansionMap
