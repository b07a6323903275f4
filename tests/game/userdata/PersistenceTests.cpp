// Loading, saving, the server form and the checked import.
#include <gtest/gtest.h>

#include <cerrno>

#include <lzf.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "game/base/Base64.h"
#include "game/economy/GameFormula.h"
#include "game/userdata/CUser.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "game/userdata/LzfCodec.h"
#include "game/userdata/RecordLog.h"
#include "game/frame/SaveJson.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap::UserDataTest
{
namespace
{
using lumar::prefs::PlayerPrefs;
using Query = CUserDataQueryManager;

// The helpers produce known local records and turn exported data into the rows an import takes, so
// tests can send records through export and import without a server.
class PersistenceTests : public RecordTest
{
protected:
    // Stores a changed map record and a shared record as the player object would.
    void StoreRecords()
    {
        // The record is read through the manager, so it starts out with its load repair done.
        // Level 77 then marks it, as a fresh record has level 1.
        UserData u = Query::GetUserData(MAP_CODE::main);
        u.stone.level = 77;
        u.vitality.UpdateVitality(BigInteger(123456));
        PlayerPrefs::SetString("userdata_main", CUser::Serialize(u));
        SharingData s = Query::GetSharingData();
        // The bought flag marks the shared record in the same way: it is false in a fresh one.
        s.midasTap.Bought();
        PlayerPrefs::SetString("sharingdata", CUser::Serialize(s));
    }
    static std::vector<UserPlayData> Rows(const std::vector<std::pair<int, std::string>>& exported)
    {
        std::vector<UserPlayData> rows;
        // The timestamp is left at 0; the test that looks at save times fills it in itself.
        for (const auto& [idx, data] : exported)
            rows.push_back(UserPlayData{idx, data, 0});
        return rows;
    }
};

// The code none stands for the record shared by all maps. An unknown code gives an empty key and a
// log line, so callers have to expect an empty key.
TEST_F(PersistenceTests, KeysByMapCode)
{
    EXPECT_EQ(Query::GetUserDataKey(MAP_CODE::main), "userdata_main");
    EXPECT_EQ(Query::GetUserDataKey(MAP_CODE::none), "sharingdata");
    lumar::testing::LogCapture log;
    EXPECT_EQ(Query::GetUserDataKey(static_cast<MAP_CODE>(5)), "");
    EXPECT_TRUE(log.Contains("Cannot find map code!! 5"));
}

// A missing record is not just default-constructed: it also goes through the load repair, which
// fills in the default tanks, the activated tank and the artifact entries.
TEST_F(PersistenceTests, EmptyStoreGivesAFreshRecordWithDefaultTanks)
{
    UserData u = Query::GetUserData(MAP_CODE::main);
    EXPECT_EQ(u.stone.level, 1);
    EXPECT_EQ(u.vitality.currentVitality, BigInteger());
    EXPECT_FALSE(u.fishManagement.tankInventory.tanks.empty());
    EXPECT_GT(u.fishManagement.tankInventory.refCurrentTankIdx, 0);
    EXPECT_FALSE(u.artifactManagement.datas.empty());
}

TEST_F(PersistenceTests, CorruptStoredRecordIsKeptAsBackupAndNeverOverwritten)
{
    const std::string broken = R"({"vitality": {"currentVitality": )"; // cut off mid-write
    PlayerPrefs::SetString("userdata_main", broken);
    lumar::testing::LogCapture log;
    // Loading still succeeds with a fresh record, and the broken text is copied aside first.
    // Otherwise the next save would destroy the only copy.
    UserData first = Query::GetUserData(MAP_CODE::main);
    EXPECT_EQ(first.stone.level, 1);
    EXPECT_EQ(PlayerPrefs::GetString("userdata_main.corrupt"), broken);
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "userdata_main.corrupt"), 1);

    // The first backup is already taken, so this second unreadable text has to go under a numbered
    // key and leave the first as it was.
    PlayerPrefs::SetString("userdata_main", "[1, 2]"); // valid JSON, but no record
    Query::GetUserData(MAP_CODE::main);
    EXPECT_EQ(PlayerPrefs::GetString("userdata_main.corrupt"), broken);
    EXPECT_EQ(PlayerPrefs::GetString("userdata_main.corrupt.2"), "[1, 2]");
}

