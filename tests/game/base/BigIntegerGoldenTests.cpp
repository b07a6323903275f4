// Every result of +, -, *, /, the comparisons and the text over a fixed table of operand pairs, bit for
// bit. The table (BigIntegerGolden.txt) holds 1024 pairs of the peer benchmark's mix (lengths 1 to 300),
// 1024 short pairs (lengths 1 to 24, whole or with a fraction), 512 near ties of equal length and the
// products of a few boundary numbers; each line is
//   x y | x+y x-y x*y x/y | x>y x<y x==y | text(x) text(y) decimal(x)
// with a number as its length and the hexadecimal bits of its value, text as StringTrans(_, 3) and the
// decimal text as its digits without trailing zeros, "*", and the count of those zeros.
#include "game/base/BigInteger.h"

#include <bit>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game/base/NumberUtil.h"

namespace ExpansionMap
{
namespace
{
BigInteger ReadNumber(std::istream& in)
{
    int32_t length = 0;
    std::string bits;
    in >> length >> bits;
    return BigInteger(std::bit_cast<double>(std::stoull(bits, nullptr, 16)), length);
}

std::string Describe(const BigInteger& b)
{
    std::ostringstream text;
    text.precision(17);
    text << "(" << b.m_Length << ", " << b.m_Value << ")";
    return text.str();
}

bool SameBits(const BigInteger& a, const BigInteger& b)
{
    return a.m_Length == b.m_Length &&
           std::bit_cast<uint64_t>(a.m_Value) == std::bit_cast<uint64_t>(b.m_Value);
}

std::string ExpandDecimal(const std::string& compact)
{
    const size_t star = compact.find('*');
    return compact.substr(0, star) + std::string(std::stoul(compact.substr(star + 1)), '0');
}

TEST(BigIntegerGoldenTest, EveryResultMatchesTheTableBitForBit)
{
    std::ifstream file(LUMAR_BIGINTEGER_GOLDEN);
    ASSERT_TRUE(file) << LUMAR_BIGINTEGER_GOLDEN;
    int lines = 0;
    int mismatches = 0;
    std::string line;
    while (std::getline(file, line))
    {
        ++lines;
        std::istringstream in(line);
        std::string bar;
        const BigInteger x = ReadNumber(in);
        const BigInteger y = ReadNumber(in);
        in >> bar;
        const struct
        {
            const char* name;
            BigInteger expected;
            BigInteger actual;
        } results[] = {
            {"+", ReadNumber(in), x + y},
            {"-", ReadNumber(in), x - y},
            {"*", ReadNumber(in), x * y},
            {"/", ReadNumber(in), x / y},
        };
        int greater = 0;
        int less = 0;
        int equal = 0;
        std::string textX;
        std::string textY;
        std::string decimalX;
        in >> bar >> greater >> less >> equal >> bar >> textX >> textY >> decimalX;
        ASSERT_FALSE(in.fail()) << "line " << lines << ": " << line;

        const std::string where =
            "line " + std::to_string(lines) + ", x " + Describe(x) + ", y " + Describe(y);
        const auto check = [&](bool ok, const std::string& what)
        {
            if (ok)
                return;
            if (++mismatches <= 20)
                ADD_FAILURE() << where << ": " << what;
        };
        for (const auto& r : results)
            check(SameBits(r.actual, r.expected), std::string("x ") + r.name + " y is " + Describe(r.actual) +
                                                      ", expected " + Describe(r.expected));
        check((x > y) == (greater != 0) && (x < y) == (less != 0) && (x == y) == (equal != 0), "comparison");
        check((x >= y) == (less == 0) && (x <= y) == (greater == 0) && (x != y) == (equal == 0),
              "negated comparison");
        check(NumberUtil::StringTrans(x, 3) == textX,
              "text of x " + NumberUtil::StringTrans(x, 3) + ", expected " + textX);
        check(NumberUtil::StringTrans(y, 3) == textY,
              "text of y " + NumberUtil::StringTrans(y, 3) + ", expected " + textY);
        check(x.ToString() == ExpandDecimal(decimalX), "decimal text of x " + x.ToString());
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(lines, 2000);
}
} // namespace
} // namespace ExpansionMap
