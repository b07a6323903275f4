#include "game/net/CApiRequest.h"

namespace ExpansionMap
{

namespace
{
void DoNothing(const std::string&) {}
} // namespace

CApiRequest::CApiRequest(std::string uri_, REQUEST_OWNER owner, REQUEST_TYPE type)
    : uri(std::move(uri_)), callback(&DoNothing), request_owner(owner), request_type(type)
{
}

void CApiRequest::SetCallback(OnApiSuccessCallbackByString callbackResponse)
{
    callback = callbackResponse ? std::move(callbackResponse) : OnApiSuccessCallbackByString(&DoNothing);
}

} // namespace ExpansionMap
