/*
 * Reads single cells of a result row as typed values; a column past the row's end throws
 * std::out_of_range, not StorageError.
 */
#include "server/storage/SqlConnection.h"

#include <charconv>

namespace lumar::server
{
std::int64_t SqlRow::Int(std::size_t column) const
{
    const auto& cell = cells.at(column);
    if (!cell)
        return 0;
    std::int64_t value = 0;
    const char* end = cell->data() + cell->size();
    auto [ptr, ec] = std::from_chars(cell->data(), end, value);
    // "12.5" parses as 12 but leaves ptr before end, so it throws, as do empty and overflowing
    // texts.
    if (ec != std::errc() || ptr != end)
        throw StorageError(StorageError::Kind::Failure,
                           "storage: a number column holds text that is no integer");
    return value;
}

const std::string& SqlRow::Text(std::size_t column) const
{
    // Static because the returned reference must outlive the call.
    static const std::string empty;
    const auto& cell = cells.at(column);
    return cell ? *cell : empty;
}
} // namespace lumar::server
