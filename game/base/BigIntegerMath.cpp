// Arithmetic, comparison, digit count and powers of BigInteger.
#include "game/base/BigInteger.h"

#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/compat/NetDecimal.h"
#include "engine/compat/NetNumber.h"
#include "engine/compat/Pow10.h"

namespace ExpansionMap
{
namespace
{
// Does arithmetic on numbers held as a double mantissa m_Value and a digit count m_Length: up to
// length 10 the mantissa is the whole number itself, above that the number is m_Value *
// 10^(m_Length - 10). Tables built at compile time give the digit count of a double. The
// operations compare digit counts before and after working on the mantissas to find the new
// length, then bring the mantissa back to ten digits. Results leave through Finish, which caps the
// length, while intermediate ones use Make. Multiplication by a double is a product with the
// factor scaled by 10^12, followed by a division.
constexpr int kMaxDigitCount = 309; // digits of the largest double

// threshold[n]: the smallest double whose digit count is at least n. The digit count is monotonic in
// x (each step rounds a monotonic product), so it is the number of thresholds at or below x. As
// digits(x) = 1 + digits(x * 0.1) for x >= 1, threshold[n] is the smallest x with
// x * 0.1 >= threshold[n - 1]: a search of a few units in the last place around 10 threshold[n - 1].
struct DigitThresholds
{
    // Index 0 to 309 holds real thresholds and index 310 holds infinity, so a lookup of
    // threshold[n + 1] stays inside the array for a digit count n of up to kMaxDigitCount.
    double threshold[kMaxDigitCount + 2] = {};

    // Finds each threshold from the one before by bisection over bit patterns. For positive finite
    // doubles the order of the bit patterns as integers is the order of the values, so adding 1 to
    // the pattern gives the next larger double and the midpoint of two patterns lies between them.
    constexpr DigitThresholds()
    {
        threshold[0] = 0.0;
        threshold[1] = 1.0;
        for (int n = 2; n <= kMaxDigitCount; ++n)
        {
            const double previous = threshold[n - 1];
            // The estimate 10 * previous may be off by rounding, so it serves only as the middle
            // of a window of 64 representable values on each side.
            const uint64_t centre = std::bit_cast<uint64_t>(previous * 10.0);
            uint64_t lo = centre - 64;
            uint64_t hi = centre + 64;
            // Sets up the invariant of the search: lo fails the test and hi passes it. If either
            // end broke it, the bisection would settle on a wrong value; as the table is a
            // constexpr object, reaching the throw stops compilation instead of raising anything
            // at run time.
            if (std::bit_cast<double>(lo) * 0.1 >= previous || std::bit_cast<double>(hi) * 0.1 < previous)
                throw "digit threshold outside its search window";
            // Each turn halves a gap that starts at 128, so seven turns leave lo and hi as
            // neighbouring doubles. With lo still failing and hi still passing, hi is then the
            // smallest value that passes.
            while (hi - lo > 1)
            {
                const uint64_t mid = lo + (hi - lo) / 2;
                if (std::bit_cast<double>(mid) * 0.1 >= previous)
                    hi = mid;
                else
                    lo = mid;
            }
            threshold[n] = std::bit_cast<double>(hi);
        }
        // A finite x never reaches infinity, so this entry keeps finite values from being counted
        // past 309 digits.
        threshold[kMaxDigitCount + 1] = std::numeric_limits<double>::infinity();
    }
};

constexpr DigitThresholds kDigits;
// The last scaling step in MultiplyPositive rests on this: threshold[11] may lie slightly below
// 1e10, so an 11-digit value can be on either side of it, but a value of 10 or fewer digits is
// below and one of 12 or more is above.
static_assert(kDigits.threshold[11] <= 1e10 && kDigits.threshold[12] > 1e10,
              "only 11-digit values lie on either side of 1e10");

// Per binade [2^e, 2^(e+1)) of doubles >= 1 (e = 0..1023; 1024 is infinity): the digit count of 2^e
// and the one threshold that may lie inside the binade (powers of ten are over three binades apart).
struct BinadeDigits
{
    // Indexed by the unbiased exponent of the value, so Digits needs one lookup and one
    // comparison. For exponent 3, the range [8, 16), base is 1 and next is the two-digit threshold
    // near 10: 9 counts one digit and 12 counts two.
    int16_t base[1025] = {};
    double next[1025] = {};

