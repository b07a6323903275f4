#include "game/net/CApiSender.h"
#include "game/protocol/Records.h"

namespace ExpansionMap::Protocol
{

// The protocol declares it; the client, which owns the kept ids, defines it.
void Account::SetLocalSavedData()
{
    SetLocalSavedData(CApiSender::GetLocalSavedUserIdx(),
                      CApiSender::GetLocalSavedUserDBID().value_or(std::string()));
}

} // namespace ExpansionMap::Protocol
