#include "game/screens/CPopupCashCommon.h"

#include "engine/core/Log.h"

namespace ExpansionMap
{

void CPopupCashCommon::Show(const Protocol::CashPaymentReq&, int,
                            std::function<void(const Protocol::CashPaymentAck&)>)
{
    lumar::Log::Info("CPopupCashCommon::Show: not built yet");
}

} // namespace ExpansionMap
