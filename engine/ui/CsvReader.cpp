/*
 * Splits CSV text into rows of fields in one pass over the bytes. `quoted` says whether separators
 * are plain data, and `fieldStarted` whether the current field has begun, which decides if a quote
 * opens it.
 */
#include "engine/ui/CsvReader.h"

namespace lumar::ui
{

std::vector<std::vector<std::string>> ParseCsv(std::string_view text, bool* malformed)
{
    if (malformed)
        *malformed = false;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    std::size_t i = 0;
    auto endRow = [&]
    {
        row.push_back(std::move(field));
        // A moved-from string has unspecified contents, so it is cleared before reuse.
        field.clear();
        rows.push_back(std::move(row));
        row.clear();
        fieldStarted = false;
    };
    while (i < text.size())
    {
        const char c = text[i];
        if (quoted)
        {
            if (c == '"')
            {
                // A doubled quote stands for one: "a""b" reads as a"b.
                if (i + 1 < text.size() && text[i + 1] == '"')
                {
                    field.push_back('"');
                    i += 2;
                    continue;
                }
                quoted = false;
                ++i;
                continue;
            }
            field.push_back(c);
            ++i;
            continue;
        }
        // A quote later in an unquoted field is kept as an ordinary character.
        if (c == '"' && !fieldStarted)
        {
            quoted = true;
            // Lets a last row holding just "" count as a row with one empty field.
            fieldStarted = true;
            ++i;
            continue;
        }
        if (c == ',')
        {
            row.push_back(std::move(field));
            field.clear();
            fieldStarted = false;
            ++i;
            continue;
        }
        // Drops the CR and leaves the LF to end the row; a CR without LF stays in the field.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        {
            ++i;
            continue;
        }
        if (c == '\n')
        {
            endRow();
            ++i;
            continue;
        }
        field.push_back(c);
        fieldStarted = true;
        ++i;
    }
    if (quoted && malformed)
        *malformed = true;
    // Writes a last row that has no line end. After "a,b\n" nothing is pending, while "a," still
    // gives "a" and an empty field.
    if (fieldStarted || !field.empty() || !row.empty())
        endRow();
    return rows;
}

} // namespace lumar::ui
