/*
 * An empty answer from EnumName selects the decimal text, so an unlisted 9100 gives "9100".
 */
#include "game/protocol/ErrorCode.h"

namespace ExpansionMap::Protocol
{
std::string ErrorCodeName(ErrorCode code)
{
    const std::string_view name = EnumName(code);
    if (name.empty())
        return std::to_string(ToUnderlying(code));
    return std::string(name);
}
} // namespace ExpansionMap::Protocol
