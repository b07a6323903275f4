#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>
#include <glm/gtc/type_precision.hpp>

#include "engine/compat/TimeSpan.h"
#include "engine/core/Fwd.h"
#include "game/frame/SystemLanguage.h"

namespace ExpansionMap
{

// Shared helpers without state of their own, apart from the flags below and one random generator.
class Utility
{
public:
    Utility() = delete;

    // Set by the cheat-user set-up: vitality gains become the largest big number, spending is free.
    static inline bool isMasterUser = false;
    // Set together with isMasterUser; nothing reads it.
    static inline bool testMaxCurrency = false;
    static constexpr int DIGIT_10000 = 10000;
    static constexpr float DIGIT_FLOAT_10000 = 10000.0f;
    // The address of this game's store page (setting "store_page_url").
    static std::string GOOGLE_PlaySTORE();

    // The generator of Shuffle and the random helpers, seeded from the clock at start.
    static std::mt19937& rng();

    // true when chance >= a uniform integer from 1 to 100: 0 never, 100 or more always.
    static bool GetRandom(int chance);
    // Uniform from a to b, both included (either order).
    static float GetRandomRange(float a, float b);
    static int GetRandomRange(int a, int b);

    // A uniformly chosen element; T{} (nullptr for pointers) when empty.
    template <class T> static T PickRandom(const std::vector<T>& list)
    {
        if (list.empty())
        {
            return T{};
        }
        return list[static_cast<std::size_t>(GetRandomRange(0, static_cast<int>(list.size()) - 1))];
    }

    // In place: for n from the count down to 2, swaps the element at a uniform k in [0, n-1] with n-1.
    template <class T> static void Shuffle(std::vector<T>& list)
    {
        for (std::size_t n = list.size(); n > 1; --n)
        {
            std::uniform_int_distribution<std::size_t> pick(0, n - 1);
            const std::size_t k = pick(rng());
            std::swap(list[k], list[n - 1]);
        }
    }

    // Thousands separators: 1234567 -> "1,234,567".
    static std::string Comma(std::int64_t num);

    // "HH:MM:SS" with the span's whole total hours (never rounded up), minutes and seconds.
    static std::string GetStringTime(const lumar::compat::TimeSpan& time);

    // Reads "#RRGGBB" or "RRGGBBAA" (every "0x" and "#" removed first); alpha 255 unless the text
    // has exactly 8 characters. Short or non-hex text gives opaque white and a log line.
    static glm::u8vec4 HexToColor(std::string_view hex);
    // "RRGGBB" in upper-case hex; alpha is not written.
    static std::string ColorToHex(const glm::u8vec4& color);

    // Opens the store page with the platform's address opener.
    static void GotoStore();

    // Puts every active mesh renderer of the object and its descendants (a fish's body meshes) on the
    // layer "CustomShadowCaster", so the custom shadow map draws them. Nothing while the engine has
    // no such layer.
    static void SetFishShadow(lumar::GameObject& obj);

    // The system language of the desktop session (LC_ALL, LC_MESSAGES, LANG).
    static SystemLanguage GetSystemLanguage();
    // false for Japanese and both Chinese, true otherwise.
    static bool IsShowAgreement();
    static bool IsShowAgreement(SystemLanguage language);
    // true unless the system language is Korean.
    static bool IsGDPR();
    static bool IsGDPR(SystemLanguage language);
    // Two-letter code of the languages 0 to 39 ("KO", "JA"); "EN" for every other value.
    static std::string Get2LetterISOCodeFromSystemLanguage();
    static std::string Get2LetterISOCodeFromSystemLanguage(SystemLanguage language);

    // Phone screen shapes; always false on the desktop.
    static bool IsSpecialResolution() { return false; }
    static bool IsIPhoneX() { return false; }
    static bool IsiPhoneXS() { return false; }
    static bool IsiPhoneXSMax() { return false; }
    static bool IsiPhoneXR() { return false; }
    static bool IsiPhone11() { return false; }
    static bool IsiPhone11Pro() { return false; }
    static bool IsiPhone11ProMax() { return false; }

    // The developer test login id kept in "testid.txt" of the persistent data folder. The file is a
    // credential: it is read and written only in developer builds, and written owner-only (0600).
    // "" when the file is missing or unreadable, and always in player builds.
    static std::string GetTestID();
    // Uses inputId, or makes "test_<0..100>_<local ticks>" when it is empty, stores it (developer
    // builds only) and returns it.
    static std::string GenerateTestID(std::string_view inputId);
    // Deletes the test id file.
    static void DeleteTestID();
};

} // namespace ExpansionMap
