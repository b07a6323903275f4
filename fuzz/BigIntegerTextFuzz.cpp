// Big-number text: the any-text, alphabet and digit rules, and sums and differences of what they read.
// Input: one or two numbers as text, split at the first space.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "game/base/BigInteger.h"

namespace
{
using ExpansionMap::BigInteger;

// Whatever a text rule reads survives the saved form unchanged.
void CheckSavedFormRoundTrip(const BigInteger& value)
{
    FUZZ_CHECK(BigInteger::IsValidStored(value.m_Value, value.m_Length));
    nlohmann::ordered_json json;
    to_json(json, value);
    BigInteger back;
    from_json(nlohmann::ordered_json::parse(json.dump()), back);
    FUZZ_CHECK(back == value);
}

// The stored form: zero, a value below 1 at length 0, the value itself up to 10 digits, ten leading
// digits from 11 digits on.
bool IsNormalised(const BigInteger& value)
{
    if (value.m_Length == 0)
        return value.m_Value >= 0 && value.m_Value < 1;
    const int digits = BigInteger::rtnDigits(value.m_Value);
    return value.m_Length <= 10 ? digits == value.m_Length : digits == 10;
}

bool IsDigitText(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Plain digits read back with their digit count and their leading digits.
void CheckDigitText(std::string_view text, const BigInteger& value)
{
    const size_t first = text.find_first_not_of('0');
    if (first == std::string_view::npos)
    {
        FUZZ_CHECK(value == BigInteger());
        return;
    }
    const std::string_view digits = text.substr(first);
    if (digits.size() > static_cast<size_t>(BigInteger::MAX_STORED_LENGTH))
        return;
    FUZZ_CHECK(value.m_Length == static_cast<int32_t>(digits.size()));
    FUZZ_CHECK(IsNormalised(value));
    const std::string written = value.ToString();
    FUZZ_CHECK(written.size() == digits.size());
    const size_t exact = digits.size() < 10 ? digits.size() : 10;
    FUZZ_CHECK(written.compare(0, exact, digits, 0, exact) == 0);
}

BigInteger ReadAll(std::string_view text)
{
    const BigInteger any(text);
    CheckSavedFormRoundTrip(any);
    CheckSavedFormRoundTrip(BigInteger(text, BigInteger::BigIntegerFormat::WithAlphabet));
    const BigInteger digits(text, BigInteger::BigIntegerFormat::NumberOnly);
    CheckSavedFormRoundTrip(digits);
    if (IsDigitText(text))
        CheckDigitText(text, digits);
    return any;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lumar::fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t space = input.find(' ');
    const BigInteger a = ReadAll(input.substr(0, space));
    if (space == std::string_view::npos)
        return 0;
    const BigInteger b = ReadAll(input.substr(space + 1));
    if (!IsNormalised(a) || !IsNormalised(b))
        return 0;
    FUZZ_CHECK(IsNormalised(a + b));
    FUZZ_CHECK(IsNormalised(a - b));
    FUZZ_CHECK(a - a == BigInteger());
    return 0;
}