    // Walks the binades upwards with n carried from one to the next. Both the thresholds and the
    // powers of two rise, so n never has to go back, and the whole pass takes one sweep over each
    // table.
    constexpr BinadeDigits()
    {
        int n = 0;
        for (int e = 0; e < 1024; ++e)
        {
            // Builds 2^e directly: a double keeps its exponent with a bias of 1023 above 52
            // fraction bits, and a zero fraction means exactly the power of two.
            const double low = std::bit_cast<double>(static_cast<uint64_t>(e + 1023) << 52);
            // The bound on n keeps threshold[n + 1] at or below index 310. In the top binades,
            // where no real threshold is left, next becomes that infinite entry and adds no digit.
            while (n < kMaxDigitCount && kDigits.threshold[n + 1] <= low)
                ++n;
            base[e] = static_cast<int16_t>(n);
            next[e] = kDigits.threshold[n + 1];
        }
        // Infinity has exponent field 2047, which is index 1024. A comparison with NaN is false,
        // so Digits returns the base of 0 for it.
        base[1024] = 0;
        next[1024] = std::numeric_limits<double>::quiet_NaN(); // never reached: infinity counts 0
    }
};

constexpr BinadeDigits kBinades;

} // namespace

// 0.1^n as the C library's pow gives it, correctly rounded, written out so that every compiler
// builds the same table; from 0.1^324 on the power is 0.
constexpr BigIntegerRules::TenthPowers BigIntegerRules::kTenths = {{0x1p+0,
                                                                    0x1.999999999999ap-4,
                                                                    0x1.47ae147ae147cp-7,
                                                                    0x1.0624dd2f1a9fdp-10,
                                                                    0x1.a36e2eb1c432ep-14,
                                                                    0x1.4f8b588e368f2p-17,
                                                                    0x1.0c6f7a0b5ed8fp-20,
                                                                    0x1.ad7f29abcaf4bp-24,
                                                                    0x1.5798ee2308c3dp-27,
                                                                    0x1.12e0be826d697p-30,
                                                                    0x1.b7cdfd9d7bdbfp-34,
                                                                    0x1.5fd7fe1796499p-37,
                                                                    0x1.19799812dea14p-40,
                                                                    0x1.c25c268497687p-44,
                                                                    0x1.6849b86a12bap-47,
                                                                    0x1.203af9ee7561ap-50,
                                                                    0x1.cd2b297d889c3p-54,
                                                                    0x1.70ef54646d49dp-57,
                                                                    0x1.2725dd1d243b1p-60,
                                                                    0x1.d83c94fb6d2b5p-64,
                                                                    0x1.79ca10c92422bp-67,
                                                                    0x1.2e3b40a0e9b56p-70,
                                                                    0x1.e392010175efp-74,
                                                                    0x1.82db34012b25ap-77,
                                                                    0x1.357c299a88eafp-80,
                                                                    0x1.ef2d0f5da7de5p-84,
                                                                    0x1.8c240c4aecb1ep-87,
                                                                    0x1.3ce9a36f23c18p-90,
                                                                    0x1.fb0f6be506027p-94,
                                                                    0x1.95a5efea6b353p-97,
                                                                    0x1.4484bfeebc2a9p-100,
                                                                    0x1.039d665896887p-103,
                                                                    0x1.9f623d5a8a74p-107,
                                                                    0x1.4c4e977ba1f66p-110,
                                                                    0x1.09d8792fb4c52p-113,
                                                                    0x1.a95a5b7f87a1dp-117,
                                                                    0x1.54484932d2e7ep-120,
                                                                    0x1.1039d428a8b99p-123,
                                                                    0x1.b38fb9daa78f4p-127,
                                                                    0x1.5c72fb1552d91p-130,
                                                                    0x1.16c26277757a7p-133,
                                                                    0x1.be03d0bf225d9p-137,
                                                                    0x1.64cfda3281e47p-140,
                                                                    0x1.1d7314f534b6dp-143,
                                                                    0x1.c8b821885457bp-147,
                                                                    0x1.6d601ad376ac9p-150,
                                                                    0x1.244ce242c556ep-153,
                                                                    0x1.d3ae36d13bbe4p-157,
                                                                    0x1.7624f8a762feap-160,
                                                                    0x1.2b50c6ec4f322p-163,
                                                                    0x1.dee7a4ad4b836p-167,
                                                                    0x1.7f1fb6f10935fp-170,
                                                                    0x1.327fc58da0f8p-173,
                                                                    0x1.ea6608e29b266p-177,
                                                                    0x1.8851a0b548eb8p-180,
                                                                    0x1.39dae6f76d894p-183,
                                                                    0x1.f62b0b257c0edp-187,
                                                                    0x1.91bc08eac9a58p-190,
                                                                    0x1.41633a556e1ep-193,
                                                                    0x1.011c2eaabe7e7p-196,
                                                                    0x1.9b604aaaca63ep-200,
                                                                    0x1.4919d5556eb65p-203,
                                                                    0x1.0747ddddf22b8p-206,
                                                                    0x1.a53fc9631d126p-210,
                                                                    0x1.50ffd44f4a752p-213,
                                                                    0x1.0d9976a5d52a8p-216,
                                                                    0x1.af5bf1095510ep-220,
                                                                    0x1.59165a6ddda72p-223,
                                                                    0x1.1411e1f17e1f5p-226,
                                                                    0x1.b9b6364f30322p-230,
                                                                    0x1.615e91d8f35b5p-233,
                                                                    0x1.1ab20e472915ep-236,
                                                                    0x1.c45016d841bcap-240,
                                                                    0x1.69d9abe03496fp-243,
                                                                    0x1.217aefe69078cp-246,
                                                                    0x1.cf2b1970e727ap-250,
                                                                    0x1.7288e1271f52fp-253,
                                                                    0x1.286d80ec190f3p-256,
                                                                    0x1.da48ce468e7ebp-260,
                                                                    0x1.7b6d71d20b989p-263,
                                                                    0x1.2f8ac174d613bp-266,
                                                                    0x1.e5aacf215685fp-270,
                                                                    0x1.8488a5b44537fp-273,
                                                                    0x1.36d3b7c36a933p-276,
                                                                    0x1.f152bf9f10eb8p-280,
                                                                    0x1.8ddbcc7f40bc7p-283,
                                                                    0x1.3e497065cd639p-286,
                                                                    0x1.fd424d6faf05cp-290,
                                                                    0x1.97683df2f26bp-293,
                                                                    0x1.45ecfe5bf5227p-296,
                                                                    0x1.04bd984990e86p-299,
                                                                    0x1.a12f5a0f4e40ap-303,
                                                                    0x1.4dbf7b3f71cd5p-306,
                                                                    0x1.0aff95cc5b0abp-309,
                                                                    0x1.ab328946f8112p-313,
                                                                    0x1.55c2076bf9a75p-316,
                                                                    0x1.116805effaec4p-319,
                                                                    0x1.b5733cb32b13ap-323,
                                                                    0x1.5df5ca28ef42fp-326,
                                                                    0x1.17f7d4ed8c359p-329,
                                                                    0x1.bff2ee48e055cp-333,
                                                                    0x1.665bf1d3e6abp-336,
                                                                    0x1.1eaff4a98555ap-339,
                                                                    0x1.cab3210f3bbc3p-343,
                                                                    0x1.6ef5b40c2fc9dp-346,
                                                                    0x1.25915cd68ca17p-349,
                                                                    0x1.d5b561574768cp-353,
                                                                    0x1.77c44ddf6c53dp-356,
                                                                    0x1.2c9d0b1923764p-359,
                                                                    0x1.e0fb44f5058a1p-363,
                                                                    0x1.80c903f737a1bp-366,
                                                                    0x1.33d4032c2c816p-369,
                                                                    0x1.ec866b79e0cfp-373,
                                                                    0x1.8a0522c7e70c1p-376,
                                                                    0x1.3b374f0652701p-379,
                                                                    0x1.f8587e7083e68p-383,
                                                                    0x1.9379fec069854p-386,
                                                                    0x1.42c7ff00546aap-389,
                                                                    0x1.023998cd10555p-392,
                                                                    0x1.9d28f47b4d555p-396,
                                                                    0x1.4a8729fc3dddep-399,
                                                                    0x1.086c219697e4bp-402,
                                                                    0x1.a71368f0f3079p-406,
                                                                    0x1.5275ed8d8f394p-409,
                                                                    0x1.0ec4be0ad8faap-412,
                                                                    0x1.b13ac9aaf4c44p-416,
                                                                    0x1.5a956e225d69dp-419,
                                                                    0x1.1544581b7dee4p-422,
                                                                    0x1.bba08cf8c97d4p-426,
                                                                    0x1.62e6d72d6dfddp-429,
                                                                    0x1.1bebdf578b318p-432,
                                                                    0x1.c6463225ab826p-436,
                                                                    0x1.6b6b5b515601fp-439,
                                                                    0x1.22bc490dde67fp-442,
                                                                    0x1.d12d41afca4p-446,
                                                                    0x1.7424348ca1ccdp-449,
                                                                    0x1.29b690708170bp-452,
                                                                    0x1.dc574d80cf1abp-456,
                                                                    0x1.7d12a4670c156p-459,
                                                                    0x1.30dbb6b8d6778p-462,
                                                                    0x1.e7c5f127bd8c1p-466,
                                                                    0x1.8637f41fcad67p-469,
                                                                    0x1.382cc34ca2453p-472,
                                                                    0x1.f37ad21436d52p-476,
                                                                    0x1.8f9574dcf8aa9p-479,
                                                                    0x1.3faac3e3fa221p-482,
                                                                    0x1.ff779fd329d02p-486,
                                                                    0x1.992c7fdc21735p-489,
                                                                    0x1.4756ccb01ac2bp-492,
                                                                    0x1.05df0a267bcefp-495,
                                                                    0x1.a2fe76a3f94b2p-499,
                                                                    0x1.4f31f8832dd5cp-502,
                                                                    0x1.0c27fa028b116p-505,
                                                                    0x1.ad0cc33744e8bp-509,
                                                                    0x1.573d68f903ed6p-512,
                                                                    0x1.1297872d9cbdep-515,
                                                                    0x1.b758d848fac98p-519,
                                                                    0x1.5f7a46a0c8a13p-522,
                                                                    0x1.192e9ee706e76p-525,
                                                                    0x1.c1e43171a4a57p-529,
                                                                    0x1.67e9c127b6eacp-532,
                                                                    0x1.1fee341fc588ap-535,
                                                                    0x1.ccb0536608daap-539,
                                                                    0x1.708d0f84d3e22p-542,
                                                                    0x1.26d73f9d764e8p-545,
                                                                    0x1.d7becc2f23b0ep-549,
                                                                    0x1.79657025b6272p-552,
                                                                    0x1.2deac01e2b528p-555,
                                                                    0x1.e311336378841p-559,
                                                                    0x1.8274291c6069bp-562,
                                                                    0x1.3529ba7d19ee2p-565,
                                                                    0x1.eea92a61c316bp-569,
                                                                    0x1.8bba884e35abcp-572,
                                                                    0x1.3c9539d82aefdp-575,
                                                                    0x1.fa885c8d117fcp-579,
                                                                    0x1.9539e3a40dffdp-582,
                                                                    0x1.442e4fb671998p-585,
                                                                    0x1.03583fc527aep-588,
                                                                    0x1.9ef3993b72bp-592,
                                                                    0x1.4bf6142f8ef34p-595,
                                                                    0x1.0991a9bfa58f7p-598,
                                                                    0x1.a8e90f9908e58p-602,
                                                                    0x1.53eda614071ep-605,
                                                                    0x1.0ff151a99f4b4p-608,
                                                                    0x1.b31bb5dc3212p-612,
                                                                    0x1.5c162b168e74dp-615,
                                                                    0x1.1678227871f71p-618,
                                                                    0x1.bd8d03f3e98b5p-622,
                                                                    0x1.6470cff6546f8p-625,
                                                                    0x1.1d270cc510593p-628,
                                                                    0x1.c83e7ad4e6f53p-632,
                                                                    0x1.6cfec8aa525dcp-635,
                                                                    0x1.23ff06eea84bp-638,
                                                                    0x1.d331a4b10d44ep-642,
                                                                    0x1.75c1508da4372p-645,
                                                                    0x1.2b010d3e1cf8ep-648,
                                                                    0x1.de6815302e5b1p-652,
                                                                    0x1.7eb9aa8cf1e28p-655,
                                                                    0x1.322e220a5b1bap-658,
                                                                    0x1.e9e369aa2b5f6p-662,
                                                                    0x1.87e92154ef7f9p-665,
                                                                    0x1.39874ddd8c661p-668,
                                                                    0x1.f5a549627a3cfp-672,
                                                                    0x1.91510781fb63fp-675,
                                                                    0x1.410d9f9b2f833p-678,
                                                                    0x1.00d7b2e28c68fp-681,
                                                                    0x1.9af2b7d0e0a7fp-685,
                                                                    0x1.48c22ca71a2p-688,
                                                                    0x1.0701bd527b4cdp-691,
                                                                    0x1.a4cf9550c547cp-695,
                                                                    0x1.50a6110d6a9fdp-698,
                                                                    0x1.0d51a73deee64p-701,
                                                                    0x1.aee90b964b0a1p-705,
                                                                    0x1.58ba6fab6f3b4p-708,
                                                                    0x1.13c85955f295dp-711,
                                                                    0x1.b9408eefea895p-715,
                                                                    0x1.61007259886dep-718,
                                                                    0x1.1a66c1e139f18p-721,
                                                                    0x1.c3d79c9b8fe8ep-725,
                                                                    0x1.69794a160cba5p-728,
                                                                    0x1.212dd4de70951p-731,
                                                                    0x1.ceafbafd80ee9p-735,
                                                                    0x1.72262f3133f21p-738,
                                                                    0x1.281e8c275cc1bp-741,
                                                                    0x1.d9ca79d894691p-745,
                                                                    0x1.7b08617a10542p-748,
                                                                    0x1.2f39e794d9dcep-751,
                                                                    0x1.e5297287c2fb1p-755,
                                                                    0x1.8421286c9bfc1p-758,
                                                                    0x1.3680ed23affcep-761,
                                                                    0x1.f0ce48391994ap-765,
                                                                    0x1.8d71d360e143cp-768,
                                                                    0x1.3df4a91a4dcfdp-771,
                                                                    0x1.fcbaa82a16195p-775,
                                                                    0x1.96fbb9bb44e11p-778,
                                                                    0x1.45962e2f6a4dbp-781,
                                                                    0x1.047824f2bb716p-784,
                                                                    0x1.a0c03b1df8b57p-788,
                                                                    0x1.4d6695b193c46p-791,
                                                                    0x1.0ab877c143038p-794,
                                                                    0x1.aac0bf9b9e6cp-798,
                                                                    0x1.5566ffafb1f01p-801,
                                                                    0x1.111f32f2f4c01p-804,
                                                                    0x1.b4feb7eb21335p-808,
                                                                    0x1.5d98932280f5ep-811,
                                                                    0x1.17ad428200c4bp-814,
                                                                    0x1.bf7b9d9cce079p-818,
                                                                    0x1.65fc7e170b394p-821,
                                                                    0x1.1e6398126f61p-824,
                                                                    0x1.ca38f350b234ep-828,
                                                                    0x1.6e93f5da282a5p-831,
                                                                    0x1.25432b14eceebp-834,
                                                                    0x1.d53844ee47e45p-838,
                                                                    0x1.7760372506504p-841,
                                                                    0x1.2c4cf8ea6b737p-844,
                                                                    0x1.e07b27dd78b8cp-848,
                                                                    0x1.8062864ac6fa3p-851,
                                                                    0x1.338205089f2e9p-854,
                                                                    0x1.ec033b40feb0fp-858,
                                                                    0x1.899c2f6732273p-861,
                                                                    0x1.3ae3591f5b529p-864,
                                                                    0x1.f7d228322bb76p-868,
                                                                    0x1.930e868e895f8p-871,
                                                                    0x1.4272053ed44c7p-874,
                                                                    0x1.01f4d0ff103d2p-877,
                                                                    0x1.9cbae7fe8061ep-881,
                                                                    0x1.4a2f1ffecd1b2p-884,
                                                                    0x1.0825b3323daf5p-887,
                                                                    0x1.a6a2b85062b22p-891,
                                                                    0x1.521bc6a6b55b5p-894,
                                                                    0x1.0e7c9eebc4491p-897,
                                                                    0x1.b0c764ac6d41cp-901,
                                                                    0x1.5a391d56bdce3p-904,
                                                                    0x1.14fa7ddefe3e9p-907,
                                                                    0x1.bb2a62fe63976p-911,
                                                                    0x1.62884f31e945fp-914,
                                                                    0x1.1ba03f5b2104cp-917,
                                                                    0x1.c5cd322b6807ap-921,
                                                                    0x1.6b0a8e8920062p-924,
                                                                    0x1.226ed86db3382p-927,
                                                                    0x1.d0b15a491ec03p-931,
                                                                    0x1.73c115074bcdp-934,
                                                                    0x1.29674405d63dap-937,
                                                                    0x1.dbd86cd62395dp-941,
                                                                    0x1.7cad23de82de4p-944,
                                                                    0x1.308a831868b1dp-947,
                                                                    0x1.e74404f3dab63p-951,
                                                                    0x1.85d003f64891cp-954,
                                                                    0x1.37d99cc506dbp-957,
                                                                    0x1.f2f5c7a1a491bp-961,
                                                                    0x1.8f2b061aea0e3p-964,
                                                                    0x1.3f559e7bee71cp-967,
                                                                    0x1.feef63f97d82dp-971,
                                                                    0x1.98bf832dfe025p-974,
                                                                    0x1.46ff9c24cb351p-977,
                                                                    0x1.059949b708f74p-980,
                                                                    0x1.a28edc580e587p-984,
                                                                    0x1.4ed8b04671e06p-987,
                                                                    0x1.0be08d0527e6bp-990,
                                                                    0x1.ac9a7b3b730acp-994,
                                                                    0x1.56e1fc2f8f3bdp-997,
                                                                    0x1.124e63593f631p-1000,
                                                                    0x1.b6e3d228656b6p-1004,
                                                                    0x1.5f1ca8205122bp-1007,
                                                                    0x1.18e3b9b3741bdp-1010,
                                                                    0x1.c16c5c52535fbp-1014,
                                                                    0x1.6789e3750f7fcp-1017,
                                                                    0x1.1fa182c40c664p-1020,
                                                                    0x0.730d67819e8f5p-1022,
                                                                    0x0.0b8157268fdb2p-1022,
                                                                    0x0.012688b70e62bp-1022,
                                                                    0x0.001d74124e3d1p-1022,
                                                                    0x0.0002f201d49fbp-1022,
                                                                    0x0.00004b6695433p-1022,
                                                                    0x0.0000078a42205p-1022,
                                                                    0x0.000000c1069cdp-1022,
                                                                    0x0.000000134d761p-1022,
                                                                    0x0.00000001ee257p-1022,
                                                                    0x0.00000000316a2p-1022,
                                                                    0x0.0000000004f1p-1022,
                                                                    0x0.00000000007e8p-1022,
                                                                    0x0.00000000000cap-1022,
                                                                    0x0.0000000000014p-1022,
                                                                    0x0.0000000000002p-1022}};

namespace
{
// 0.1^n taken from the table where it has an entry. Beyond the table the power is 0, and a
// negative n, which cannot index the table, is left to std::pow.
inline double Pow01(int64_t n)
{
    if (n >= 0 && n < BigIntegerRules::kTenthPowers) [[likely]]
        return BigIntegerRules::kTenths.value[n];
    return n >= BigIntegerRules::kTenthPowers ? 0.0 : std::pow(0.1, static_cast<double>(n));
}

// A result of the arithmetic: the length clamped to 32 bits (only unchecked operands go so far) and,
// beyond the stored-length cap, the largest stored number, so that every result can be saved and read
// back.
inline BigInteger Finish(int64_t length, double value)
{
    // This test comes before the narrowing below, so a length too large for 32 bits ends up at the
    // cap instead of wrapping to a small or negative one. The mantissa 9999999999 is the largest
    // whole ten-digit one, which makes the capped result compare above shorter numbers.
    if (length > BigInteger::MAX_STORED_LENGTH) [[unlikely]]
        return BigInteger(9999999999.0, BigInteger::MAX_STORED_LENGTH);
    // Clamping has to happen on the 64-bit length, since the cast would otherwise wrap a very
    // negative length into a positive one.
    if (length < std::numeric_limits<int32_t>::min()) [[unlikely]]
        length = std::numeric_limits<int32_t>::min();
    return BigInteger(value, static_cast<int32_t>(length));
}

// The same without the cap, for the product inside a scaled multiplication.
inline BigInteger Make(int64_t length, double value)
{
    // Stops at the 32-bit limit rather than at MAX_STORED_LENGTH. The product in MultiplyScaled is
    // about twelve digits longer than the final result, so applying the cap to it would cut down
    // numbers whose result still fits.
    if (length > std::numeric_limits<int32_t>::max()) [[unlikely]]
        length = std::numeric_limits<int32_t>::max();
    if (length < std::numeric_limits<int32_t>::min()) [[unlikely]]
        length = std::numeric_limits<int32_t>::min();
    return BigInteger(value, static_cast<int32_t>(length));
}

// Powers of ten as doubles, all exact, for shifts of up to ten digits. Using one exact factor
// rounds once, where repeated steps by 0.1 would round at each step.
constexpr double kPow10Double[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};

// The difference va - vb = d > 0 of two numbers of `length` (11 or more) digits whose leading digits
// cancel. Digits below the last kept one (the fourth after the mantissa's point from 14 digits on) are
// rounding noise, so d is rounded to that digit: the true difference is a whole number of such units.
[[gnu::noinline]] BigInteger CancelledDifference(double d, int64_t length)
{
    // Number of decimals of the mantissa that are kept: 1 at length 11, 2 at length 12, 3 at
    // length 13 and 4 from length 14 on. Up to length 14 one unit is therefore exactly 1 in the
    // full number.
    const int fraction = static_cast<int>((length < 14 ? length : 14) - 10);
    const double units = std::rint(d * kPow10Double[fraction]);
    // A difference that rounds to no unit at all is zero. Written in the negated form, the test
    // also sends NaN here, before the conversion to an unsigned integer, which is undefined for
    // NaN.
    if (!(units >= 1))
        return BigInteger();
    const auto n = static_cast<uint64_t>(units);
    int unitDigits = 1;
    // Counts digits on the integer with exact powers of ten, so no rounding of a double can shift
    // the count. The bound of 19 ends the search at the last index tested, 18.
    while (unitDigits < 19 && n >= lumar::compat::kPow10[unitDigits])
        ++unitDigits;
    const int64_t scale = length > 14 ? length - 14 : 0; // the value is n * 10^scale
    const int64_t total = unitDigits + scale;
    // Results of up to ten digits are stored as the number itself. At length 16 with d = 0.5 there
    // are 5000 units and scale is 2, so total is 6 and the value is 500000. As unitDigits is at
    // least 1, scale is at most 9 here and stays inside kPow10Double.
    if (total <= 10)
        return Make(total, units * kPow10Double[scale]);
    // Longer results need a ten-digit mantissa, so a short count is padded with zeros. At length
    // 21 with d = 0.5, the 5000 units and scale 7 give total 11 and mantissa 5e9, which stands for
    // 5e10.
    if (unitDigits <= 10)
        return Make(total, units * kPow10Double[10 - unitDigits]);
    // Reached when the count has more than ten digits, for instance by a carry: at length 12, d =
    // 99999999.999 rounds to 10^10 units, which has 11 digits and becomes mantissa 1e9 with length
    // 11.
    return Make(total, units / kPow10Double[unitDigits - 10]);
}

// The smaller operand at length L (>= 11): zero (or less) adds nothing; anything else at least one
// unit of the last kept digit.
inline double ScaleSmaller(double value, int64_t bigLength, int64_t smallLength)
{
    if (!(value > 0)) [[unlikely]]
        return 0.0;
    // A number of length 10 or less is stored unscaled, the same scale as length 10. Without this,
    // 5 with length 1 next to a number of length 12 would be shifted by eleven digits instead of
    // two; with it, 5 becomes 0.05.
    if (smallLength < 11)
        smallLength = 10;
    value *= Pow01(bigLength - smallLength);
    // The floor makes a positive operand count however small it is. At length 20, a 1 scales to
    // 1e-10, which would vanish in a ten-digit mantissa, so it is raised to 0.0001 and stands for
    // 10^6. Doubles near 1e10 are spaced about 2e-6 apart, so a step of 0.0001 still changes the
    // mantissa.
    const double smallest = bigLength < 15 ? Pow01(bigLength - 10) : 0.0001;
    return value < smallest ? smallest : value;
}

// DoubleToBigInteger(1e12 f) and the digit count of its value: callers repeat the same factor (a growth
// rate over many levels), so the last conversion is kept per thread.
struct ScaledValue
{
    BigInteger number;
    int digits = 0;
};

// The returned reference points into the thread's single cache slot, so it is valid as an object
// for the life of the thread, but the next call with another factor on that thread overwrites its
// contents. Read it before calling again.
const ScaledValue& ScaledFactor(double f)
{
    thread_local double lastFactor = 0.0;
    thread_local ScaledValue lastScaled;
    // Compares bit patterns rather than values. A NaN factor then matches itself and is converted
    // once, and 0.0 and -0.0 count as different keys. A first call with 0.0 matches the initial
    // key and returns the default ScaledValue.
    if (std::bit_cast<uint64_t>(f) != std::bit_cast<uint64_t>(lastFactor)) [[unlikely]]
    {
        lastScaled.number = BigInteger::DoubleToBigInteger(BigInteger::MAX_DIGIT_DOUBLE * f);
        lastScaled.digits = BigInteger::rtnDigits(lastScaled.number.m_Value);
        // The key is written last, so if the conversion throws, the old key still belongs to the
        // old number.
        lastFactor = f;
    }
    return lastScaled;
}

// The big number of 10^12 (the integer rule gives length 13 and exactly 1e9) and its value's digit count.
constexpr int32_t kScaleLength = 13;
constexpr double kScaleValue = 1e9;
// Stands in for Digits(kScaleValue) when dividing by 10^12, and has to change together with
// kScaleValue.
constexpr int kScaleDigits = 10;

// The digit count, inlined into the arithmetic.
inline int Digits(double x)
{
    // Zero, fractions, negative values and NaN all fail the comparison and count 0 digits. What
    // passes has a clear sign bit and an exponent field of at least 1023, so the shift below needs
    // no mask and the index lies between 0 and 1024.
    if (!(x >= 1.0))
        return 0;
    const auto e = static_cast<size_t>((std::bit_cast<uint64_t>(x) >> 52) - 1023);
    // A binade holds at most one threshold, so one comparison settles the count. For 12.0 the
    // index is 3, base is 1 and 12 is past the threshold near 10, giving 2.
    return kBinades.base[e] + (x >= kBinades.next[e] ? 1 : 0);
}

constexpr double kTenDigits = kDigits.threshold[10];
constexpr double kElevenDigits = kDigits.threshold[11];
// The digit limits named in BigIntegerRules are separate constants. If they drifted from the
// table, code using them would disagree with Digits about where a number gains a digit.
static_assert(BigIntegerRules::kTenDigits == kTenDigits && BigIntegerRules::kElevenDigits == kElevenDigits &&
                  BigIntegerRules::kTwentyDigits == kDigits.threshold[20],
              "the inline thresholds are the table's");
// Checks both ends: the square of the smallest ten-digit value already has 19 digits, and the
// square of the largest double below the eleven-digit threshold stays under 21.
static_assert(kTenDigits * kTenDigits >= kDigits.threshold[19] &&
                  std::bit_cast<double>(std::bit_cast<uint64_t>(kElevenDigits) - 1) *
                          std::bit_cast<double>(std::bit_cast<uint64_t>(kElevenDigits) - 1) <
                      kDigits.threshold[21],
              "products of two ten-digit mantissas have 19 or 20 digits");

// Whether Digits(x) > n (0 <= n <= kMaxDigitCount): x reaches the threshold above n and is finite.
inline bool MoreDigitsThan(double x, int n)
{
    return x >= kDigits.threshold[n + 1] && x <= std::numeric_limits<double>::max();
}

// Index 0 leaves a value as it is and index 1 takes off one digit, so a scaling step can be
// applied or skipped without a branch.
constexpr double kOneOrTenth[2] = {1.0, 0.1};

// A length and value before Finish or Make.
struct Raw
{
    int64_t length;
    double value;
};

// The product of two positive values with their lengths and digit counts.
inline Raw MultiplyPositive(double av, int32_t al, int ad, double bv, int32_t bl, int bd)
{
    double p = av * bv;
    int64_t length = static_cast<int64_t>(al) + bl;
    const int productDigits = Digits(p);
    // A product has as many digits as both factors together or one fewer. 50 * 30 = 1500 has 4
    // digits, so the length stays 2 + 2; 20 * 30 = 600 has 3, so it becomes 3. The same holds for
    // scaled mantissas, as the part of the lengths above ten simply adds up.
    length -= productDigits < ad + bd ? 1 : 0;
    // Ten leading digits (a product of exactly 10^10 is scaled as well). Each step by 0.1 takes exactly
    // one digit, values of 12 or more digits are above 1e10 and values of 10 or fewer below it, so all
    // steps but the one from 11 digits are known before the first: the chain of products has no
    // comparison in it but the last, and a factor of 1 is exact.
    // The factors of 1 and 0.1 are picked by index: which one applies follows no pattern.
    if (productDigits >= 11)
    {
        int steps = productDigits - 11;
        // Two ten-digit mantissas give 19 or 20 digits, so steps is 8 or 9. The eight steps in a
        // row cover both, and the indexed factor handles the possible ninth, leaving nothing for
        // the loop that follows. For 2e9 * 3e9 = 6e18, steps is 8 and the chain ends at 6e10.
        if (steps >= 8)
        {
            for (int i = 0; i < 8; ++i)
                p *= 0.1;
            steps -= 8;
            p *= kOneOrTenth[steps > 0 ? 1 : 0];
            steps = steps > 0 ? steps - 1 : 0;
        }
        // Covers the other sizes. A product of 15 digits comes here with steps equal to 4 and
        // leaves with 11 digits.
        for (; steps > 0; --steps)
            p *= 0.1;
        // An 11-digit value may lie slightly below 1e10 and is then already a ten-digit mantissa
        // in size, so the value decides here and not the digit count. In the example above, 6e10
        // becomes 6e9.
        p *= kOneOrTenth[p >= 1e10 ? 1 : 0];
    }
    // Up to length 10 the mantissa is the number itself and must be whole. From 11 to 13 it has
    // length - 10 decimals that stand for whole units, so it is rounded to that many places: at
    // length 12, 1234567890.12 means 123456789012. Longer products keep the double as computed.
    if (length <= 10)
        p = lumar::compat::DecimalFloor(p);
    else if (length <= 13)
    {
        p = lumar::compat::RoundHalfEven(p, static_cast<int>(length - 10));
        // At length 11 a mantissa of 9999999999.96 rounds to 1e10. Left like that it would have
        // eleven digits, so it becomes 1e9 and the length goes to 12, which is the same number.
        if (p >= 1e10)
        {
            p *= 0.1; // the rounding carried into an eleventh digit
            ++length;
        }
    }
    return {length, p};
}

// Chooses how a quotient of up to ten digits becomes whole. From length 11 to 13 DividePositive
// rounds half to even in both cases, and beyond that the mantissa is left as computed.
enum class Rounding
{
    Down,
    Up
};

// a / b for a and b above zero with a not below b, given both values' digit counts.
inline Raw DividePositive(double av, int32_t al, int ad, double bv, int32_t bl, int bd, Rounding rounding)
{
    double q = av / bv;
    int64_t length = static_cast<int64_t>(al) - bl;
    const int quotientDigits = Digits(q);
    // The quotient has al - bl digits, or one more when the mantissas divide without borrowing a
    // digit. 84 / 4 = 21 has 2 digits against 2 - 1, so the length is 2; 24 / 4 = 6 has 1, so it
    // stays 1.
    if (quotientDigits > ad - bd)
        ++length;
    // Scale up until ten digits: digits(q) >= 10 exactly when q reaches the tenth threshold.
    const int64_t steps = length - quotientDigits;
    const double tenDigits = kDigits.threshold[10];
    // Two limits end the loop. For short results the step count does, leaving the number itself:
    // 6e9 with length 20 over 2e9 with length 11 gives q = 3 and length 10, and nine steps make
    // 3e9. For longer results the ten-digit test does, so the number of turns does not grow with
    // the length.
    for (int64_t i = 0; i < steps && q < tenDigits; ++i)
        q *= 10;
    if (length <= 10)
    {
        if (rounding == Rounding::Down)
            q = lumar::compat::DecimalFloor(q);
        else
        {
            // Rounding up can add a digit, as from 9.2 to 10, so the length is counted again from
            // the rounded value. Rounding down cannot add one and keeps the length worked out
            // above.
            q = lumar::compat::DecimalCeiling(q);
            length = Digits(q);
            // For 9999999999.5 the ceiling is 1e10, which counts 11 digits; the mantissa goes back
            // to 1e9 and, with length 11, still means 10^10.
            if (length >= 11)
                q *= 0.1; // rounded up to 10^10: keep the stored form
        }
    }
    else if (length <= 13)
    {
        // The decimals kept are the ones that stand for whole units, as in MultiplyPositive, so
        // the same carry into an eleventh digit can occur and is handled the same way below.
        q = lumar::compat::RoundHalfEven(q, static_cast<int>(length - 10));
        if (q >= 1e10)
        {
            q *= 0.1; // the rounding carried into an eleventh digit
            ++length;
        }
    }
    return {length, q};
}

BigInteger Divide(const BigInteger& a, const BigInteger& b, Rounding rounding)
{
    // A zero divisor gives zero rather than an exception or infinity. The negated comparisons also
    // catch negative and NaN mantissas on either side.
    if (!(b.m_Value > 0) || !(a.m_Value > 0))
        return BigInteger();
    // Establishes the precondition of DividePositive. The length decides first and the mantissas
    // only at equal length, where they have the same scale. A dividend smaller than the divisor
    // gives zero for both roundings.
    if (a.m_Length < b.m_Length || (a.m_Length == b.m_Length && b.m_Value > a.m_Value))
        return BigInteger();
    const Raw q = DividePositive(a.m_Value, a.m_Length, Digits(a.m_Value), b.m_Value, b.m_Length,
                                 Digits(b.m_Value), rounding);
    return Finish(q.length, q.value);
}

// (a * DoubleToBigInteger(1e12 f)) / 10^12 with the given rounding of the quotient.
BigInteger MultiplyScaled(const BigInteger& a, double f, Rounding rounding)
{
    const ScaledValue& scaled = ScaledFactor(f);
    // Zero is filtered out before the multiplication because MultiplyPositive and DividePositive
    // work on positive values only. This also covers a factor whose conversion is not above zero.
    if (!(a.m_Value > 0) || !(scaled.number.m_Value > 0))
        return BigInteger();
    const Raw raw = MultiplyPositive(a.m_Value, a.m_Length, Digits(a.m_Value), scaled.number.m_Value,
                                     scaled.number.m_Length, scaled.digits);
    // Make is used so that the twelve extra digits, which the division removes again, do not run
    // into the storage cap. Only the quotient is capped, by Finish.
    const BigInteger product = Make(raw.length, raw.value);
    if (!(product.m_Value > 0))
        return BigInteger();
    // A product below 10^12 means a result below 1. It returns zero here for both roundings, and
    // DividePositive is left with a dividend that is not below its divisor.
    if (product.m_Length < kScaleLength ||
        (product.m_Length == kScaleLength && kScaleValue > product.m_Value))
        return BigInteger();
    const Raw q = DividePositive(product.m_Value, product.m_Length, Digits(product.m_Value), kScaleValue,
                                 kScaleLength, kScaleDigits, rounding);
    return Finish(q.length, q.value);
}
} // namespace

// Out-of-line entry to the inlined Digits, so callers elsewhere and the arithmetic here count
// digits by the same tables.
int BigInteger::rtnDigits(double x)
{
    return Digits(x);
}

// Brings the shorter number to the scale of the longer one, adds the mantissas and corrects the
// length if the sum gained a digit. Both operands are read by reference and neither is changed.
BigInteger BigIntegerRules::Add(const BigInteger& leftSide, const BigInteger& rightSide)
{
    // The operand of more digits by index, not by a branch: which one it is follows no pattern.
    const BigInteger* const operands[2] = {&leftSide, &rightSide};
    // On equal lengths the left side counts as the big one. Which one is picked does not matter
    // then, as both mantissas already have the same scale.
    const int bigIndex = leftSide.m_Length >= rightSide.m_Length ? 0 : 1;
    const BigInteger& big = *operands[bigIndex];
    const BigInteger& small = *operands[1 - bigIndex];
    int64_t length = big.m_Length;
    const int32_t smallLength = small.m_Length;
    const double vb = big.m_Value;
    double vs = small.m_Value;
    // Up to length 10 both mantissas are plain numbers and add directly. Scaling is needed only
    // when the larger number has a scaled mantissa.
    if (length >= 11)
        vs = ScaleSmaller(vs, length, smallLength);
    double sum = vb + vs;
    // Ten-digit mantissas are the common case: their threshold needs no table.
    const int bigDigits = vb >= kDigits.threshold[10] && vb < kDigits.threshold[11] ? 10 : Digits(vb);
    // A sum gains at most one digit, since the smaller operand has been brought to the scale of
    // the larger. For 9999999999 + 1 the sum reaches 1e10, so the length becomes 11.
    if (MoreDigitsThan(sum, bigDigits)) [[unlikely]]
    {
        ++length;
        // The test uses the length already raised. 95 + 7 = 102 gets length 3 and stays as it is,
        // while 1e10 at length 11 has to become the mantissa 1e9.
        if (length >= 11)
            sum *= 0.1;
    }
    return Finish(length, sum);
}

// Differences do not go below zero: when the right side is equal or larger, the result is zero.
// Otherwise the mantissas are subtracted at the left side's scale and the digits lost are taken
// off the length.
BigInteger BigIntegerRules::Subtract(const BigInteger& leftSide, const BigInteger& rightSide)
{
    // Comes first because ScaleSmaller needs the left side to be at least as long as the right.
    if (leftSide.m_Length < rightSide.m_Length)
        return BigInteger();
    int64_t length = leftSide.m_Length;
    const double va = leftSide.m_Value;
    double vb = rightSide.m_Value;
    if (length >= 11)
        vb = ScaleSmaller(vb, length, rightSide.m_Length);
    double d = va - vb;
    // At equal or neighbouring lengths the right side may still be the larger one, which shows
    // only after scaling. NaN also ends here as zero.
    if (!(d > 0))
        return BigInteger();
    // Most differences keep the digit count of a ten-digit mantissa.
    if (va < kDigits.threshold[11] && d >= kDigits.threshold[10]) [[likely]]
        return Finish(length, d);
    // Number of leading digits that cancelled. It is the amount by which the length shrinks if no
    // further rounding is needed.
    const int drop = Digits(va) - Digits(d);
    // Two cases need the rounded path. Below 1 the digit count of d is 0 and no longer tells how
    // far to shift, and a result of ten digits or fewer must be a whole number, which d with its
    // rounding noise may not be.
    if (length >= 11 && (d < 1 || length - drop <= 10))
    {
        const BigInteger difference = CancelledDifference(d, length);
        // CancelledDifference builds its result with Make, so the length cap still has to be
        // applied here.
        return Finish(difference.m_Length, difference.m_Value);
    }
    // With a scaled mantissa each lost digit is refilled by a factor of 10: 10^19 minus 9 * 10^18
    // gives d = 1e8 at length 20, which becomes 1e9 at length 19. A plain number such as 1000 - 1
    // = 999 only loses length, from 4 to 3.
    for (int i = 0; i < drop; ++i)
    {
        if (length >= 11)
            d *= 10;
        --length;
    }
    return Finish(length, d);
}

BigInteger BigIntegerRules::Multiply(const BigInteger& leftSide, const BigInteger& rightSide)
{
    const double av = leftSide.m_Value;
    const double bv = rightSide.m_Value;
    // MultiplyPositive takes positive values only, so zero, negative and NaN mantissas are
    // answered with zero here.
    if (!(av > 0) || !(bv > 0))
        return BigInteger();
    const Raw p = MultiplyPositive(leftSide.m_Value, leftSide.m_Length, Digits(leftSide.m_Value),
                                   rightSide.m_Value, rightSide.m_Length, Digits(rightSide.m_Value));
    return Finish(p.length, p.value);
}

// Rounds the fractional part down for results of up to ten digits; MultiplyCeil is the counterpart
// that rounds up.
BigInteger operator*(const BigInteger& leftSide, double rightSide)
{
    return MultiplyScaled(leftSide, rightSide, Rounding::Down);
}

// Widening keeps the float's exact value, not its decimal spelling: 0.1f arrives as about
// 0.1000000015. On large numbers the result can therefore differ from a multiplication by the
// double 0.1.
BigInteger operator*(const BigInteger& leftSide, float rightSide)
{
    return leftSide * static_cast<double>(rightSide);
}

BigInteger BigIntegerRules::Quotient(const BigInteger& leftSide, const BigInteger& rightSide)
{
    return Divide(leftSide, rightSide, Rounding::Down);
}

// 7 with a factor of 1.5 gives 11, where operator* gives 10: the product is 1.05e13, the quotient
// scales to 10.5, and the ceiling is taken there.
BigInteger BigInteger::MultiplyCeil(const BigInteger& a, double f)
{
    return MultiplyScaled(a, f, Rounding::Up);
}

// 7 over 2 has the quotient 3.5 and gives 4, where Quotient gives 3. The zero cases of Divide
// apply unchanged.
BigInteger BigInteger::DivideCeil(const BigInteger& a, const BigInteger& b)
{
    return Divide(a, b, Rounding::Up);
}

BigInteger& BigInteger::operator++()
{
    *this = *this + BigInteger(1);
    return *this;
}

BigInteger& BigInteger::operator--()
{
    *this = *this - BigInteger(1);
    return *this;
}

BigInteger BigInteger::operator++(int)
{
    const BigInteger before = *this;
    ++*this;
    return before;
}

BigInteger BigInteger::operator--(int)
{
    const BigInteger before = *this;
    --*this;
    return before;
}

// The share of b that a has reached, between 0 and 1, for example as the fill of a progress
// display. It is worked out from mantissas and exponents, so numbers far beyond the range of a
// double still give a usable ratio.
float BigInteger::GetProgress(const BigInteger& a, const BigInteger& b)
{
    // Comes before the zero test, so two equal numbers count as complete even if both are zero.
    if (a >= b)
        return 1.0f;
    if (!(b.m_Value > 0) || !(a.m_Value > 0))
        return 0.0f;
    // The power of ten that each mantissa leaves out: nothing up to length 10, length - 10 above
    // it. For 5 against 2 * 10^10 these are 0 and 1, so the ratio is 5 / 2e9 * 0.1 = 2.5e-10.
    const int64_t sa = a.m_Length > 10 ? a.m_Length - 10 : 0;
    const int64_t sb = b.m_Length > 10 ? b.m_Length - 10 : 0;
    const double ratio = (a.m_Value / b.m_Value) * std::pow(10.0, static_cast<double>(sa - sb));
    const float progress = static_cast<float>(ratio);
    // Limits what rounding may push past 1, and the inner comparison turns NaN into 0.
    return progress > 1.0f ? 1.0f : (progress > 0.0f ? progress : 0.0f);
}

// Squares the base once per binary digit of the exponent, so the number of multiplications grows
// with the logarithm of power. The base is taken by value because it is squared in place. An
// exponent of 0 gives 1 for every base, zero included.
BigInteger BigInteger::Pow(BigInteger b, int power)
{
    // Besides having no whole-number result, a negative exponent would never end the loop:
    // shifting it right settles at -1, not 0.
    if (power < 0)
        throw std::out_of_range("power: Currently negative exponents are not supported");
    BigInteger result(1);
    while (power != 0)
    {
        // For power 5, binary 101, the first turn takes b into the result, the second skips b^2
        // and the third multiplies by b^4.
        if ((power & 1) != 0)
            result = result * b;
        power >>= 1;
        // The test skips the squaring after the last bit, whose result would not be used and would
        // be the largest product of all.
        if (power != 0)
            b = b * b;
    }
    return result;
}

// Treats the base as a fraction over 10000 and raises both parts as BigInteger: 1.5 squared is
// 15000^2 / 10000^2, or 225000000 / 100000000. A negative power throws from Pow.
BigInteger BigInteger::PowFloatBase(float b, int power)
{
    // Only four decimals of the base survive, the rest is cut off by the conversion to an integer:
    // 1.00004 becomes 10000 and acts as exactly 1.
    const float scaled = b * 10000.0f;
    const BigInteger numerator = Pow(BigInteger(lumar::compat::TruncateToInt64(scaled)), power);
    const BigInteger divisor = Pow(BigInteger(10000), power);
    if (divisor > BigInteger())
        return numerator / divisor;
    return numerator;
}
} // namespace ExpansionMap