// The texts are compared as stored, not as parsed records, so the import must write what the
// server row contains without serialising it again.
TEST_F(PersistenceTests, ExportThenImportRestoresBothTextsByteForByte)
{
    StoreRecords();
    const std::string mapText = PlayerPrefs::GetString("userdata_main");
    const std::string sharedText = PlayerPrefs::GetString("sharingdata");
    const auto exported = Query::GetCompressedUserData();
    ASSERT_EQ(exported.size(), 2u);
    // The order matters to other tests here: the map record comes first and the shared one last,
    // which is why removing the last row takes away the shared record.
    EXPECT_EQ(exported[0].first, 1); // main's server_idx
    EXPECT_EQ(exported[1].first, 2);

    // The local records are spoiled in two ways, one replaced and one deleted, so the import has
    // to overwrite a key as well as create one.
    PlayerPrefs::SetString("userdata_main", "{}");
    PlayerPrefs::DeleteKey("sharingdata");
    ASSERT_TRUE(Query::OverwriteToLocalData(Rows(exported)).ok);
    EXPECT_EQ(PlayerPrefs::GetString("userdata_main"), mapText);
    EXPECT_EQ(PlayerPrefs::GetString("sharingdata"), sharedText);
    EXPECT_EQ(Query::GetUserData(MAP_CODE::main).stone.level, 77);
}

TEST_F(PersistenceTests, AServerCopyReadsBackAsItsMapRecordAndABrokenOneAsAFreshRecordWithALogLine)
{
    StoreRecords();
    const auto exported = Query::GetCompressedUserData();
    ASSERT_FALSE(exported.empty());
    const UserPlayData mainRow{exported[0].first, exported[0].second, 0};
    EXPECT_EQ(mainRow.GetUserData().stone.level, 77);

    const int freshLevel = UserData{}.stone.level;
    // The two rows fail at different stages: the first is not Base64 at all, while the second
    // decodes and unpacks properly but holds JSON that is cut off. Both must end in a fresh record
    // and a log line naming the tank.
    const UserPlayData broken[] = {{1, "@@@@", 0}, {1, Query::Encode("{\"stone\": "), 0}};
    for (const UserPlayData& row : broken)
    {
        lumar::testing::LogCapture log;
        EXPECT_EQ(row.GetUserData().stone.level, freshLevel) << row.playdata;
        EXPECT_TRUE(log.Contains("server play data of tank 1")) << row.playdata;
    }
}

// The data is unpacked with the LZF library directly and not with LzfCodec. This proves that the
// packed bytes carry no header or length of their own, which other readers of the format would
// trip over.
TEST_F(PersistenceTests, ServerFormIsRawLzfInBase64)
{
    const std::string text = "{\"k\": \"\xed\x95\x9c\xea\xb8\x80 text text text text\"}";
    const std::string encoded = Query::Encode(text);
    auto packed = Base64::Decode(encoded);
    ASSERT_TRUE(packed.has_value());
    std::string raw(text.size(), '\0');
    // The output buffer has exactly the size of the text; lzf_decompress returns the number of
    // bytes written, or 0 if it fails.
    const unsigned n = lzf_decompress(packed->data(), static_cast<unsigned>(packed->size()), raw.data(),
                                      static_cast<unsigned>(raw.size()));
    EXPECT_EQ(n, text.size());
    EXPECT_EQ(raw, text);
}

TEST_F(PersistenceTests, EmptyImportKeepsTheStoreAndAMainOnlyListDropsTheSharedRecord)
{
    StoreRecords();
    const std::string sharedText = PlayerPrefs::GetString("sharingdata");
    // An empty list is taken as the server having no save, so nothing local is touched.
    EXPECT_TRUE(Query::OverwriteToLocalData({}).ok);
    EXPECT_EQ(PlayerPrefs::GetString("sharingdata"), sharedText);

    auto exported = Query::GetCompressedUserData();
    exported.pop_back();
    // A list that is not empty counts as the complete save. The shared record is missing from it,
    // so the local one is removed and later reads give a fresh record without the purchase.
    ASSERT_TRUE(Query::OverwriteToLocalData(Rows(exported)).ok);
    EXPECT_FALSE(PlayerPrefs::HasKey("sharingdata"));
    EXPECT_FALSE(Query::GetSharingData().midasTap.is_bought);
}

