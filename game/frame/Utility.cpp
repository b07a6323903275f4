/*
 * Holds shared game helpers: random picks, number, time and colour text, the system language and
 * yes/no choices made from it, the store page, and a test id kept in a file. The random methods
 * draw from one generator. Language methods without a parameter take the language from
 * GetSystemLanguage and pass it to the overload that decides. The test id methods share the path
 * from TestIdFile; reading and writing happen only in the editor, while deletion has no such
 * check.
 */
#include "game/frame/Utility.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/compat/DateTime.h"
#include "engine/compat/NetNumber.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/LayerUtil.h"
#include "game/frame/PlatformUtil.h"

namespace ExpansionMap
{
namespace
{

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The pair of hex digits at `offset`, or -1 when either is no hex digit.
int HexPair(const std::string& text, std::size_t offset)
{
    // The caller must make sure that offset + 1 is inside text. "1F" gives 1 * 16 + 15 = 31.
    const int high = HexDigit(text[offset]);
    const int low = HexDigit(text[offset + 1]);
    return (high < 0 || low < 0) ? -1 : high * 16 + low;
}

std::filesystem::path TestIdFile()
{
    return lumar::Application::persistentDataPath() / "testid.txt";
}

} // namespace

std::string Utility::GOOGLE_PlaySTORE()
{
    return lumar::Settings::GetString("store_page_url");
}

std::mt19937& Utility::rng()
{
    // Seeded from the clock once, on the first call, then handed out by reference so that each
    // draw advances the same sequence.
    static std::mt19937 generator(
        static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

bool Utility::GetRandom(int chance)
{
    // The roll is 1 to 100 inclusive: a chance of 30 succeeds on 1 to 30, 0 or less never does,
    // and 100 or more always does.
    return chance >= GetRandomRange(1, 100);
}

float Utility::GetRandomRange(float a, float b)
{
    const float low = std::min(a, b);
    const float high = std::max(a, b);
    // Equal bounds return at once and leave the generator untouched.
    if (low == high)
    {
        return low;
    }
    // nextafter makes the upper end reachable.
    std::uniform_real_distribution<float> pick(low, std::nextafter(high, std::numeric_limits<float>::max()));
    // The widened bound, or rounding inside the distribution, could give a value just above high;
    // min brings it back.
    return std::min(pick(rng()), high);
}

int Utility::GetRandomRange(int a, int b)
{
    // Both ends are included. The distribution requires its first bound not to exceed the second,
    // so swapped arguments are put in order.
    std::uniform_int_distribution<int> pick(std::min(a, b), std::max(a, b));
    return pick(rng());
}

std::string Utility::Comma(std::int64_t num)
{
    return lumar::compat::FormatN0(num);
}

std::string Utility::GetStringTime(const lumar::compat::TimeSpan& time)
{
    const std::int64_t spanTicks = time.Ticks();
    const std::int64_t hours = spanTicks / kTicksPerHour; // whole hours, toward zero
    const std::int64_t minutes = (spanTicks / kTicksPerMinute) % 60;
    const std::int64_t seconds = (spanTicks / kTicksPerSecond) % 60;
    // Hours are not wrapped into days: 27 h 5 min 9 s gives "27:05:09".
    return lumar::compat::FormatPadded(hours, 2) + ":" + lumar::compat::FormatPadded(minutes, 2) + ":" +
           lumar::compat::FormatPadded(seconds, 2);
}

glm::u8vec4 Utility::HexToColor(std::string_view hex)
{
    std::string text(hex);
    for (const std::string_view marker : {std::string_view("0x"), std::string_view("#")})
    {
        // Each search restarts at the front because an erase can join its neighbours into a new
        // marker: "00xx12" becomes "0x12", then "12".
        for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker))
        {
            text.erase(at, marker.size());
        }
    }
    const glm::u8vec4 white(255, 255, 255, 255);
    // Six characters are the least that keeps the three pair reads below inside text.
    if (text.size() < 6)
    {
        lumar::Log::Warning("HexToColor: '{}' is too short, white used", hex);
        return white;
    }
    const int r = HexPair(text, 0);
    const int g = HexPair(text, 2);
    const int b = HexPair(text, 4);
    // Alpha is read only when exactly eight characters remain; otherwise the colour is opaque.
    // "#FF8000" gives 255, 128, 0 and alpha 255.
    const int a = text.size() == 8 ? HexPair(text, 6) : 255;
    if (r < 0 || g < 0 || b < 0 || a < 0)
    {
        lumar::Log::Warning("HexToColor: '{}' is not hex, white used", hex);
        return white;
    }
    return glm::u8vec4(r, g, b, a);
}

std::string Utility::ColorToHex(const glm::u8vec4& color)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // Only red, green and blue are written, so alpha is lost in a round trip through HexToColor. A
    // channel of 200 gives "C8": 200 >> 4 is 12 and 200 & 0xF is 8.
    for (int i = 0; i < 3; ++i)
    {
        text.push_back(kDigits[color[i] >> 4]);
        text.push_back(kDigits[color[i] & 0xF]);
    }
    return text;
}

