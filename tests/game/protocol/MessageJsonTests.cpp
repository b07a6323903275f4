/*
 * Checks the JSON form of the protocol messages in both directions. Cases() holds a filled sample
 * per message type, which one test writes, compares by key order, reads back strictly and writes
 * again; the sample builders are shared, so a changed value there can reach several messages. The
 * other tests pin exact text, the lenient defaults used for replies, and the fault and member path
 * reported for bad input. Strict and lenient reading differ over missing members, while wrong
 * types are faults in the lenient cases too.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/protocol/Messages.h"
#include "game/protocol/ProtocolJson.h"

using namespace ExpansionMap::Protocol;

namespace
{
// The result is dereferenced unchecked, so the parts must form a real date and time. The kind is
// UTC, which is why the written text ends in "Z".
DateTime Utc(int y, int mo, int d, int h, int mi, int s)
{
    return *DateTime::FromParts(y, mo, d, h, mi, s, lumar::compat::DateTimeKind::Utc);
}

// RecordsInsideMessagesKeepTheirKeys compares this account with a literal JSON text, so a value
// changed here must be changed there as well. The login, link, change and register replies embed
// the same account.
Account SampleAccount()
{
    Account a;
    a.idx = 42;
    a.id = "acc-42";
    a.platform = "linux";
    a.state = 3;
    // Nine billion does not fit in 32 bits, so a cash value narrowed on the way would not survive
    // the round trip.
    a.UpdateCash(9'000'000'000LL);
    a.reg_date = Utc(2026, 1, 2, 3, 4, 5);
    a.socialAccounts.push_back({42, 4, "sns-1", "Nick", Utc(2026, 2, 3, 4, 5, 6)});
    a.cs_code = "TAG1";
    a.player_role = 99;
    a.purchasedItems.push_back({REWARD_TYPE::PEARL, 7, 2, Utc(2026, 3, 4, 5, 6, 7)});
    // This option is JSON held as plain text. It must be written as a string with escaped quotes,
    // not unfolded into a nested object.
    a.runtimeClientOption = R"({"debug_log":true})";
    return a;
}

// One full row and one with empty text and a zero time. The first timestamp is in milliseconds and
// needs 64 bits.
std::vector<UserPlayData> SamplePlayData()
{
    return {{1, "abc=", 1'700'000'000'123LL}, {2, "", 0}};
}

// One message type: a sample with every member set off its default, and its keys in order.
struct Case
{
    // Shown through SCOPED_TRACE, so a failure in the shared loop tells which message type it
    // belongs to.
    const char* name;
    // Builds the message and writes it as JSON at once, which hides the message type and lets
    // unlike types share one vector.
    std::function<Json()> sample;
    std::function<std::optional<Json>(const std::string&)> reparse; // strict read, written again
    std::vector<std::string> keys;
};

// Wraps a message type T as a Case by hiding T behind two functions. T must be named at each call,
// since it cannot be deduced from a lambda passed where a std::function is expected.
template <class T> Case Of(const char* name, std::function<T()> make, std::vector<std::string> keys)
{
    // The maker is captured by copy because the Case outlives this call.
    return {name, [make] { return ToJson(make()); },
            [](const std::string& text) -> std::optional<Json>
            {
                // Strict reading matters here: a key the writer forgot becomes a failed parse,
                // where lenient reading would quietly put the default in its place.
                auto parsed = Parse<T>(text, Members::Strict);
                if (!parsed.ok())
                    return std::nullopt;
                // Writing the parsed value again lets the test compare JSON with JSON, so the
                // message types need no equality operator of their own.
                return ToJson(*parsed.value);
            },
            std::move(keys)};
}

// Sets the member that requests share to something other than its default "rhfsrnzu"; with the
// default, a reader that ignored dbid would go unnoticed.
template <class T> T WithDbid(T t)
{
    t.dbid = "dev-7";
    return t;
}

template <class T> T WithResult(T t)
{
    // The message differs from the code's own name, "NotEnoughCash", so a reader that rebuilt the
    // message from the code would be caught.
    t.result = Result(ErrorCode::NotEnoughCash, "short");
    return t;
}

// Requests come first and end with dbid; replies follow and end with result, except
// SavePlayDataAck, which has no keys. A new message type needs an entry here to be covered by the
// round trip.
std::vector<Case> Cases()
{
    std::vector<Case> cases;
    cases.push_back(Of<PingReq>("PingReq", [] { return WithDbid(PingReq{}); }, {"dbid"}));
    cases.push_back(
        Of<LoginReq>("LoginReq",
                     []
                     {
                         LoginReq r;
                         r.user_idx = 5;
                         r.platform_type = 3;
                         r.platform_id = "pid";
                         // The quotes need escaping in JSON and the accented letter lies outside
                         // ASCII, so both must survive writing and reading.
                         r.nickname = "Nick \"N\" \u00e9";
                         r.is_nickname_error = 1;
                         return WithDbid(r);
                     },
                     {"user_idx", "platform_type", "platform_id", "nickname", "is_nickname_error", "dbid"}));
    cases.push_back(Of<LinkAccountReq>("LinkAccountReq",
                                       []
                                       {
                                           LinkAccountReq r;
                                           r.platform_type = 4;
                                           r.platform_id = "sns";
                                           r.nickname = "n";
                                           return WithDbid(r);
                                       },
                                       {"platform_type", "platform_id", "nickname", "dbid"}));
    cases.push_back(Of<ChangeAccountReq>("ChangeAccountReq",
                                         []
                                         {
                                             ChangeAccountReq r;
                                             r.platform_type = 1;
                                             r.secret = "s3";
                                             return WithDbid(r);
                                         },
                                         {"platform_type", "secret", "dbid"}));
    cases.push_back(
        Of<GetListMailReq>("GetListMailReq", [] { return WithDbid(GetListMailReq{}); }, {"dbid"}));
    cases.push_back(Of<GetRewardMailReq>("GetRewardMailReq",
                                         []
                                         {
                                             GetRewardMailReq r;
                                             // Five billion exceeds 32 bits, which shows that the
                                             // mail index is carried as a 64-bit number.
                                             r.idx = 5'000'000'000LL;
                                             r.mailboxType = 2;
                                             return WithDbid(r);
                                         },
                                         {"idx", "mailboxType", "dbid"}));
    cases.push_back(
        Of<VerifyIAPReq>("VerifyIAPReq",
                         []
                         {
                             VerifyIAPReq r;
                             r.platformType = 1;
                             r.reward_type = 2;
                             r.refShopIdx = 11;
                             // The receipt is itself JSON, but travels as an opaque string, so its
                             // quotes are escaped and its content is not parsed.
                             r.receipt = "{\"r\":1}";
                             r.orderId = "o";
                             r.productId = "p";
                             r.purchaseToken = "t";
                             r.transactionId = "tx";
                             r.payload = "pl";
                             r.currencyCode = "EUR";
                             // 4.5 is exact in binary, so rounding plays no part here;
                             // AFloatIsWrittenInItsShortestForm covers a price that is not exact.
                             r.price = 4.5f;
                             return WithDbid(r);
                         },
                         {"platformType", "reward_type", "refShopIdx", "receipt", "orderId", "productId",
                          "purchaseToken", "transactionId", "payload", "currencyCode", "price", "dbid"}));
    cases.push_back(Of<SavePlayDataReq>("SavePlayDataReq",
                                        []
                                        {
                                            SavePlayDataReq r;
                                            r.playdataList = SamplePlayData();
                                            return WithDbid(r);
                                        },
                                        {"playdataList", "dbid"}));
    cases.push_back(
        Of<LoadPlayDataReq>("LoadPlayDataReq", [] { return WithDbid(LoadPlayDataReq{}); }, {"dbid"}));
    cases.push_back(
        Of<VersionCheckReq>("VersionCheckReq", [] { return WithDbid(VersionCheckReq{}); }, {"dbid"}));
    // The constructor takes its arguments in another order than the keys are written: 3 is
    // contents_idx, 250 is cash_unsafe and 4 is level, though level is written before cash_unsafe.
    // The version comes from the constructor, not from the caller.
    cases.push_back(Of<CashPaymentReq>(
        "CashPaymentReq",
        [] { return WithDbid(CashPaymentReq(CashPaymentContent::LEVELUP_SKILL, 3, 250, "sec", 4)); },
        {"version", "contents_type", "contents_idx", "level", "cash_unsafe", "secret", "dbid"}));
    cases.push_back(Of<ApplyMasterPermissionReq>(
        "ApplyMasterPermissionReq", [] { return WithDbid(ApplyMasterPermissionReq{}); }, {"dbid"}));
    cases.push_back(Of<ClientLogReq>("ClientLogReq",
                                     []
                                     {
                                         ClientLogReq r(ServerLogLevel::ERROR, "trace");
                                         r.platform_type = 3;
                                         r.version_name = "1.0.2";
                                         r.version_code = 12;
                                         r.device_name = "pc";
                                         r.os_name = "Debian";
                                         return WithDbid(r);
                                     },
                                     {"platform_type", "version_name", "version_code", "device_name",
                                      "os_name", "log_level", "message", "dbid"}));
    cases.push_back(Of<RegisterReq>("RegisterReq",
                                    []
                                    {
                                        RegisterReq r;
                                        r.platform = "linux";
                                        return WithDbid(r);
                                    },
                                    {"platform", "dbid"}));

    // Replies start here. WithResult gives them a failing result, so a result that was dropped and
    // reread as the default Success would show up.
    cases.push_back(Of<PingAck>("PingAck", [] { return WithResult(PingAck{}); }, {"result"}));
    cases.push_back(
        Of<LoginAck>("LoginAck",
                     []
                     {
                         LoginAck a;
                         a.user = SampleAccount();
                         a.token = "tok";
                         a.timestamp = 1'767'000'000'000LL;
                         a.playdata = SamplePlayData();
                         a.hasPlaydataOnServer = 1;
                         return WithResult(a);
                     },
                     {"user", "token", "timestamp", "playdata", "hasPlaydataOnServer", "result"}));
    cases.push_back(Of<LinkAccountAck>(
        "LinkAccountAck",
        []
        {
            LinkAccountAck a;
            a.situation = 1;
            a.user = SampleAccount();
            a.other_user = SampleAccount();
            // The optional must be assigned before it is reached through the arrow. The index 43
            // differs from the 42 of user, so mixing up the two accounts on write or read changes
            // the JSON.
            a.other_user->idx = 43;
            a.userData = SamplePlayData();
            a.otherUserData = {{3, "z", 5}};
            a.secret = "swap";
            return WithResult(a);
        },
        {"situation", "user", "other_user", "userData", "otherUserData", "secret", "result"}));
    cases.push_back(Of<ChangeAccountAck>("ChangeAccountAck",
                                         []
                                         {
                                             ChangeAccountAck a;
                                             a.user = SampleAccount();
                                             a.token = "t2";
                                             a.serverDataList = SamplePlayData();
                                             return WithResult(a);
                                         },
                                         {"user", "token", "serverDataList", "result"}));
    cases.push_back(Of<GetListMailAck>("GetListMailAck",
                                       []
                                       {
                                           GetListMailAck a;
                                           UserMailBox m;
                                           m.idx = 8'000'000'000LL;
                                           m.user_idx = 42;
                                           // The texts differ from one language to the next, if
                                           // only by the "!" in the last, so two swapped language
                                           // members cannot cancel out unseen.
                                           m.text_ko = "\uc548\ub155";
                                           m.text_en = "hello";
                                           m.text_jp = "\u3053\u3093";
                                           m.text_zh_hans = "\u4f60\u597d";
                                           m.text_zh_hant = "\u4f60\u597d!";
                                           m.reason = 1;
                                           m.reward_type = 6;
                                           m.reward_idx = 2;
                                           m.quantity = 1000;
                                           m.quantity_string = "1.500B";
                                           m.state = 1;
                                           m.reg_date = Utc(2026, 5, 6, 7, 8, 9);
                                           m.mailbox_type = 2;
                                           m.begin_date = Utc(2026, 5, 6, 0, 0, 0);
                                           m.end_date = Utc(2026, 6, 6, 0, 0, 0);
                                           a.mails.push_back(m);
                                           return WithResult(a);
                                       },
                                       {"mails", "result"}));
    cases.push_back(Of<GetRewardMailAck>("GetRewardMailAck",
                                         []
                                         {
                                             GetRewardMailAck a;
                                             a.idx = 9;
                                             a.cash = 12'000'000'000LL;
                                             a.mailboxType = 1;
                                             a.quantity = 30;
                                             return WithResult(a);
                                         },
                                         {"idx", "cash", "mailboxType", "quantity", "result"}));
    cases.push_back(Of<VerifyIAPAck>("VerifyIAPAck",
                                     []
                                     {
                                         VerifyIAPAck a;
                                         // A negative value shows that this code is signed, unlike
                                         // the byte-sized members that refuse -1.
                                         a.iapErrorCode = -3;
                                         a.transactionId = "tx";
                                         a.refShopIdx = 4;
                                         a.currentCash = 500;
                                         a.purchasedItems = SampleAccount().purchasedItems;
                                         a.orderId = "o";
                                         return WithResult(a);
                                     },
                                     {"iapErrorCode", "transactionId", "refShopIdx", "currentCash",
                                      "purchasedItems", "orderId", "result"}));
    // This reply carries no members, not even a result, so it is not passed through WithResult.
    // Its key list is empty and a strict read must still accept what was written.
    cases.push_back(Of<SavePlayDataAck>("SavePlayDataAck", [] { return SavePlayDataAck{}; }, {}));
    cases.push_back(Of<LoadPlayDataAck>("LoadPlayDataAck",
                                        []
                                        {
                                            LoadPlayDataAck a;
                                            a.playdataList = SamplePlayData();
                                            return WithResult(a);
                                        },
                                        {"playdataList", "result"}));
    cases.push_back(Of<VersionCheckAck>("VersionCheckAck",
                                        []
                                        {
                                            VersionCheckAck a;
                                            // The values are positional: idx, build_type, android,
                                            // ios, enable_flag, version_code. Reordering the
                                            // struct's members would change what this row means.
                                            a.versionList = {{1, "GLOBAL", "1.2", "1.3", 1, 10}};
                                            a.serverStatus = 1;
                                            a.serverOpenDate = Utc(2027, 1, 1, 0, 0, 0);
                                            return WithResult(a);
                                        },
                                        {"versionList", "serverStatus", "serverOpenDate", "result"}));
    cases.push_back(
        Of<CashPaymentAck>("CashPaymentAck",
                           []
                           {
                               CashPaymentAck a;
                               a.contents_type = 101;
                               a.contents_idx = 3;
                               a.currentCash = 77;
                               a.incomeCash = 5;
                               return WithResult(a);
                           },
                           {"contents_type", "contents_idx", "currentCash", "incomeCash", "result"}));
    cases.push_back(Of<ApplyMasterPermissionAck>("ApplyMasterPermissionAck",
                                                 []
                                                 {
                                                     ApplyMasterPermissionAck a;
                                                     a.player_role = 1;
                                                     a.cash = 100;
                                                     return WithResult(a);
                                                 },
                                                 {"player_role", "cash", "result"}));
    cases.push_back(Of<ClientLogAck>("ClientLogAck", [] { return WithResult(ClientLogAck{}); }, {"result"}));
    cases.push_back(Of<RegisterAck>("RegisterAck",
                                    []
                                    {
                                        RegisterAck a;
                                        a.user = SampleAccount();
                                        return WithResult(a);
                                    },
                                    {"user", "result"}));
    return cases;
}

// Returns the keys as the object iterates them, so the checks rely on Json keeping insertion
// order; the expected lists are not alphabetical. Only the top level is listed, and nested records
// need a check of their own.
std::vector<std::string> KeysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}
} // namespace

TEST(MessageJsonTests, EveryMessageWritesItsMembersInOrderAndReadsThemBack)
{
    for (const Case& c : Cases())
    {
        SCOPED_TRACE(c.name);
        const Json written = c.sample();
        EXPECT_EQ(KeysOf(written), c.keys);
        const std::string text = written.dump();
        const auto again = c.reparse(text);
        // Asserting guards the dereference below, which would be undefined on an empty optional.
        // It also ends the whole test, so the cases after the first unreadable message are not
        // run.
        ASSERT_TRUE(again.has_value()) << text;
        EXPECT_EQ(*again, written);
    }
}

TEST(MessageJsonTests, RecordsInsideMessagesKeepTheirKeys)
{
    const Json account = ToJson(SampleAccount());
    EXPECT_EQ(KeysOf(account), (std::vector<std::string>{"idx", "id", "platform", "state", "cash", "reg_date",
                                                         "socialAccounts", "cs_code", "player_role",
                                                         "purchasedItems", "runtimeClientOption"}));
    // The full text pins the value formats as well as the keys: PEARL is written as the number 2,
    // Utc(2026, 1, 2, 3, 4, 5) as "2026-01-02T03:04:05Z", and the client option as an escaped
    // string.
    EXPECT_EQ(
        account.dump(),
        R"({"idx":42,"id":"acc-42","platform":"linux","state":3,"cash":9000000000,"reg_date":"2026-01-02T03:04:05Z",)"
        R"("socialAccounts":[{"user_idx":42,"platform_type":4,"id":"sns-1","nickname":"Nick","reg_date":"2026-02-03T04:05:06Z"}],)"
        R"("cs_code":"TAG1","player_role":99,"purchasedItems":[{"reward_type":2,"reward_idx":7,"accum_purchased_count":2,)"
        R"("reg_date":"2026-03-04T05:06:07Z"}],"runtimeClientOption":"{\"debug_log\":true}"})");

    // A mail with nothing set still writes every one of these keys, so unset members are not
    // skipped.
    UserMailBox mail;
    EXPECT_EQ(KeysOf(ToJson(mail)),
              (std::vector<std::string>{"idx", "user_idx", "text_ko", "text_en", "text_jp", "text_zh_hans",
                                        "text_zh_hant", "reason", "reward_type", "reward_idx", "quantity",
                                        "quantity_string", "state", "reg_date", "mailbox_type", "begin_date",
                                        "end_date"}));
    EXPECT_EQ(Write(UserPlayData{}), R"({"tank_id":0,"playdata":"","timestamp":0})");
    EXPECT_EQ(Write(RefClientVersion{2, "GLOBAL", "a", "i", 1, 7}),
              R"({"idx":2,"build_type":"GLOBAL","android":"a","ios":"i","enable_flag":1,"version_code":7})");
}

TEST(MessageJsonTests, RequestsAreCompactAndCarryTheDefaultDbid)
{
    EXPECT_EQ(Write(PingReq{}), R"({"dbid":"rhfsrnzu"})");
    LoginReq login;
    // A dbid without a value is written as null and its key stays. An absent other_user behaves
    // differently: that key is left out altogether.
    login.dbid.reset();
    EXPECT_EQ(
        Write(login),
        R"({"user_idx":0,"platform_type":0,"platform_id":"","nickname":"","is_nickname_error":0,"dbid":null})");
    // The arguments 1, 50, "x", 0 land in contents_idx, cash_unsafe, secret and level. The
    // constructor adds version 2, and the enumerator is written as its number, also 2 here.
    EXPECT_EQ(
        Write(CashPaymentReq(CashPaymentContent::PURCHASE_BOOSTER, 1, 50, "x", 0)),
        R"({"version":2,"contents_type":2,"contents_idx":1,"level":0,"cash_unsafe":50,"secret":"x","dbid":"rhfsrnzu"})");
}

TEST(MessageJsonTests, AFloatIsWrittenInItsShortestForm)
{
    VerifyIAPReq req;
    // 4.99 has no exact float form: widened to double, the value is about 4.98999977. Writing it
    // as a double would therefore send a long tail of digits instead of 4.99.
    req.price = 4.99f;
    const std::string text = Write(req);
    // The comma in the searched text proves that no more digits follow. It works because dbid is
    // written after price, so price must not become the last member.
    EXPECT_NE(text.find(R"("price":4.99,)"), std::string::npos) << text;
    auto back = Parse<VerifyIAPReq>(text);
    ASSERT_TRUE(back.ok());
    // The short form must lose nothing: reading "4.99" has to give back the very same float.
    EXPECT_EQ(back.value->price, 4.99f);
}

TEST(MessageJsonTests, AnAbsentOtherUserIsLeftOutAndReadsAsNone)
{
    LinkAccountAck ack;
    EXPECT_FALSE(ToJson(ack).contains("other_user"));
    // A missing key and an explicit null mean the same for this optional member. No mode is
    // passed, so both texts are read leniently.
    for (const char* text : {R"({"situation":0})", R"({"other_user":null})"})
    {
        auto parsed = Parse<LinkAccountAck>(text);
        ASSERT_TRUE(parsed.ok()) << text;
        EXPECT_FALSE(parsed.value->other_user.has_value()) << text;
    }
}

TEST(MessageJsonTests, InvalidUtf8IsReplacedOnWriteInsteadOfThrowing)
{
    // The byte 0xff cannot occur in valid UTF-8. The space after it also ends the hex escape, as
    // the "b" of "byte" would otherwise be taken for another hex digit.
    ClientLogReq log(ServerLogLevel::FATAL, std::string("bad \xff byte"));
    std::string text;
    EXPECT_NO_THROW(text = Write(log));
    // Only the text before the bad byte is checked; what that byte is replaced with is left open.
    EXPECT_NE(text.find("bad "), std::string::npos);
}

// Lenient reading, as replies are read: a missing member keeps the constructor's value.
TEST(MessageJsonTests, RepliesMissingMembersKeepTheirDefaults)
{
    auto result = Parse<Result>("{}");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value->errorCode, ErrorCode::Success);
    EXPECT_EQ(result.value->errorMsg, "");

    // Unknown members are ignored, and a missing user leaves a default account with no cash
    // instead of failing the reply.
    auto login = Parse<LoginAck>(R"({"token":"t","result":{"errorCode":0},"unknown":[1,2]})");
    ASSERT_TRUE(login.ok());
    EXPECT_EQ(login.value->token, "t");
    EXPECT_EQ(login.value->user.cash(), 0);
    EXPECT_TRUE(login.value->playdata.empty());

    // Null for a text member reads as the empty string, yet null for an integer is a WrongType
    // fault, as the "int null" case below shows.
    auto mails = Parse<GetListMailAck>(R"({"mails":[{"idx":3,"text_en":null}]})");
    ASSERT_TRUE(mails.ok());
    ASSERT_EQ(mails.value->mails.size(), 1u);
    EXPECT_EQ(mails.value->mails[0].idx, 3);
    EXPECT_EQ(mails.value->mails[0].text_en, "");

    // A null list reads as an empty one, whereas an object in place of a list is a fault.
    auto version = Parse<VersionCheckAck>(R"({"versionList":null})");
    ASSERT_TRUE(version.ok());
    EXPECT_TRUE(version.value->versionList.empty());
}

TEST(MessageJsonTests, EnumerationsAndDbidReadFromTheirJsonForms)
{
    auto result = Parse<Result>(R"({"errorCode":9018,"errorMsg":"KeepOfflinePlay"})");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value->errorCode, ErrorCode::KeepOfflinePlay);
    // A number without an enumerator is kept as it came and not turned into Unknown (9999), so the
    // code that was sent can still be shown or logged.
    auto unknown = Parse<Result>(R"({"errorCode":12345})");
    ASSERT_TRUE(unknown.ok());
    EXPECT_EQ(static_cast<int>(unknown.value->errorCode), 12345);

    // Null and missing differ for dbid: null clears it, while a missing key keeps the
    // constructor's default.
    auto login = Parse<LoginReq>(R"({"dbid":null})");
    ASSERT_TRUE(login.ok());
    EXPECT_FALSE(login.value->dbid.has_value());
    auto ping = Parse<PingReq>("{}");
    ASSERT_TRUE(ping.ok());
    EXPECT_EQ(ping.value->dbid, "rhfsrnzu");
}

namespace
{
struct FaultCase
{
    const char* what;
    // Returns only the error, so that cases for different message types fit one signature and one
    // table.
    std::function<ParseError(const std::string&, Members)> parse;
    // Becomes a std::string when parse is called, so it ends at the first zero byte. Text
    // containing such a byte is tested in HostileTextNeverThrows instead.
    const char* text;
    Members members;
    ParseFault fault;
    // Path to the offending member, with dots between records and zero-based list indexes. It is
    // empty when the text as a whole is at fault, as for NotJson and NotObject.
    const char* member;
};

// Gives the parser for T in the common form that FaultCase stores, dropping the parsed value.
template <class T> std::function<ParseError(const std::string&, Members)> As()
{
    return [](const std::string& text, Members members)
    {
        auto parsed = Parse<T>(text, members);
        // Success and error must exclude each other on every case: a failed parse that sets no
        // error, or a good one that sets it, fails here.
        EXPECT_NE(parsed.ok(), static_cast<bool>(parsed.error));
        return parsed.error;
    };
}
} // namespace

TEST(MessageJsonTests, MalformedMessagesAreFaultsNamingTheMember)
{
    constexpr auto L = Members::Lenient;
    constexpr auto S = Members::Strict;
    // The numbers sit just past a limit: 2147483648 is one above the 32-bit maximum, 256 one above
    // a byte, and 9223372036854775808 one above the signed 64-bit maximum. 1e300 fits a double but
    // not a float. In [{"tank_id":1},7] the first entry lacks members, which lenient reading
    // allows, so the fault falls on entry [1]. The last case shows that strict reading also
    // reaches into list entries.
    const FaultCase cases[] = {
        {"not JSON", As<Result>(), "{\"errorCode\":", L, ParseFault::NotJson, ""},
        {"plain text", As<Result>(), "timeout", L, ParseFault::NotJson, ""},
        {"empty text", As<PingAck>(), "", L, ParseFault::NotJson, ""},
        {"array", As<Result>(), "[1]", L, ParseFault::NotObject, ""},
        {"number", As<LoginAck>(), "42", L, ParseFault::NotObject, ""},
        {"code as text", As<Result>(), R"({"errorCode":"9018"})", L, ParseFault::WrongType, "errorCode"},
        {"code as float", As<Result>(), R"({"errorCode":9018.5})", L, ParseFault::WrongType, "errorCode"},
        {"message as number", As<Result>(), R"({"errorMsg":5})", L, ParseFault::WrongType, "errorMsg"},
        {"int beyond 32 bits", As<LoginReq>(), R"({"user_idx":2147483648})", L, ParseFault::WrongType,
         "user_idx"},
        {"byte beyond 255", As<LoginReq>(), R"({"platform_type":256})", L, ParseFault::WrongType,
         "platform_type"},
        {"negative byte", As<LoginReq>(), R"({"platform_type":-1})", L, ParseFault::WrongType,
         "platform_type"},
        {"long beyond 64 bits", As<LoginAck>(), R"({"timestamp":9223372036854775808})", L,
         ParseFault::WrongType, "timestamp"},
        {"int as boolean", As<CashPaymentAck>(), R"({"contents_idx":true})", L, ParseFault::WrongType,
         "contents_idx"},
        {"float as text", As<VerifyIAPReq>(), R"({"price":"4.5"})", L, ParseFault::WrongType, "price"},
        {"float beyond range", As<VerifyIAPReq>(), R"({"price":1e300})", L, ParseFault::WrongType, "price"},
        {"dbid as number", As<PingReq>(), R"({"dbid":1})", L, ParseFault::WrongType, "dbid"},
        {"record as list", As<LoginAck>(), R"({"user":[]})", L, ParseFault::WrongType, "user"},
        {"list as object", As<LoginAck>(), R"({"playdata":{}})", L, ParseFault::WrongType, "playdata"},
        {"list entry of wrong type", As<LoadPlayDataAck>(), R"({"playdataList":[{"tank_id":1},7]})", L,
         ParseFault::WrongType, "playdataList[1]"},
        {"deep member", As<LoginAck>(), R"({"user":{"socialAccounts":[{"id":5}]}})", L, ParseFault::WrongType,
         "user.socialAccounts[0].id"},
        {"purchase reward type as name", As<VerifyIAPAck>(),
         R"({"purchasedItems":[{"reward_type":"PEARL"}]})", L, ParseFault::WrongType,
         "purchasedItems[0].reward_type"},
        {"date-time not a date", As<VersionCheckAck>(), R"({"serverOpenDate":"soon"})", L,
         ParseFault::WrongType, "serverOpenDate"},
        {"date-time as number", As<GetListMailAck>(), R"({"mails":[{"reg_date":0}]})", L,
         ParseFault::WrongType, "mails[0].reg_date"},
        {"result of wrong type", As<PingAck>(), R"({"result":"ok"})", L, ParseFault::WrongType, "result"},
        {"int null", As<LoginReq>(), R"({"user_idx":null})", L, ParseFault::WrongType, "user_idx"},
        {"strict: missing dbid", As<PingReq>(), "{}", S, ParseFault::Missing, "dbid"},
        {"strict: missing member", As<LoginReq>(),
         R"({"user_idx":1,"platform_type":0,"platform_id":"p","nickname":"n","dbid":null})", S,
         ParseFault::Missing, "is_nickname_error"},
        {"strict: missing inside a list entry", As<SavePlayDataReq>(),
         R"({"playdataList":[{"tank_id":1,"playdata":"x"}],"dbid":"d"})", S, ParseFault::Missing,
         "playdataList[0].timestamp"},
    };
    for (const FaultCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Passing the mode per case lets the same table hold faults that exist only in strict
        // reading, such as a missing dbid.
        const ParseError error = c.parse(c.text, c.members);
        EXPECT_EQ(error.fault, c.fault) << error.Describe();
        EXPECT_EQ(error.member, c.member);
    }
}

TEST(MessageJsonTests, StrictReadingAcceptsACompleteRequestAndAnAbsentOptionalMember)
{
    // Strict demands that the keys be present but not that they have a value, so a null dbid
    // passes. The unknown member "extra" is still ignored.
    auto login = Parse<LoginReq>(
        R"({"user_idx":1,"platform_type":0,"platform_id":"p","nickname":"n","is_nickname_error":0,"dbid":null,"extra":1})",
        Members::Strict);
    EXPECT_TRUE(login.ok()) << login.error.Describe();

    // The writer leaves out an empty other_user, so a strict reader must not call it missing;
    // otherwise the program could not strictly read its own output.
    LinkAccountAck link;
    auto parsed = Parse<LinkAccountAck>(Write(link), Members::Strict);
    ASSERT_TRUE(parsed.ok()) << parsed.error.Describe();
    EXPECT_FALSE(parsed.value->other_user.has_value());
}

TEST(MessageJsonTests, HostileTextNeverThrows)
{
    // A hundred thousand unclosed brackets: a parser that recursed once per bracket could run out
    // of stack here, which is a crash and not an exception.
    const std::string deep(100000, '[');
    // The texts cover deep nesting, bytes that are not UTF-8, a number beyond double and a leading
    // zero byte. The bad string and the huge number sit under keys this message does not have, yet
    // the whole text must fail. The zero-byte text gives its length, 3, because the plain
    // constructor would stop at that byte and produce an empty string.
    const std::string texts[] = {deep, std::string("{\"errorMsg\":\"\xff\xfe\"}"), "{\"a\":1e99999}",
                                 std::string("\0{}", 3), "{\"mails\":[" + std::string(5000, '{')};
    for (const std::string& text : texts)
    {
        EXPECT_NO_THROW({
            auto parsed = Parse<GetListMailAck>(text);
            EXPECT_FALSE(parsed.ok());
        });
    }
}
