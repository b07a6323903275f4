// The log service's form paths: multipart forms of the caller's own account, stored as sent;
// anything else is refused and nothing is kept.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/server/api/ApiTestSupport.h"

namespace lumar::server::test
{
namespace
{
using Fields = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kBoundary = "------------------------a1b2c3d4e5f6";
const std::string kFormType = std::string("multipart/form-data; boundary=") + kBoundary;

std::string Section(const std::string& name, const std::string& value)
{
    return std::string("--") + kBoundary + "\r\nContent-Disposition: form-data; name=\"" + name +
           "\"\r\n\r\n" + value + "\r\n";
}

std::string Body(const Fields& fields)
{
    std::string body;
    for (const auto& [name, value] : fields)
        body += Section(name, value);
    return body + "--" + kBoundary + "--\r\n";
}

Fields LoginForm(std::int32_t user)
{
    return {{"guid", std::to_string(user)}, {"deviceid", "0"}, {"macaddress", "0"}, {"adid", "0"},
            {"platformcode", "0"},          {"oscode", "0"}};
}

class ServiceLogTest : public ApiTest
{
protected:
    static constexpr const char* kLoginPath = "/log/game_server_100/cs_zent_login_log.php";

    Reply Post(const std::string& path, const std::string& body, const std::string& token,
               const std::string& type = kFormType)
    {
        ApiCall call;
        call.path = path;
        call.apikey = kApiKey;
        call.token = token;
        call.body = body;
        call.contentType = type;
        const ApiAnswer answer = service->Handle(call);
        return {answer.status, Json::parse(answer.body, nullptr, false)};
    }
    std::vector<ServiceLogRecord> Stored(std::int32_t user)
    {
        auto list = admin->ListServiceLogs(user, 10);
        EXPECT_TRUE(list.ok());
        return list.value;
    }
};

TEST_P(ServiceLogTest, EachFormOfTheCallersAccountIsStoredWithItsFieldsInOrder)
{
    const Player player = Login("device-1");
    const std::string guid = std::to_string(player.idx);
    const struct
    {
        const char* form;
        Fields fields;
    } cases[] = {
        {"cs_zent_user_master.php",
         {{"guid", guid},
          {"user_lv", "3"},
          {"guestyn", "1"},
          {"oscode", "0"},
          {"deviceid", "0"},
          {"adid", "0"},
          {"country", "US"},
          {"platformcode", "0"}}},
        {"cs_zent_login_log.php", LoginForm(player.idx)},
        {"cs_zent_pay_log.php",
         {{"guid", guid},
          {"platformcode", "0"},
          {"oscode", "0"},
          {"storetype", "0"},
          {"orderid", "GPA.3317-0001"},
          {"itemcode", "pearl_500"},
          {"itemname", "진주 500개"},
          {"currencycode", "KRW"},
          {"amount", "5900"},
          {"paycountry", "US"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.form);
        const Reply reply = Post(std::string("/log/game_server_100/") + c.form, Body(c.fields), player.token);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(Code(reply), 0) << reply.body.dump();
        const std::vector<ServiceLogRecord> stored = Stored(player.idx);
        ASSERT_FALSE(stored.empty());
        EXPECT_EQ(stored.front().form, c.form);
        EXPECT_EQ(stored.front().at, now);
        const nlohmann::ordered_json fields = nlohmann::ordered_json::parse(stored.front().fields);
        Fields read;
        for (const auto& [name, value] : fields.items())
            read.emplace_back(name, value.get<std::string>());
        EXPECT_EQ(read, c.fields);
    }
}

TEST_P(ServiceLogTest, AFormThatIsNotTheCallersOwnOrNotWellMadeIsRefusedAndNotStored)
{
    const Player player = Login("device-1");
    const Player other = Login("device-2");
    const Fields good = LoginForm(player.idx);
    auto with = [&good](std::size_t at, std::string name, std::string value)
    {
        Fields fields = good;
        fields[at] = {std::move(name), std::move(value)};
        return Body(fields);
    };
    Fields missing = good;
    missing.pop_back();
    Fields extra = good;
    extra.emplace_back("note", "x");
    Fields swapped = good;
    std::swap(swapped[1], swapped[2]);
    const std::string file = std::string("--") + kBoundary +
                             "\r\nContent-Disposition: form-data; name=\"guid\"; filename=\"a.txt\"\r\n\r\n" +
                             std::to_string(player.idx) + "\r\n--" + kBoundary + "--\r\n";
    const std::string whole = Body(good);
    const struct
    {
        const char* why;
        std::string body;
        std::string type;
    } cases[] = {
        {"another account's guid", Body(LoginForm(other.idx)), kFormType},
        {"a field missing", Body(missing), kFormType},
        {"a field too many", Body(extra), kFormType},
        {"fields out of order", Body(swapped), kFormType},
        {"a control character", with(1, "deviceid", "a\tb"), kFormType},
        {"a value too long", with(1, "deviceid", std::string(257, 'x')), kFormType},
        {"not UTF-8", with(1, "deviceid", "\xc3\x28"), kFormType},
        {"a file section", file, kFormType},
        {"no closing delimiter", whole.substr(0, whole.size() - 4), kFormType},
        {"another boundary", whole, "multipart/form-data; boundary=other"},
        {"no boundary", whole, "multipart/form-data"},
        {"JSON", "{\"guid\":\"" + std::to_string(player.idx) + "\"}", "application/json"},
        {"empty", "", kFormType},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.why);
        const Reply reply = Post(kLoginPath, c.body, player.token, c.type);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(Code(reply), 9008) << reply.body.dump();
    }
    EXPECT_TRUE(Stored(player.idx).empty());
    EXPECT_TRUE(Stored(other.idx).empty());
}

TEST_P(ServiceLogTest, AQuotedBoundaryAndExtraSectionHeadersAreRead)
{
    const Player player = Login("device-1");
    std::string body;
    for (const auto& [name, value] : LoginForm(player.idx))
        body += std::string("--") + kBoundary + "\r\nContent-Type: text/plain; charset=utf-8\r\n" +
                "content-disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
    body += std::string("--") + kBoundary + "--";
    const Reply reply = Post(kLoginPath, body, player.token,
                             "Multipart/Form-Data; boundary=\"" + std::string(kBoundary) + "\"");
    EXPECT_EQ(Code(reply), 0) << reply.body.dump();
    EXPECT_EQ(Stored(player.idx).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Engines, ServiceLogTest,
                         ::testing::Values(StorageEngine::Sqlite, StorageEngine::Postgres), EngineName);
} // namespace
} // namespace lumar::server::test
