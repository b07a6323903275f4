// The saved form of a big number, {"m_Length": int, "m_Value": number}, as the saved records read it.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "game/base/BigInteger.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lumar::fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using ExpansionMap::BigInteger;
    const auto json = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    if (json.is_discarded())
        return 0;
    BigInteger value(12345.0, 5);
    from_json(json, value);
    // Anything read is a valid stored number, and writing it and reading it back changes nothing.
    FUZZ_CHECK(BigInteger::IsValidStored(value.m_Value, value.m_Length));
    nlohmann::ordered_json written;
    to_json(written, value);
    BigInteger back;
    from_json(nlohmann::ordered_json::parse(written.dump()), back);
    FUZZ_CHECK(back == value);
    (void)value.ToString();
    return 0;
}