// An import may replace newer local progress, so the record it displaces is kept, and the log
// names both save times for whoever has to sort it out later.
TEST_F(PersistenceTests, ImportKeepsEachLocalRecordItChangesUnderItsBackupKeyAndLogsBothTimes)
{
    StoreRecords();
    const std::string sharedText = PlayerPrefs::GetString("sharingdata");
    auto rows = Rows(Query::GetCompressedUserData());
    for (UserPlayData& row : rows)
        row.timestamp = 1767225600000; // 2026-01-01T00:00:00Z
    const std::string serverMain = PlayerPrefs::GetString("userdata_main");
    // The local save moved on since the server's copy.
    UserData newer = Query::GetUserData(MAP_CODE::main);
    // The server still has level 77 while the local save has reached 90, so the two texts differ
    // and the local one needs a backup.
    newer.stone.level = 90;
    const std::string localMain = CUser::Serialize(newer);
    PlayerPrefs::SetString("userdata_main", localMain);
    // The save time sits under a key of its own beside the record. It is set by hand here to give
    // the log line a known local time.
    PlayerPrefs::SetString("userdata_main.saved", "2026-03-01T12:00:00Z");

    lumar::testing::LogCapture log;
    ASSERT_TRUE(Query::OverwriteToLocalData(rows).ok);
    EXPECT_EQ(PlayerPrefs::GetString("userdata_main"), serverMain);
    EXPECT_EQ(PlayerPrefs::GetString("userdata_main.corrupt"), localMain);
    // The record now carries the time of the server's copy, made from the row's timestamp in
    // milliseconds, and not the time of the import.
    EXPECT_EQ(PlayerPrefs::GetString("userdata_main.saved"), "2026-01-01T00:00:00Z");
    EXPECT_EQ(log.Count(lumar::LogLevel::Warning,
                        "replaced userdata_main saved 2026-03-01T12:00:00Z with the "
                        "server's of 2026-01-01T00:00:00Z; kept the local record "
                        "under userdata_main.corrupt"),
              1);
    EXPECT_FALSE(PlayerPrefs::HasKey("sharingdata.corrupt")) << "the same text is no replacement";

    log.Clear();
    // Importing the same rows again replaces nothing, so there must be neither a second backup nor
    // a warning. Repeated imports would otherwise pile up copies.
    ASSERT_TRUE(Query::OverwriteToLocalData(rows).ok);
    EXPECT_FALSE(PlayerPrefs::HasKey("userdata_main.corrupt.2"));
    EXPECT_EQ(log.Count(lumar::LogLevel::Warning), 0);

    rows.pop_back(); // no shared row: the shared record goes, and is kept
    ASSERT_TRUE(Query::OverwriteToLocalData(rows).ok);
    EXPECT_FALSE(PlayerPrefs::HasKey("sharingdata"));
    EXPECT_EQ(PlayerPrefs::GetString("sharingdata.corrupt"), sharedText);
    // The time in this message comes from the first import: it stamped the shared record with the
    // server's time even though its text was unchanged.
    EXPECT_EQ(log.Count(lumar::LogLevel::Warning,
                        "removed sharingdata saved 2026-01-01T00:00:00Z (the server has none)"),
              1);
}

// The good map row always comes first and the bad row second. If rows were written as they were
// checked, the map record would already be replaced when the second one fails.
TEST_F(PersistenceTests, AnyBadRowLeavesTheLocalSaveUntouched)
{
    StoreRecords();
    const std::string mapText = PlayerPrefs::GetString("userdata_main");
    const std::string sharedText = PlayerPrefs::GetString("sharingdata");
    const auto good = Rows(Query::GetCompressedUserData());
    struct Case
    {
        const char* name;
        UserPlayData row;
    };
    // The rows fail one stage after another: Base64, LZF, UTF-8, JSON, record shape and finally
    // the tank id. In the LZF case the control byte 0x1f announces a literal run of 32 bytes, but
    // only 2 follow; the literal is split because "ab" would otherwise be read as part of the hex
    // escape.
    const Case cases[] = {
        {"not Base64", {2, "@@@@", 0}},
        {"Base64 of a broken LZF stream",
         {2,
          Base64::Encode("\x1f"
                         "ab"),
          0}},
        {"not UTF-8", {2, Query::Encode("{\"a\": \"\xc3\x28\"}"), 0}},
        {"not JSON", {2, Query::Encode("{\"midasTap\": "), 0}},
        {"JSON but no record", {2, Query::Encode("[\"midasTap\"]"), 0}},
        {"unknown tank_id", {99, good[1].playdata, 0}},
    };
    for (const Case& c : cases)
    {
        lumar::testing::LogCapture log;
        std::vector<UserPlayData> rows{good[0], c.row};
        const auto result = Query::OverwriteToLocalData(rows);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_EQ(log.Count(lumar::LogLevel::Error, "local save kept"), 1) << c.name;
        EXPECT_EQ(PlayerPrefs::GetString("userdata_main"), mapText) << c.name;
        EXPECT_EQ(PlayerPrefs::GetString("sharingdata"), sharedText) << c.name;
    }
}