void Utility::GotoStore()
{
    const std::string address = GOOGLE_PlaySTORE();
    if (address.empty())
    {
        lumar::Log::Warning("GotoStore: no store page address is set");
        return;
    }
    lumar::platform::UrlOpener::Open(address);
}

void Utility::SetFishShadow(lumar::GameObject& obj)
{
    const int layer = LayerUtil::layerCustomShadowCaster();
    // A negative layer leaves every object on the layer it has.
    if (layer < 0)
        return;
    for (lumar::render::MeshRenderer* renderer : obj.GetComponentsInChildren<lumar::render::MeshRenderer>())
    {
        // Objects whose renderer is disabled keep their layer.
        if (renderer->enabled())
            renderer->gameObject().SetLayer(layer);
    }
}

SystemLanguage Utility::GetSystemLanguage()
{
    // The order follows POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A
    // variable set to an empty string counts as unset, so the next one is tried.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
        {
            return SystemLanguageFromLocale(value);
        }
    }
    return SystemLanguage::English;
}

bool Utility::IsShowAgreement()
{
    return IsShowAgreement(GetSystemLanguage());
}

bool Utility::IsShowAgreement(SystemLanguage language)
{
    // Any language not named here gives true, Unknown included.
    return language != SystemLanguage::Japanese && language != SystemLanguage::ChineseSimplified &&
           language != SystemLanguage::ChineseTraditional;
}

bool Utility::IsGDPR()
{
    return IsGDPR(GetSystemLanguage());
}

bool Utility::IsGDPR(SystemLanguage language)
{
    // Korean is the sole exception; Unknown gives true.
    return language != SystemLanguage::Korean;
}

std::string Utility::Get2LetterISOCodeFromSystemLanguage()
{
    return Get2LetterISOCodeFromSystemLanguage(GetSystemLanguage());
}

std::string Utility::Get2LetterISOCodeFromSystemLanguage(SystemLanguage language)
{
    // Indexed by the number of the SystemLanguage member, so entries must stay in the
    // enumeration's order: Korean is 23 and picks "KO".
    static constexpr const char* kCodes[40] = {"AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL",
                                               "EN", "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS",
                                               "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO",
                                               "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI"};
    const auto index = static_cast<std::int32_t>(language);
    // The range check keeps values past the table, such as Unknown (42), from reading beyond its
    // end.
    return (index >= 0 && index < 40) ? kCodes[index] : "EN";
}

std::string Utility::GetTestID()
{
    const std::filesystem::path file = TestIdFile();
    if (!PlatformUtil::IsEditor())
    {
        return {};
    }
    lumar::Log::Info("#Get Test ID --- {}", file.string());
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    // A read that breaks off gives an empty string, not a partial id.
    return in.bad() ? std::string() : text.str();
}

std::string Utility::GenerateTestID(std::string_view inputId)
{
    std::string id(inputId);
    if (id.empty())
    {
        // The tick count makes ids generated at different moments differ, even when the random
        // number from 0 to 100 repeats.
        id = "test_" + std::to_string(GetRandomRange(0, 100)) + "_" +
             std::to_string(lumar::compat::DateTime::Now().Ticks());
    }
    // Outside the editor the caller still gets the id, but nothing is stored.
    if (!PlatformUtil::IsEditor())
    {
        return id;
    }
    const std::filesystem::path file = TestIdFile();
    lumar::Log::Info("#Write New Test ID --- {}", file.string());
    // O_TRUNC clears an older, longer id so that no tail of it remains. O_NOFOLLOW makes the open
    // fail when the file itself is a symbolic link.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
    {
        lumar::Log::Error("test id file {} not written: {}", file.string(), std::strerror(errno));
        return id;
    }
    // A file made earlier with wider permissions becomes owner-only as well.
    ::fchmod(fd, 0600);
    std::size_t written = 0;
    while (written < id.size())
    {
        // write may take fewer bytes than asked, so each pass continues from written. EINTR means
        // a signal came before any byte was taken, and the same part is tried again.
        const ssize_t n = ::write(fd, id.data() + written, id.size() - written);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            lumar::Log::Error("test id file {} not written: {}", file.string(), std::strerror(errno));
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // The id is returned even when saving failed; the log entry is then the only sign.
    return id;
}

void Utility::DeleteTestID()
{
    const std::filesystem::path file = TestIdFile();
    lumar::Log::Info("#Delete Test ID --- {}", file.string());
    std::error_code error;
    // The error_code overload does not throw on a file system error, and a file that does not
    // exist is no error.
    std::filesystem::remove(file, error);
}

} // namespace ExpansionMap
