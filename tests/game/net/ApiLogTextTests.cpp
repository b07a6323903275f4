/*
 * Runs ApiLogText over a table of request and reply bodies and compares the whole result with the
 * expected text, so a changed space or a reordered member fails as surely as an unmasked secret.
 * Some bodies are valid JSON and others are broken text, because both must be masked by member
 * name.
 */
#include "game/net/ApiLogText.h"

#include <gtest/gtest.h>

namespace ExpansionMap
{
namespace
{

// One row: the name becomes the test's suffix, so it must be unique and hold only letters and
// digits.
struct LogTextCase
{
    const char* name;
    const char* body;
    const char* logged;
};

class ApiLogTextCases : public ::testing::TestWithParam<LogTextCase>
{
};

TEST_P(ApiLogTextCases, MasksEverySecretMemberAndKeepsTheRest)
{
    EXPECT_EQ(ApiLogText(GetParam().body), GetParam().logged);
}

// Masking replaces the value whatever its type: the number 42, null and a whole list each become
// the string "***". An "id" is masked inside "user" but kept in a mail entry and at the top level.
// In broken text the value's end must still be found: an escaped quote does not end it, and 12345}
// keeps its brace.
INSTANTIATE_TEST_SUITE_P(
    Bodies, ApiLogTextCases,
    ::testing::Values(
        LogTextCase{"PlainMessage", R"({"nickname":"diver","idx":3})", R"({"nickname":"diver","idx":3})"},
        LogTextCase{"GuestLoginId", R"({"user_idx":0,"platform_id":"","dbid":"rhfsrnzu"})",
                    R"({"user_idx":0,"platform_id":"***","dbid":"***"})"},
        LogTextCase{"GuestLoginIdNotJson", R"(oops {"dbid": "rhfsrnzu")", R"(oops {"dbid": "***")"},
        LogTextCase{"LoginAck", R"({"user":{"idx":1},"token":"tok-123","result":{"errorCode":0}})",
                    R"({"user":{"idx":1},"token":"***","result":{"errorCode":0}})"},
        LogTextCase{"LoginAckAccountLoginId",
                    R"({"user":{"idx":1,"id":"qy9hiusn","cash":0},"mail":[{"id":7}],"id":2})",
                    R"({"user":{"idx":1,"id":"***","cash":0},"mail":[{"id":7}],"id":2})"},
        LogTextCase{"NestedAndInLists",
                    R"({"a":[{"receipt":"{\"x\":1}"},{"purchaseToken":42}],"b":{"secret":null}})",
                    R"({"a":[{"receipt":"***"},{"purchaseToken":"***"}],"b":{"secret":"***"}})"},
        LogTextCase{
            "VerifyIAPReqPayload",
            R"({"refShopIdx":401,"payload":"{\"json\":\"{\\\"purchaseToken\\\":\\\"t1\\\"}\",\"signature\":\"c2ln\"}"})",
            R"({"refShopIdx":401,"payload":"***"})"},
        LogTextCase{"LinkAccountReq", R"({"platform_type":4,"platform_id":"5f0c9a","nickname":""})",
                    R"({"platform_type":4,"platform_id":"***","nickname":""})"},
        LogTextCase{"LinkedSocialAccounts",
                    R"({"user":{"idx":1,"socialAccounts":[{"platform_type":4,"id":"5f0c9a"}]}})",
                    R"({"user":{"idx":1,"socialAccounts":"***"}})"},
        LogTextCase{"NameOnlyInsideAValue", R"({"note":"token"})", R"({"note":"token"})"},
        LogTextCase{"NotJson", R"(oops {"token": "abc\"def", "idx": 1)", R"(oops {"token": "***", "idx": 1)"},
        LogTextCase{"NotJsonBareValue", "x \"secret\":12345}", "x \"secret\":\"***\"}"},
        LogTextCase{"Empty", "", ""}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace ExpansionMap