TEST_F(PersistenceTests, LzfDecompressionGrowsOnlyForTooSmallBuffersAndFailsOnCorruptData)
{
    // Empty input is valid in both directions and gives empty output, not an error.
    EXPECT_TRUE(LzfCodec::Decompress("").ok);
    EXPECT_TRUE(LzfCodec::Compress("").bytes.empty());

    const std::string repetitive(200'000, 'a'); // compresses far below half its size
    const auto packed = LzfCodec::Compress(repetitive);
    ASSERT_TRUE(packed.ok);
    // The packed form is less than an eighth of the text, so decompressing needs far more room
    // than the size of its input suggests.
    ASSERT_LT(packed.bytes.size() * 8, repetitive.size());
    const auto unpacked = LzfCodec::Decompress(packed.bytes);
    ASSERT_TRUE(unpacked.ok);
    EXPECT_EQ(unpacked.bytes, repetitive);

    // The control byte 0x05 announces 6 literal bytes and only 2 follow. More room cannot cure
    // that, so the codec has to report corrupt data and not go on enlarging its buffer.
    const auto corrupt = LzfCodec::Decompress(std::string("\x05"
                                                          "ab",
                                                          3)); // literal run past the end
    EXPECT_FALSE(corrupt.ok);
    EXPECT_EQ(corrupt.error, "corrupt LZF data");

    const std::string incompressible = Base64::Encode(std::string(300, '\x91')) + "\x01\x02\x7f";
    const auto roundTrip = LzfCodec::Decompress(LzfCodec::Compress(incompressible).bytes);
    ASSERT_TRUE(roundTrip.ok);
    EXPECT_EQ(roundTrip.bytes, incompressible);
}

TEST_F(PersistenceTests, Base64AndUtf8Checks)
{
    // Lengths 0 to 3 go through each form of the final group: none, two padding signs, one, and a
    // full group. The last string gives its length because it starts with a zero byte.
    for (const std::string& bytes : {std::string(), std::string("f"), std::string("fo"), std::string("foo"),
                                     std::string("\0\xff\x10", 3)})
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    EXPECT_EQ(Base64::Encode("foob"), "Zm9vYg==");
    // In order: a length that is no multiple of four, padding before data, too much padding, a
    // sign outside the alphabet, and more data after the padding.
    for (const char* bad : {"Zm9", "Zm=v", "Z===", "Zm9v!A==", "Zg==Zg=="})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    EXPECT_TRUE(IsValidUtf8("plain \xea\xb0\x80 \xf0\x9f\x90\x9f"));
    // In order: an overlong form, a surrogate, a code point above U+10FFFF, a sequence cut short,
    // and a continuation byte on its own.
    for (const char* bad : {"\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82", "\x80"})
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
}

// Two switches have to be on before a whole record is logged: the debug level and
// RecordLog::enabled. The first block has only the level, so the record must not appear.
TEST_F(PersistenceTests, WholeRecordsReachTheLogOnlyWithDebugLogOn)
{
    StoreRecords();
    const lumar::LogLevel previous = lumar::Log::level();
    lumar::Log::SetLevel(lumar::LogLevel::Debug);
    {
        lumar::testing::LogCapture log;
        Query::GetUserData(MAP_CODE::main);
        EXPECT_FALSE(log.Contains("load : "));
    }
    RecordLog::enabled = true;
    lumar::testing::LogCapture log;
    Query::GetUserData(MAP_CODE::main);
    EXPECT_TRUE(log.Contains("load : {"));
    // The level is shared by all tests and is put back by hand. The checks above are EXPECTs,
    // which do not leave the test, so this line is reached even when one fails.
    lumar::Log::SetLevel(previous);
}

// A map record whose big number hides `depth` nested arrays.
std::string DeeplyNestedRecord(int depth)
{
    // For a depth of 2 the big number's length reads [[]], which is valid JSON of the wrong type.
    // Stone level 37 comes along to show whether the rest of the record was read.
    return R"({"stone": {"level": 37}, "vitality": {"currentVitality": {"m_Length": )" +
           std::string(depth, '[') + std::string(depth, ']') + R"(, "m_Value": 1.0}}})";
}

TEST_F(PersistenceTests, DeeplyNestedStoredRecordIsKeptAsBackupAndNeverDumpedIntoTheLog)
{
    // This depth is beyond what the reader accepts, so the whole text is refused: the level is the
    // fresh 1 and not the 37 in the text.
    const std::string deep = DeeplyNestedRecord(20000);
    PlayerPrefs::SetString("userdata_main", deep);
    lumar::testing::LogCapture log;
    UserData u = Query::GetUserData(MAP_CODE::main);
    EXPECT_EQ(u.stone.level, 1);
    EXPECT_EQ(PlayerPrefs::GetString("userdata_main.corrupt"), deep);
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "userdata_main.corrupt"), 1);
    // The text is more than 40,000 characters long, so an entry that quoted it would go well past
    // this bound.
    for (const auto& entry : log.entries())
        EXPECT_LT(entry.text.size(), 500u) << entry.text.substr(0, 200);
}

