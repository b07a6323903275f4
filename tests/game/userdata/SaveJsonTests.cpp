// The saved text form: key order, enumeration names, 64-bit integers, date-times, missing and unknown
// keys, and the round trip of a fully populated record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/economy/GameFormula.h"
#include "game/tables/RefFish.h"
#include "game/userdata/CUser.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "game/frame/SaveJson.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap::UserDataTest
{
namespace
{
using Json = nlohmann::ordered_json;

// Pins down the JSON text that player records are saved as, and how tolerant the reader is of text
// that does not match. Records are built in memory, turned into ordered JSON or final text, and
// compared with expected keys and values or read back through FromJson and LoadData. One populated
// record feeds the order, enumeration, round trip and formatting tests, so a change to it reaches
// all of them. Later tests cover input limits: nesting depth is checked before parsing, and keyed
// lists are trimmed while they are read.
class SaveJsonTests : public RecordTest
{
};

// Returns the keys in the order they were written, which works because ordered_json keeps
// insertion order; the plain nlohmann::json type would sort them by name and hide a reordered
// member.
std::vector<std::string> Keys(const Json& json)
{
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// A record with something in every member, so a member lost on the way shows.
UserData PopulatedRecord()
{
    UserData u;
    // PostLoad runs before the values are filled in, so whatever it sets up cannot replace or
    // extend them afterwards.
    u.PostLoad();
    u.vitality.UpdateVitality(BigInteger(1234567891.0, 25));
    u.stone.level = 321;
    u.stone.evolutionLevel = 2;
    u.stone.growth.currentBalanceVersion = 1;
    u.corals.push_back(Coral(101, 40, 3));
    Coral missingGrowth;
    missingGrowth.idx = 102;
    // growth is optional. Emptying it makes the record carry a null as well as a filled growth,
    // and the round trip test relies on this being the second coral.
    missingGrowth.growth.reset();
    u.corals.push_back(missingGrowth);
    Skill skill(1, SKILL_TYPE::AUTO_TAP, 4);
    skill.endCooldownTime = 638'000'000'000'000'000; // beyond what a double holds
    u.skills.push_back(skill);
    u.skillRecharge.endCooldownTime = 5;
    Booster booster(2, BOOSTER_TYPE::FISHCOST_DISCOUNT);
    booster.endCooldownTime_Trial = -7;
    u.boosters.push_back(booster);
    ADFree ad(3);
    // 2^53 + 1 = 9007199254740993 is the smallest positive integer a double cannot hold; passing
    // through one would turn it into 9007199254740992.
    ad.endCoolTime = (int64_t{1} << 53) + 1;
    u.ad_frees.push_back(ad);
    u.attendance_initial.list_reward = {1, 2};
    u.attendance_continuity.cur_day = 3;
    u.absenceReward.last_time = Utc(2025, 12, 31, 23, 59, 58);
    // at(1) throws if the table has fewer than two fish, and Find may return null, in which case
    // the record simply goes without a created fish.
    if (const RefFish* fish = RefFish::Find(CTableManager::Tables().fishes.at(1).idx))
        u.fishManagement.CreateNewFish(*fish);
    // fish_family is left at its default, which the enumeration test expects to be written as
    // "None". This must remain the first recorded action, because other tests look at actions[0].
    UnlockAction duo;
    duo.condition_type = FISH_UNLOCK_CONDITION_TYPE::TAKE_DUO_FISH_PHOTO;
    duo.duoFish = DuoFish(3, 7);
    duo.fish_class = FISH_CLASS_TYPE::Bird;
    u.unlockManagement.unlockProgress.RecordActionIncrement(duo);
    u.unlockManagement.unlockedFishInventory.Add(5);
    u.unlockManagement.unlockedFishInventory.AddPreview(6);
    u.achievementInventory.tierAchievements.emplace_back(MISSION_TYPE::OWN_VITALITY);
    u.achievementInventory.fishIdxList = {9};
    u.coralDyeInventory.dyes.emplace_back(4);
    u.giftbox.target_time = 42;
    u.hiddenFish.refFishIdx = 12;
    u.hiddenFish.nextTime = Utc(2026, 1, 2, 3, 4, 5).ToBinary();
    u.tutorialManagement.SetProgress(2, 3);
    u.appLaunchData.launchCountByLocalNoti = 8;
    return u;
}

TEST_F(SaveJsonTests, UserDataKeysAreItsTwentyMembersInDeclarationOrder)
{
    // The vectors are compared whole, so adding, renaming, dropping or moving a member fails the
    // test. A default record is enough, since empty lists and untouched members are written too.
    const std::vector<std::string> expected{"vitality",
                                            "stone",
                                            "corals",
                                            "skills",
                                            "skillRecharge",
                                            "boosters",
                                            "ad_frees",
                                            "attendance_initial",
                                            "attendance_continuity",
                                            "absenceReward",
                                            "fishManagement",
                                            "unlockManagement",
                                            "achievementInventory",
                                            "coralDyeInventory",
                                            "giftbox",
                                            "hiddenFish",
                                            "tutorialManagement",
                                            "artifactManagement",
                                            "appLaunchData",
                                            "characterProduct"};
    EXPECT_EQ(Keys(UserData().ToJson()), expected);
    EXPECT_EQ(Keys(SharingData().ToJson()), (std::vector<std::string>{"midasTap", "rateUs"}));
}

TEST_F(SaveJsonTests, NestedRecordsKeepTheirMemberOrder)
{
    // The JSON is const, so operator[] cannot create a missing key and must not be asked for one.
    // The [0] lookups likewise need the populated record to hold at least one action and one
    // booster.
    const Json json = PopulatedRecord().ToJson();
    EXPECT_EQ(Keys(json["stone"]["growth"]),
              (std::vector<std::string>{"currentBalanceVersion", "vitality", "upgradeCost", "nextBonusLevel",
                                        "takenBonusLevel"}));
    EXPECT_EQ(Keys(json["attendance_initial"]),
              (std::vector<std::string>{"cur_day", "list_reward", "target_time"}));
    EXPECT_EQ(Keys(json["unlockManagement"]["unlockProgress"]["actions"][0]),
              (std::vector<std::string>{"progress", "condition_type", "booster_id", "skill_id", "object_id",
                                        "coral_id", "fish_id", "fish_class", "fish_family", "fish_movetype",
                                        "duoFish"}));
    EXPECT_EQ(Keys(json["boosters"][0]),
              (std::vector<std::string>{"idx", "type", "level", "startDurationTime", "endDurationTime",
                                        "startCooldownTime", "endCooldownTime", "startCooldownTime_Trial",
                                        "endCooldownTime_Trial"}));
}

TEST_F(SaveJsonTests, EnumerationsAreWrittenAsMemberNames)
{
    const Json json = PopulatedRecord().ToJson();
    const Json& action = json["unlockManagement"]["unlockProgress"]["actions"][0];
    EXPECT_EQ(action["condition_type"], "TAKE_DUO_FISH_PHOTO");
    EXPECT_EQ(action["fish_class"], "Bird");
    EXPECT_EQ(action["fish_family"], "None");
    EXPECT_EQ(json["skills"][0]["type"], "AUTO_TAP");
    EXPECT_EQ(json["boosters"][0]["type"], "FISHCOST_DISCOUNT");
    EXPECT_EQ(json["achievementInventory"]["tierAchievements"][0]["missionType"], "OWN_VITALITY");
}

TEST_F(SaveJsonTests, SixtyFourBitValuesBeyondADoubleAreQuotedAndReadInBothForms)
{
    struct Case
    {
        int64_t value;
        bool quoted;
    };
    // The limit is a magnitude of 2^53: 9007199254740992 is written as a bare number, while
    // 9007199254740993 and its negative are quoted. The two int64 extremes check that the
    // comparison itself does not overflow.
    const Case cases[] = {{0, false},
                          {-7, false},
                          {int64_t{1} << 53, false},
                          {(int64_t{1} << 53) + 1, true},
                          {-(int64_t{1} << 53) - 1, true},
                          {638'000'000'000'000'000, true},
                          {INT64_MAX, true},
                          {INT64_MIN, true}};
    for (const Case& c : cases)
    {
        const Json written = SaveJson::Int64Json(c.value);
        EXPECT_EQ(written.is_string(), c.quoted) << c.value;
        Json holder;
        holder["v"] = written;
        // No case has the value 1, so a read that leaves its target untouched cannot pass by
        // accident.
        int64_t read = 1;
        SaveJson::Read(holder, "v", read);
        EXPECT_EQ(read, c.value);
        holder["v"] = std::to_string(c.value); // quoted text is always accepted
        read = 1;
        SaveJson::Read(holder, "v", read);
        EXPECT_EQ(read, c.value);
    }
}

TEST_F(SaveJsonTests, MalformedNumbersKeepTheDefaultAndNumbersOutOfRangeAreClamped_EachNoted)
{
    struct Case
    {
        const char* text;
        int64_t wide;    // read into an int64 holding 77
        int32_t narrow;  // read into an int32 holding 5
        int narrowNotes; // problems noted by the int32 read
    };
    // Text that is not a complete int64, including twenty nines, keeps the default, while a bare
    // number out of range is clamped. 2147483648 fits the wide target but becomes INT32_MAX in the
    // narrow one, with a note. Quoted "12" is valid and a missing key is normal, so neither is
    // noted.
    const Case cases[] = {
        {R"({"v": "12a"})", 77, 5, 1},
        {R"({"v": "99999999999999999999"})", 77, 5, 1},
        {R"({"v": true})", 77, 5, 1},
        {R"({"v": null})", 77, 5, 1},
        {R"({"v": ""})", 77, 5, 1},
        {R"({"v": [25]})", 77, 5, 1},
        {R"({"v": 1e300})", INT64_MAX, INT32_MAX, 1},
        {R"({"v": -1e300})", INT64_MIN, INT32_MIN, 1},
        {R"({"v": 2147483648})", 2147483648, INT32_MAX, 1},
        {R"({"v": "-2147483649"})", -2147483649, INT32_MIN, 1},
        {R"({"v": "12"})", 12, 12, 0},
        {R"({"other": 1})", 77, 5, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        int64_t wide = 77;
        SaveJson::Read(Json::parse(c.text), "v", wide);
        EXPECT_EQ(wide, c.wide);
        // The collector is created after the wide read, so its count covers the int32 read alone.
        SaveJson::FieldProblems problems("record");
        int32_t narrow = 5;
        SaveJson::Read(Json::parse(c.text), "v", narrow);
        EXPECT_EQ(narrow, c.narrow);
        EXPECT_EQ(problems.count(), static_cast<std::size_t>(c.narrowNotes));
    }
}

TEST_F(SaveJsonTests, DateTimesAreSortableTextWithZForUtc)
{
    AbsenceReward absence;
    absence.last_time = Utc(2019, 3, 1, 12, 0, 0);
    EXPECT_EQ(absence.ToJson()["last_time"], "2019-03-01T12:00:00Z");
    // A date-time that was never set has no UTC kind, so its text ends without a Z.
    EXPECT_EQ(AbsenceReward().ToJson()["last_time"], "0001-01-01T00:00:00");

    AbsenceReward read;
    AbsenceReward::FromJson(absence.ToJson(), read);
    EXPECT_EQ(read.last_time.Ticks(), absence.last_time.Ticks());
    // Ticks do not include the kind, so equal ticks alone would not show that the Z was understood
    // on reading.
    EXPECT_EQ(read.last_time.Kind(), lumar::compat::DateTimeKind::Utc);
}

TEST_F(SaveJsonTests, HiddenFishNextTimeKeepsThePackedBinaryDateTime)
{
    HiddenFishTarget target;
    const auto moment = Utc(2026, 1, 2, 3, 4, 5);
    target.nextTime = moment.ToBinary();
    HiddenFishTarget read;
    // Dumping and parsing again sends the value through real text. The packed number is far beyond
    // 2^53, so it has to survive as a quoted integer, down to the bits that carry the UTC kind.
    HiddenFishTarget::FromJson(Json::parse(target.ToJson().dump()), read);
    auto back = lumar::compat::DateTime::FromBinary(read.nextTime);
    // The result is optional and is dereferenced below, so an empty one must end the test here.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Ticks(), moment.Ticks());
    EXPECT_EQ(back->Kind(), lumar::compat::DateTimeKind::Utc);
}

TEST_F(SaveJsonTests, MissingKeysKeepCreationDefaultsAndUnknownKeysAreSkipped)
{
    const char* text = R"({
        "vitality": {"currentVitality": {"m_Length": 3, "m_Value": 250.0}},
        "stone": {"level": 12, "colour": "blue"},
        "someFutureMember": [1, 2, 3],
        "corals": "not a list",
        "giftbox": 5
    })";
    bool parsed = false;
    // The flag reports that the text was readable as JSON, not that each member fitted: it stays
    // true although corals and giftbox have the wrong type. Those two keep their defaults while
    // their neighbours are still read.
    UserData u = CUserDataQueryManager::LoadData<UserData>(text, &parsed);
    EXPECT_TRUE(parsed);
    EXPECT_EQ(u.vitality.currentVitality, BigInteger(250));
    EXPECT_EQ(u.stone.level, 12);
    EXPECT_EQ(u.stone.evolutionLevel, 0);
    // The text has a stone but no growth inside it, so defaults apply at each level: growth keeps
    // its starting value from the formula instead of becoming zero.
    EXPECT_EQ(u.stone.growth.vitality, BigInteger(GameFormula::stone_startLPT()));
    EXPECT_TRUE(u.corals.empty());
    EXPECT_EQ(u.giftbox.target_time, 0);
    EXPECT_EQ(u.hiddenFish.refFishIdx, 0);
    EXPECT_EQ(u.hiddenFish.nextTime, 0);
    EXPECT_EQ(u.attendance_initial.cur_day, 1);
}

TEST_F(SaveJsonTests, EnumerationReadsNamesAndNumbersAndIgnoresUnknownNames)
{
    UnlockAction action;
    // The number 7 is taken as the enumeration's value and "Bird" is matched by name; "NoSuch"
    // matches nothing, so fish_family stays at None.
    UnlockAction::FromJson(
        Json::parse(R"({"condition_type": 7, "fish_class": "Bird", "fish_family": "NoSuch"})"), action);
    EXPECT_EQ(action.condition_type, FISH_UNLOCK_CONDITION_TYPE::TAKE_OBJECT_PHOTO);
    EXPECT_EQ(action.fish_class, FISH_CLASS_TYPE::Bird);
    EXPECT_EQ(action.fish_family, FISH_FAMILY_TYPE::None);
}

TEST_F(SaveJsonTests, EveryRecordSurvivesTextAndBack)
{
    const UserData original = PopulatedRecord();
    const std::string text = CUser::Serialize(original);
    UserData read = CUserDataQueryManager::LoadData<UserData>(text);
    // Comparing the second text with the first covers each written member without needing equality
    // operators on the records.
    EXPECT_EQ(CUser::Serialize(read), text);
    ASSERT_EQ(read.corals.size(), 2u);
    EXPECT_FALSE(read.corals[1].growth.has_value()); // a null growth stays null until Initialize

    SharingData shared;
    shared.midasTap.Bought();
    // An odd value of this size cannot be held by a double, so losing the final 1 would change the
    // text.
    shared.midasTap.endCooldownTime_Trial = 638'000'000'000'000'001;
    shared.rateUs.SetChecked();
    const std::string sharedText = CUser::Serialize(shared);
    EXPECT_EQ(CUser::Serialize(CUserDataQueryManager::LoadData<SharingData>(sharedText)), sharedText);
}

TEST_F(SaveJsonTests, SerializeIsPrettyPrintedWithFourSpaces)
{
    const std::string text = CUser::Serialize(SharingData());
    // rfind with position 0 can match only at the very start, which makes this a prefix check; it
    // also fixes midasTap and its idx as the first keys.
    EXPECT_EQ(text.rfind("{\n    \"midasTap\": {\n        \"idx\": 0,", 0), 0u) << text;
}

} // namespace
} // namespace ExpansionMap::UserDataTest

namespace ExpansionMap::UserDataTest
{
namespace
{
TEST_F(SaveJsonTests, SaveTextIsTheLibrarysPrettyPrintCharacterForCharacter)
{
    // The raw string leaves the escapes for the JSON parser. The sample includes control
    // characters, a surrogate pair, nested empty containers, negative zero, and the extremes of
    // signed and unsigned 64-bit integers.
    const char* specials = R"({"a": "tab\there \"quoted\" back\\slash \u0001 \u001f del\u007f",
        "b": "\u00e9\u3042\ud83d\udc1f", "c": {}, "d": [], "e": [[], {}, [1]], "f": -0.0, "g": 1.5e300,
        "h": 0.1, "i": -9223372036854775808, "j": 18446744073709551615, "k": null, "l": false,
        "m": {"n": [true, {"o": 3.0}]}})";
    const nlohmann::ordered_json cases[] = {nlohmann::ordered_json::parse(specials),
                                            PopulatedRecord().ToJson(), SharingData().ToJson(),
                                            nlohmann::ordered_json::object(), nlohmann::ordered_json("x")};
    for (const auto& json : cases)
        EXPECT_EQ(PrettySaveText(json), json.dump(4));
    // The byte 0xff never occurs in valid UTF-8. The library's dump throws type_error for it, and
    // PrettySaveText has to do the same instead of writing a broken save.
    EXPECT_THROW(PrettySaveText(nlohmann::ordered_json(std::string("\xff"))), nlohmann::json::type_error);
}
TEST_F(SaveJsonTests, NestingDeeperThanTheLimitIsRefusedBeforeParsing)
{
    // The outer object counts as one level, so depth - 1 arrays follow: nested(3) gives {"a":
    // [[]]}. The depth must be at least 1.
    const auto nested = [](int depth)
    { return "{\"a\": " + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}"; };
    struct Case
    {
        const char* name;
        std::string text;
        bool accepted;
    };
    // Brackets inside a string are not nesting. The escaped quote in the middle of the last text
    // must not end the string, or the 500 braces after it would be counted and the text refused.
    const Case cases[] = {
        {"at the limit", nested(SaveJson::kMaxRecordDepth), true},
        {"one past the limit", nested(SaveJson::kMaxRecordDepth + 1), false},
        {"twenty thousand levels", nested(20000), false},
        {"brackets inside a text",
         "{\"a\": \"" + std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"}", true},
    };
    for (const Case& c : cases)
    {
        std::string why;
        const auto json = SaveJson::ParseRecord(c.text, &why);
        if (c.accepted)
            EXPECT_TRUE(json.has_value()) << c.name << ": " << why;
        else
        {
            EXPECT_FALSE(json.has_value()) << c.name;
            EXPECT_EQ(why, "nested too deep") << c.name;
        }
    }
}

TEST_F(SaveJsonTests, KeyedListsKeepTheFirstEntryOfEachKeyAndAtMostOnePerTableRow)
{
    // The cap on the coral list follows the number of table rows, so the expected size is computed
    // from the loaded table.
    const std::size_t coralRows = tables->corals.size();
    ASSERT_GT(coralRows, 0u);
    Json corals = Json::array();
    // The first entry for 101 has level 40 and the three repeats have level 1, so the surviving
    // level tells which one was kept.
    corals.push_back({{"idx", 101}, {"level", 40}});
    for (int i = 0; i < 3; ++i)
        corals.push_back({{"idx", 101}, {"level", 1}});
    corals.push_back({{"idx", 102}, {"level", 7}});
    Json json = {{"corals", corals},
                 {"unlockManagement", {{"unlockedFishInventory", {{"fishes", {5, 5, 6, 5}}}}}}};
    lumar::testing::LogCapture log;
    UserData u;
    UserData::FromJson(json, u);
    ASSERT_EQ(u.corals.size(), 2u);
    EXPECT_EQ(u.corals[0].idx, 101);
    EXPECT_EQ(u.corals[0].level, 40);
    EXPECT_EQ(u.corals[1].idx, 102);
    EXPECT_EQ(u.unlockManagement.unlockedFishInventory.fishes, (std::vector<int32_t>{5, 6}));
    // Three repeats are dropped, but the list is reported in a single warning. The capture has to
    // exist before FromJson runs.
    EXPECT_EQ(log.Count(lumar::LogLevel::Warning, "corals"), 1);

    Json many = Json::array();
    // These indices are all different, so only the cap can drop entries: the list is five longer
    // than rows plus spare, and those five must go.
    for (std::size_t i = 0; i < coralRows + SaveJson::kSpareEntries + 5; ++i)
        many.push_back({{"idx", static_cast<int>(1000 + i)}});
    UserData capped;
    UserData::FromJson(Json{{"corals", many}}, capped);
    EXPECT_EQ(capped.corals.size(), coralRows + SaveJson::kSpareEntries);
}
} // namespace
} // namespace ExpansionMap::UserDataTest
