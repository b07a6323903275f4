/*
 * Holds the accepted consent types in a list and carries them between memory, JSON text and the
 * preferences store. Load fetches the text, keeps a copy when it does not parse, and lets FromText
 * build the record; Store writes the whole list back. AddAgree changes memory alone, so a Store
 * has to follow for the new consents to last.
 */
#include "game/userdata/TermsAgreement.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/frame/SaveJson.h"
#include "game/userdata/CUserDataQueryManager.h"

namespace ExpansionMap
{

bool TermsAgreement::Has(Type type) const
{
    return std::find(list_agreed.begin(), list_agreed.end(), type) != list_agreed.end();
}

bool TermsAgreement::IsOpenPopup_Internal() const
{
    // One missing consent of the two is enough to ask again; the other types have no influence
    // here.
    return !(Has(Type::RECIEVE_AD) && Has(Type::USE_PRIVACY_ESSENTIAL));
}

bool TermsAgreement::IsOpenPopup_GDPR() const
{
    return !(Has(Type::TERMS_GDPR) && Has(Type::TERMS_PRIVACY_GDPR));
}

void TermsAgreement::AddAgree(const std::vector<Type>& agreed)
{
    for (Type type : agreed)
    {
        // Has searches the list as it grows, so a type given twice in the same call is still added
        // once.
        if (!Has(type))
            list_agreed.push_back(type);
    }
}

nlohmann::ordered_json TermsAgreement::ToJson() const
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (Type type : list_agreed)
        list.push_back(SaveJson::EnumJson(type));
    auto json = SaveJson::Object(1);
    SaveJson::Put(json, "list_agreed", std::move(list));
    return json;
}

void TermsAgreement::FromJson(const nlohmann::ordered_json& json, TermsAgreement& out)
{
    // A missing or non-array list leaves the record as it was; only a real array, even an empty
    // one, replaces its contents.
    auto it = json.find("list_agreed");
    if (it == json.end() || !it->is_array())
        return;
    out.list_agreed.clear();
    for (const auto& item : *it)
    {
        Type type{};
        bool read = false;
        if (item.is_string())
        {
            // Entries may be names or numbers. A name that matches no member is skipped, and the
            // entries around it are still read.
            if (auto member = EnumFromName<Type>(item.get_ref<const std::string&>()))
            {
                type = *member;
                read = true;
            }
        }
        else if (auto number = SaveJson::AsInt64(item))
        {
            type = static_cast<Type>(*number);
            read = true;
        }
        if (read)
            out.list_agreed.push_back(type);
    }
}

std::string TermsAgreement::ToText() const
{
    return ToJson().dump();
}

TermsAgreement TermsAgreement::FromText(std::string_view text)
{
    TermsAgreement record;
    if (text.empty())
        return record;
    auto json = SaveJson::ParseRecord(text);
    if (!json)
    {
        lumar::Log::Warning("terms agreement: stored text does not parse; starting without consents");
        return record;
    }
    FromJson(*json, record);
    return record;
}

TermsAgreement TermsAgreement::Load()
{
    using lumar::prefs::PlayerPrefs;
    const std::string key = TermsAgreementKey::TEMS_AGREEMENT_KEY;
    const std::string text = PlayerPrefs::GetString(key, "");
    // Empty text means there is nothing to preserve, so no backup is made. For text that fails
    // here, FromText below fails in the same way and returns an empty record, which makes the
    // consent screens show again.
    if (!text.empty() && !SaveJson::ParseRecord(text))
    {
        // The next Store overwrites it: the unreadable consents are kept first.
        const std::string backup = CUserDataQueryManager::BackupKey(key);
        if (PlayerPrefs::Copy(key, backup))
            lumar::Log::Error("stored record {} does not parse; kept it under {}", key, backup);
        else
            lumar::Log::Error("stored record {} does not parse; could not keep it under {} ({})", key, backup,
                              PlayerPrefs::LastError());
    }
    return FromText(text);
}

void TermsAgreement::Store() const
{
    lumar::prefs::PlayerPrefs::SetString(TermsAgreementKey::TEMS_AGREEMENT_KEY, ToText());
    lumar::prefs::PlayerPrefs::Save();
}

} // namespace ExpansionMap