TEST_F(PersistenceTests, BigNumberWarningNamesTheTypesNotTheValue)
{
    lumar::testing::LogCapture log;
    bool parsed = false;
    // The second argument reports whether the text could be read. Only the big number is of the
    // wrong type, so it becomes zero while the stone level is kept.
    UserData u = Query::LoadData<UserData>(DeeplyNestedRecord(40), &parsed);
    EXPECT_TRUE(parsed) << "within the depth limit the record reads";
    EXPECT_EQ(u.stone.level, 37);
    EXPECT_EQ(u.vitality.currentVitality, BigInteger());
    EXPECT_EQ(log.Count(lumar::LogLevel::Warning, "m_Length array, m_Value number"), 1);
    // Two opening brackets in a row would mean that the value itself had been written to the log.
    for (const auto& entry : log.entries())
        EXPECT_EQ(entry.text.find("[["), std::string::npos) << entry.text;
}

TEST_F(PersistenceTests, RecordThatDoesNotReadWholeIsKeptAsBackupAndEachFieldIsLoggedWithItsPath)
{
    // The upper bound is taken from the formula and not written as a number, so the test follows
    // the balancing data. It has to be above 1 for the too large and the negative level to give
    // different results.
    const int32_t maxLevel = GameFormula::stone_maxLevel();
    ASSERT_GT(maxLevel, 1);
    struct Case
    {
        const char* stored; // beside "stone.evolutionLevel": 2, which reads
        const char* path;
        int32_t level;
        BigInteger vitality;
    };
    // A value of the wrong type falls back to the field's default, while a number out of range is
    // brought to the nearest bound: 1e30 gives the maximum level and -5 gives 1. The path in the
    // warning includes the list index, as in corals[0].level.
    const Case cases[] = {
        {R"("vitality": {"currentVitality": "lots"})", "userdata_main: vitality.currentVitality", 1,
         BigInteger()},
        {R"("vitality": {"currentVitality": {"m_Length": "x", "m_Value": 1.0}})",
         "userdata_main: vitality.currentVitality", 1, BigInteger()},
        {R"("vitality": "many")", "userdata_main: vitality", 1, BigInteger()},
        {R"("stone": {"level": "ten", "evolutionLevel": 2})", "userdata_main: stone.level", 1, BigInteger()},
        {R"("stone": {"level": [25], "evolutionLevel": 2})", "userdata_main: stone.level", 1, BigInteger()},
        {R"("stone": {"level": 1e30, "evolutionLevel": 2})", "userdata_main: stone.level", maxLevel,
         BigInteger()},
        {R"("stone": {"level": -5, "evolutionLevel": 2})", "userdata_main: stone.level", 1, BigInteger()},
        {R"("stone": {"level": 3, "evolutionLevel": 2}, "corals": [{"idx": 101, "level": "x"}])",
         "userdata_main: corals[0].level", 3, BigInteger()},
        {R"("stone": {"level": 3, "evolutionLevel": 2}, "corals": [7])", "userdata_main: corals[0]", 3,
         BigInteger()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        // With one store for all cases, each further text would get a numbered backup and the
        // checks below would find the first one.
        lumar::testing::ScopedMemoryPrefs fresh;
        const std::string text = std::string("{") + c.stored + "}";
        PlayerPrefs::SetString("userdata_main", text);
        lumar::testing::LogCapture log;
        UserData u = Query::GetUserData(MAP_CODE::main);
        EXPECT_EQ(u.stone.level, c.level);
        EXPECT_EQ(u.vitality.currentVitality, c.vitality);
        if (std::string_view(c.stored).find("evolutionLevel") != std::string_view::npos)
        {
            EXPECT_EQ(u.stone.evolutionLevel, 2) << "the fields that read are kept";
        }
        EXPECT_EQ(log.Count(lumar::LogLevel::Warning, c.path), 1);
        EXPECT_EQ(PlayerPrefs::GetString("userdata_main.corrupt"), text);
        EXPECT_EQ(log.Count(lumar::LogLevel::Error, "userdata_main.corrupt"), 1);

        // The start-up save overwrites the record, never its backup.
        PlayerPrefs::SetString("userdata_main", CUser::Serialize(u));
        // The repaired record is now the stored one. Reading it must give the same level without
        // another backup, or each start would add one.
        EXPECT_EQ(Query::GetUserData(MAP_CODE::main).stone.level, c.level);
        EXPECT_EQ(PlayerPrefs::GetString("userdata_main.corrupt"), text);
        EXPECT_FALSE(PlayerPrefs::HasKey("userdata_main.corrupt.2")) << "what the game wrote reads whole";
    }
}

TEST_F(PersistenceTests, StoredValueOfAnotherTypeIsKeptAsBackupAndLogged)
{
    struct Case
    {
        const char* name;
        lumar::prefs::PrefValue stored;
    };
    const Case cases[] = {{"an int", 37}, {"a float", 3.7f}};
    for (const Case& c : cases)
    {
        lumar::testing::ScopedMemoryPrefs fresh;
        // The value is written as a typed change because SetString could store only text here.
        ASSERT_TRUE(
            PlayerPrefs::WriteMany(std::vector<lumar::prefs::PrefChange>{{"userdata_main", c.stored}}));
        lumar::testing::LogCapture log;
        EXPECT_EQ(Query::GetUserData(MAP_CODE::main).stone.level, 1) << c.name;
        // The backup holds the value with its type: the number 37 stays an int and does not become
        // a string.
        EXPECT_EQ(PlayerPrefs::Lookup("userdata_main.corrupt").value, c.stored) << c.name;
        EXPECT_EQ(log.Count(lumar::LogLevel::Error, "userdata_main.corrupt"), 1) << c.name;
    }
}

// Runs against a real SQLite file, for what depends on the database itself: rows changed from
// outside and writes that fail.
class SqliteStoreTests : public PersistenceTests
{
protected:
    void SetUp() override
    {
        PersistenceTests::SetUp();
        // The backend is set after the base SetUp, so that it is the one in use when the test body
        // starts.
        PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::SqlitePrefsBackend>(file));
    }
    lumar::testing::TempDir dir;
    // Its value is built from dir, so it has to be declared after it; members are initialised in
    // the order of their declaration.
    std::filesystem::path file = dir.path() / "prefs.sqlite";
};

