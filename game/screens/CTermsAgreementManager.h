#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/userdata/TermsAgreement.h"

namespace ExpansionMap
{

// The boot scene's terms agreement: on the screen "UI/UI_Intro" it opens the GDPR variant (every
// system language but Korean) or the internal variant (Korean) unless both of its items were agreed
// before; Japanese and both Chinese see none. The agreed types are kept under "terms_agreement".
class CTermsAgreementManager : public lumar::Component
{
public:
    using Callback = std::function<void()>;

    static constexpr const char* kScreenResource = "UI/UI_Intro";
    // Setting naming the policy host that the policy pages sit under ("https://host/").
    static constexpr const char* kPolicyHostSetting = "terms.policy_host";

    // Builds the screen, reads the saved record and opens the variant due; callback runs once the
    // player agreed or when no variant is due.
    static void Initialize(Callback callback);

    void SetData();
    void SetCallback(Callback value) { callback = std::move(value); }
    void OpenPopup();
    void SaveData();
    void OnAgreed(const std::vector<TermsAgreement::Type>& list);

    TermsAgreement data;
    Callback callback;

private:
    void Finish();
};

} // namespace ExpansionMap
