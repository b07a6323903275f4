// A game-server reply as the client reads it: the envelope's result, the bare result of an HTTP error
// body, and every acknowledgement read leniently.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "game/net/CApiResult.h"
#include "game/protocol/Messages.h"
#include "game/protocol/ProtocolJson.h"

namespace
{
using namespace ExpansionMap;
using namespace ExpansionMap::Protocol;

// What reads as T is written and read back to the same text.
template <class T> void ReadsBackTheSame(std::string_view text)
{
    Parsed<T> read = Parse<T>(text);
    if (!read.ok())
    {
        FUZZ_CHECK(read.error.fault != ParseFault::None);
        return;
    }
    const std::string written = Write(*read.value);
    Parsed<T> again = Parse<T>(written);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(Write(*again.value) == written);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lumar::fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The envelope's result is what a plain acknowledgement reads as its result.
    const std::optional<Result> envelope = ReadEnvelopeResult(text);
    Parsed<PingAck> ping = Parse<PingAck>(text);
    if (envelope)
    {
        FUZZ_CHECK(ping.ok());
        FUZZ_CHECK(ping.value->result.errorCode == envelope->errorCode);
        FUZZ_CHECK(ping.value->result.errorMsg == envelope->errorMsg);
    }

    // A bare result is read, a cast failure or unreadable, and only a read one carries a value.
    const CApiResultRead bare = ReadBareResult(text);
    if (bare.status == CApiResultReadStatus::Read)
        FUZZ_CHECK(bare.failure.empty());
    else
        FUZZ_CHECK(!bare.failure.empty() && bare.result.errorCode == ErrorCode::Success &&
                   bare.result.errorMsg.empty());
    if (bare.status == CApiResultReadStatus::NotReadable)
        FUZZ_CHECK(!envelope);

    ReadsBackTheSame<Result>(text);
    ReadsBackTheSame<PingAck>(text);
    ReadsBackTheSame<LoginAck>(text);
    ReadsBackTheSame<LinkAccountAck>(text);
    ReadsBackTheSame<ChangeAccountAck>(text);
    ReadsBackTheSame<GetListMailAck>(text);
    ReadsBackTheSame<GetRewardMailAck>(text);
    ReadsBackTheSame<VerifyIAPAck>(text);
    ReadsBackTheSame<SavePlayDataAck>(text);
    ReadsBackTheSame<LoadPlayDataAck>(text);
    ReadsBackTheSame<VersionCheckAck>(text);
    ReadsBackTheSame<CashPaymentAck>(text);
    ReadsBackTheSame<ApplyMasterPermissionAck>(text);
    ReadsBackTheSame<ClientLogAck>(text);

    // The mail list's check keeps only mails that were there.
    if (Parsed<GetListMailAck> mails = Parse<GetListMailAck>(text); mails.ok())
    {
        const std::size_t before = mails.value->mails.size();
        mails.value->ValidateVitality();
        FUZZ_CHECK(mails.value->mails.size() <= before);
    }
    return 0;
}