TEST_F(SqliteStoreTests, UnreadableStoredRecordIsKeptAsBackupAndSurvivesTheNextSave)
{
    const std::string text = R"({"stone": {"level": 37}})";
    // The row is inserted with SQL because it carries a type that the store cannot read as a
    // value. ExecSql returns the error text, so an empty string means success.
    ASSERT_EQ(lumar::testing::ExecSql(file, "INSERT INTO prefs VALUES ('userdata_main', 9, '" + text + "')"),
              "");
    lumar::testing::LogCapture log;
    EXPECT_EQ(Query::GetUserData(MAP_CODE::main).stone.level, 1);
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "kept it under userdata_main.corrupt"), 1);
    StoreRecords();
    // The backup kept the unreadable type along with the text. Changing the type column lets
    // GetString read it and show that the save in between left the text alone.
    ASSERT_EQ(lumar::testing::ExecSql(file, "UPDATE prefs SET type = 2 WHERE key = 'userdata_main.corrupt'"),
              "");
    EXPECT_EQ(PlayerPrefs::GetString("userdata_main.corrupt"), text);
}

TEST_F(SqliteStoreTests, ImportThatFailsHalfwayLeavesBothStoredRecords)
{
    StoreRecords();
    const auto rows = Rows(Query::GetCompressedUserData());
    // Both local records now differ from the rows, so the import has two writes to make.
    PlayerPrefs::SetString("userdata_main", R"({"stone": {"level": 12}})");
    PlayerPrefs::SetString("sharingdata", "{}");
    // Only the shared record's write is refused. The map record must keep its old text all the
    // same, so the two writes have to succeed or fail together.
    lumar::testing::RefuseWrites(file, "sharingdata", "disk full");
    lumar::testing::LogCapture log;
    const auto result = Query::OverwriteToLocalData(rows);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("disk full"), std::string::npos) << result.error;
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "local save kept"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("userdata_main"), R"({"stone": {"level": 12}})");
    EXPECT_EQ(PlayerPrefs::GetString("sharingdata"), "{}");

    // The same rows go through once writing works again, so the earlier failure lay in the store
    // and not in the data.
    lumar::testing::AllowWrites(file);
    EXPECT_TRUE(Query::OverwriteToLocalData(rows).ok);
    EXPECT_EQ(Query::GetUserData(MAP_CODE::main).stone.level, 77);
}

