#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/base/EnumNames.h"

namespace ExpansionMap
{

// The consent texts the player accepted, in order of acceptance (saved as compact JSON under
// "terms_agreement").
class TermsAgreement
{
public:
    enum class Type : int32_t
    {
        RECIEVE_AD = 0,
        USE_PRIVACY_ESSENTIAL = 1,
        USE_PRIVACY_CHOICE = 2,
        OFFER_PRIVACY = 3,
        TERMS_GDPR = 4,
        TERMS_PRIVACY_GDPR = 5,
    };

    std::vector<Type> list_agreed;

    // The consent screen must show unless both the ad and the essential privacy terms were accepted.
    bool IsOpenPopup_Internal() const;
    bool IsOpenPopup_GDPR() const;
    // Appends each type not yet accepted, in the given order.
    void AddAgree(const std::vector<Type>& agreed);

    // The compact JSON text; parsing an empty or bad text gives a new record.
    std::string ToText() const;
    static TermsAgreement FromText(std::string_view text);
    // Read and written under "terms_agreement" in the preferences store.
    static TermsAgreement Load();
    void Store() const;

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, TermsAgreement& out);

private:
    bool Has(Type type) const;
};

struct TermsAgreementKey
{
    static constexpr const char* TEMS_AGREEMENT_KEY = "terms_agreement";
};

template <> struct EnumNames<TermsAgreement::Type>
{
    static constexpr std::array<std::pair<TermsAgreement::Type, std::string_view>, 6> kNames{{
        {TermsAgreement::Type::RECIEVE_AD, "RECIEVE_AD"},
        {TermsAgreement::Type::USE_PRIVACY_ESSENTIAL, "USE_PRIVACY_ESSENTIAL"},
        {TermsAgreement::Type::USE_PRIVACY_CHOICE, "USE_PRIVACY_CHOICE"},
        {TermsAgreement::Type::OFFER_PRIVACY, "OFFER_PRIVACY"},
        {TermsAgreement::Type::TERMS_GDPR, "TERMS_GDPR"},
        {TermsAgreement::Type::TERMS_PRIVACY_GDPR, "TERMS_PRIVACY_GDPR"},
    }};
};

} // namespace ExpansionMap
