#include "game/screens/CPopupCashCommon.h"

#include "engine/core/Log.h"

namespace ExpansionMap
{

void CPopupCashCommon::Show(const Protocol::CashPaymentReq&, int, Callback)
{
    lumar::Log::Warning("CPopupCashCommon::Show: not built yet");
}

} // namespace ExpansionMap