TEST_F(PersistenceTests, ImportRowWithRepeatedOrTooManyEntriesIsRefusedWhole)
{
    StoreRecords();
    const std::string mapText = PlayerPrefs::GetString("userdata_main");
    const auto good = Rows(Query::GetCompressedUserData());
    std::string corals;
    // All the entries have the same idx, so this list is refused although each entry would be fine
    // on its own.
    for (int i = 0; i < 10000; ++i)
        corals += std::string(i ? ", " : "") + R"({"idx": 101, "level": 1})";
    std::string fishes;
    // The bound is inclusive, which makes one entry more than the table size plus the spare
    // entries allow. The numbers are all different, so the refusal comes from the count and not
    // from repetition.
    for (std::size_t i = 0; i <= tables->fishes.size() + SaveJson::kSpareEntries; ++i)
        fishes += (i ? ", " : "") + std::to_string(1000 + i);
    struct Case
    {
        const char* name;
        std::string text;
        const char* list;
    };
    const Case cases[] = {
        {"ten thousand copies of one coral", R"({"corals": [)" + corals + "]}", "corals"},
        {"more unlocked fish than the table has",
         R"({"unlockManagement": {"unlockedFishInventory": {"fishes": [)" + fishes + "]}}}", "fishes"},
        {"nested too deep", DeeplyNestedRecord(20000), "nested too deep"},
    };
    for (const Case& c : cases)
    {
        lumar::testing::LogCapture log;
        // The bad row is the map record here and the shared row is good, so the refusal has to
        // cover the whole import from its first row.
        const auto result = Query::OverwriteToLocalData({{1, Query::Encode(c.text), 0}, good[1]});
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_NE(result.error.find(c.list), std::string::npos) << c.name << ": " << result.error;
        EXPECT_EQ(log.Count(lumar::LogLevel::Error, "local save kept"), 1) << c.name;
        EXPECT_EQ(PlayerPrefs::GetString("userdata_main"), mapText) << c.name;
    }
}

TEST_F(PersistenceTests, LzfOutputUpToSixtyFourMebibytesIsAllowed)
{
    // The limit is 67,108,864 bytes and belongs to what is still allowed: exactly that many bytes
    // unpack, and one more is refused.
    constexpr std::size_t kCap = 64u * 1024u * 1024u;
    std::string text(kCap, 'a');
    const auto packed = LzfCodec::Compress(text);
    ASSERT_TRUE(packed.ok) << packed.error;
    const auto unpacked = LzfCodec::Decompress(packed.bytes);
    ASSERT_TRUE(unpacked.ok) << unpacked.error;
    EXPECT_EQ(unpacked.bytes.size(), kCap);

    text.push_back('a');
    const auto over = LzfCodec::Compress(text);
    // Compressing has no such limit, so the oversized text packs without complaint and the refusal
    // comes from Decompress. Its error differs from the one for corrupt data, as the stream itself
    // is valid.
    ASSERT_TRUE(over.ok) << over.error;
    const auto refused = LzfCodec::Decompress(over.bytes);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, "decompressed data would exceed the output limit");
}
} // namespace
} // namespace ExpansionMap::UserDataTest
