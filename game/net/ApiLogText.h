#pragma once

#include <string>
#include <string_view>

namespace ExpansionMap
{

// The text of a request or response body as it may be logged: the values of every member named
// "token", "receipt", "purchaseToken", "secret", "platform_id", "socialAccounts" or "dbid" (the guest
// login id), at any depth, become "***". JSON is rewritten compactly; text that is not JSON has each
// `"name": value` of those names masked in place.
std::string ApiLogText(std::string_view body);

} // namespace ExpansionMap
