/*
 * Checks the texts the game shows and the helpers around them: lookup by key, change of language,
 * durations, card marks, the word filter, typed sheets and encodings. The TextsTest cases run on a
 * started game and change its settings, device language or package. They then restart, reload or
 * add a table, because game texts and rows change when they are read again, not when the setting
 * does. Lookups report trouble through lists of faults and errors, which a case takes and compares
 * whole. The last two tests need no game and call the sheet reader and the encoders directly.
 */
#include "core/data/Table.h"
#include "core/data/XmlDataTable.h"
#include "core/dialogs/ButtonBox.h"
#include "core/tables/Rows.h"
#include "core/text/DataTable.h"
#include "core/text/PackagedTables.h"
#include "core/text/Texts.h"
#include "core/util/CardLook.h"
#include "core/util/Reflection.h"
#include "core/util/SystemUtil.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/paint/Atlases.h"
#include "net/protocol/messages/Hero.h"
#include "tests/support/GameTest.h"
#include "tests/support/engine/MemorySource.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using TextsTest = GameTest;

// The rows run in order on one game, so each starts from the texts the row before left loaded.
// System texts obey the setting at once, while LoadTableFromPC succeeds without changing a game
// text and ReloadTable brings the new ones in. For language 5 the two differ: system text is
// Korean, game text comes from the Indonesia folder.
TEST_F(TextsTest, SystemTextsFollowTheSettingAtOnceAndGameTextsAfterALoad) {
    const struct {
        int language;
        const char* folder;
        const char* systemText;
        const char* gameText;
    } kCases[] = {
        {23, "BundleData/XML/Korean/", "취소", "취소"},
        {10, "BundleData/XML/English/", "Cancel", "Cancel"},
        {20, "BundleData/XML/Indonesia/", "Batal", "Batal"},
        {5, "BundleData/XML/Indonesia/", "취소", "Batal"},
    };
    for (const auto& test : kCases) {
        // Read before the setting changes. In the Indonesian row this is still "Cancel" while the
        // system text is already "Batal", which shows that the two are switched at different
        // moments.
        const std::string before = GameText("MessageBoxUI_CancleButton");
        Service<Settings>().SetInt(kLanguageSetting, test.language);
        EXPECT_EQ(SystemText("MessageBox_Cancel"), test.systemText);
        EXPECT_TRUE(XmlDataTable::LoadTableFromPC());
        EXPECT_EQ(GameText("MessageBoxUI_CancleButton"), before);

        EXPECT_TRUE(XmlDataTable::ReloadTable());
        EXPECT_EQ(XmlDataTable::GetResourceFolder(), test.folder);
        EXPECT_EQ(GameText("MessageBoxUI_CancleButton"), test.gameText);
    }
}

TEST_F(TextsTest, ARestartKeepsTheRowsUntilTheyAreReadAgainInTheDevicesLanguage) {
    // Destroying the objects marks the table as not loaded, yet the rows outlive them and still
    // answer with the English text.
    world.DestroyAllObjects();
    EXPECT_FALSE(XmlDataTable::IsLoaded());
    EXPECT_EQ(GameText("MessageBoxUI_CancleButton"), "Cancel");

    // A stored language wins over the device's, so it has to go before "ko" can count. The start
    // then writes the language it chose, 23, back into the settings.
    Service<Settings>().Remove(kLanguageSetting);
    Service<Device>().language = "ko";
    StartGame();
    EXPECT_EQ(Service<Settings>().GetInt(kLanguageSetting), 23);
    EXPECT_EQ(GameText("MessageBoxUI_CancleButton"), "취소");
    EXPECT_TRUE(SystemUtil::ContainsUnicodeCharacter(CommanderChatInfoTable::Instance->GetCommanderChatInfo(0)->_text));
}

TEST_F(TextsTest, TheCommanderSpeaksTheGamesLanguageWhateverTheDevicesIs) {
    // Each row pairs a device with a different game language, so a first line taken from the
    // device's language would fail.
    const struct {
        const char* device;
        int language;
        const char* firstLine;
    } kCases[] = {
        {"en", 23, "등불이 저절로 켜지지는 않지."},
        {"en", 20, "Lentera tak akan menyala sendiri."},
        {"ko", 10, "The lanterns won't light themselves."},
        {"ko", 20, "Lentera tak akan menyala sendiri."},
    };
    for (const auto& test : kCases) {
        world.DestroyAllObjects();
        Service<Device>().language = test.device;
        // Set between tearing the world down and starting again, because the start reads the
        // commander's lines in the language stored at that moment.
        Service<Settings>().SetInt(kLanguageSetting, test.language);
        StartGame();
        EXPECT_EQ(CommanderChatInfoTable::Instance->GetCommanderChatInfo(0)->_text, test.firstLine)
            << test.device << " device, language " << test.language;
    }
}

// The codex's tabs, the hero page, the codex's hero page and a visited player's hero page all name the classes.
TEST_F(TextsTest, EachClassHasOneNameOnEveryPageInEveryLanguage) {
    // heroPage is a whole key, while otherPages is an ending that gets two prefixes further down.
    // Their spellings differ, as in Defence and DeffenceType, and must match the keys in the
    // table, since a lookup takes them literally.
    const struct {
        int tab;
        const char* heroPage;
        const char* otherPages;
    } kClasses[] = {
        {1, "HeroInfoUI_HeroType_Defence", "DeffenceType"},   {2, "HeroInfoUI_HeroType_Attack", "AttackType"},
        {3, "HeroInfoUI_HeroType_Magic", "MagicType"},        {4, "HeroInfoUI_HeroType_Support", "SuportType"},
        {5, "HeroInfoUI_HeroType_AllRound", "AllaroundType"},
    };
    for (const int language : {10, 23, 20}) {
        Service<Settings>().SetInt(kLanguageSetting, language);
        // Without a reload the game texts would stay in the former language. The test stops if it
        // fails, as the comparisons after it would mean nothing.
        ASSERT_TRUE(XmlDataTable::ReloadTable());
        for (const auto& [tab, heroPage, otherPages] : kClasses) {
            const std::string name = Table<BibleData>::GetProperty(tab)->Name.String();
            SCOPED_TRACE(testing::Message() << language << " " << name);
            EXPECT_EQ(GameText(heroPage), name);
            EXPECT_EQ(GameText(std::string("HeroBibleHeroInfoUI_") + otherPages), name);
            EXPECT_EQ(GameText(std::string("OtherUserLobbyUI_") + otherPages), name);
        }
    }
}

// Both kinds of lookup give an empty string for an unknown key, so the caller sees no difference.
// The fault is what tells a missing key from an empty one.
TEST_F(TextsTest, AMissingKeyIsAFaultAndAnEmptyOneIsNot) {
    EXPECT_EQ(GameText("str_ok"), "");
    EXPECT_EQ(SystemText("str_OK"), "");
    EXPECT_EQ(GameText(""), "");
    EXPECT_EQ(StringUtil::GetItemSubTypeString(ItemSubType::eIST_None), "");
    // The list must match whole and in order, which also proves that the empty key and eIST_None
    // recorded no fault.
    EXPECT_THAT(TakeFaults(), ElementsAre("GameMessageError : str_ok", "GameMessageError : str_OK"));

    // The placeholders come back unfilled; putting the numbers in is left to the caller.
    EXPECT_EQ(GameText("GuildBossUI_DayTime"), "{0}d {1}h");
    EXPECT_EQ(StringUtil::GetItemSubTypeString(ItemSubType::eIST_DefencePoint), "Defence");
}

// GetSecondsToString keeps the two largest units and drops the rest: 3725 is 1h 2m 5s and shows as
// "1h 2m". Under a minute it shows seconds alone, and for zero or less nothing. TimeString stops
// at minutes, so 90061 gives 1501m 1s, and it prints zero and negative values too.
TEST_F(TextsTest, DurationsShowTheirLargestUnits) {
    const std::tuple<int, const char*, const char*> kCases[] = {
        {-3, "", "-3s"},
        {0, "", "0s"},
        {59, "59s", "59s"},
        {60, "1m 0s", "1m 0s"},
        {3600, "1h 0m", "60m 0s"},
        {3725, "1h 2m", "62m 5s"},
        {90061, "1d 1h", "1501m 1s"},
    };
    for (const auto& [seconds, largestUnits, minutes] : kCases) {
        EXPECT_EQ(SystemUtil::GetSecondsToString(seconds), largestUnits);
        EXPECT_EQ(SystemUtil::TimeString(seconds), minutes);
    }
}

TEST_F(TextsTest, EveryGradeAndClassHasItsMarks) {
    EXPECT_EQ(CardColor::GetNameTitleColor(1), "[aaaaaa]");
    EXPECT_EQ(CardColor::GetNameTitleColor(7), "[FFFFFF]");
    EXPECT_EQ(CardColor::GetCardColor(6), "[A566FF]");
    EXPECT_EQ(CardColor::GetDMNameColor(8), "[FF5E00]");
    EXPECT_EQ(CardColor::GetDMNameColor(9), "[E8D9FF]");
    // Starts at -1 on purpose: a value that is no real grade or class must still lead to a sprite
    // that the ui atlas holds.
    for (int value = -1; value <= 7; ++value) {
        for (const std::string& sprite :
             {CardString::GetCardBG(value), CardString::GetCardStar(value), CardString::GetTypeIcon(CardType{value})}) {
            EXPECT_TRUE(Service<Atlases>().Find("ui", sprite)) << sprite;
        }
    }
}

TEST_F(TextsTest, TheWordFilterPassesOverEmptyAndUnreadEntries) {
    const auto package = std::make_shared<MemorySource>();
    package->files["DataTable/Game/SlangText.txt"] =
        "UID\tText\r\n1\tdarn\r\n\r\n\n\theck\r\nx\tunread\r\n5\tlater\r\n";
    SetPackage(package);
    // Adding the component reads the sheet, so the package has to be set first.
    const SlangTextTable& filter = Object::Create("Filter").Add<SlangTextTable>();

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Sheet Error\nError In Cell [uid] Line 5")));
    EXPECT_EQ(filter.Length(), 5);
    EXPECT_EQ(filter.GetSlangText(2)->_text, "heck");
    ASSERT_NE(filter.GetSlangText(3), nullptr) << "the failing row stays as far as it was read";
    EXPECT_EQ(filter.GetSlangText(3)->_text, "");
    EXPECT_EQ(filter.GetSlangText(4), nullptr) << "no row comes after it";
    // Length counts the rows of the sheet, five, while the table holds the four that were begun,
    // the failed one included.
    EXPECT_EQ(filter.Table().size(), 4u);
    EXPECT_TRUE(filter.ContainsSlang("oh heck"));
    // Matching is case-sensitive, and the words from the failed row on were never learnt. The
    // entries with empty text must be skipped, since an empty string is found in every text.
    EXPECT_FALSE(filter.ContainsSlang("Darn, unread later"));
    // A word becomes two stars whatever its length, also inside a longer word, so "darned" turns
    // into "**ed".
    EXPECT_EQ(filter.MaskSlang("darn heck darned"), "** ** **ed");
}

TEST_F(TextsTest, TheStoredFormIsWrittenAndReadCellByCell) {
    const std::string word(130, 'x');
    std::string stream;
    TableInfo writer;
    writer.WriteInfo(stream);
    writer.BinaryWrite(true);  // The header.
    writer.BinaryWrite(1);
    writer.BinaryWrite(-7);
    writer.BinaryWrite(word);
    // Each cell is its text behind a length, written seven bits to a byte, lowest first, with the
    // high bit set when more follow. 130 is 2 + 1 * 128, hence 0x82 and 1. The octal escape in
    // \0011 ends after three digits, so it is length 1 and then the digit 1, the row count.
    ASSERT_EQ(stream, "\4True\0011\2-7\x82\1" + word);

    const auto package = std::make_shared<MemorySource>();
    package->files = {{"whole", stream}, {"cut", stream.substr(0, 20)}, {"huge", "\1h\0119999999999"}};
    SetPackage(package);
    SlangTextTable& filter = *SlangTextTable::Instance;
    filter.ReadBinaryAsset("whole");
    ASSERT_EQ(filter.Length(), 1);
    EXPECT_EQ(filter.GetSlangText(0)->_uid, -7);
    EXPECT_EQ(filter.GetSlangText(0)->_text, word);

    // Empties the list, so that the next check sees what the cut file alone logs.
    TakeErrors();
    // Twelve of the twenty bytes go on the earlier cells and the word's length, leaving 8 of the
    // 130 letters. That costs the row its text and logs an error, but does not throw.
    filter.ReadBinaryAsset("cut");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Sheet Error")));
    EXPECT_EQ(filter.GetSlangText(0)->_text, "");
    // The length \011 is nine, so the row count reads 999999999 with no rows behind it. Such a
    // count is refused with an exception, as is an asset that does not exist.
    EXPECT_THROW(filter.ReadBinaryAsset("huge"), std::invalid_argument);
    EXPECT_THROW(filter.ReadBinaryAsset("absent"), std::invalid_argument);
}

TEST_F(TextsTest, TypesAreListedByNameAndObjectsSerialised) {
    std::vector<std::string_view> boxes;
    for (const ComponentType& type : SystemUtil::GetInheritedClass<ButtonBox>()) {
        boxes.push_back(type.name);
    }
    // Sorted by name, and without the base class itself. A type that nothing derives from gives an
    // empty list.
    EXPECT_THAT(boxes, ElementsAre("InputMessageBoxUI", "MessageBoxUI"));
    EXPECT_THAT(SystemUtil::GetInheritedClass<DataTables>(), ElementsAre());

    EXPECT_THAT(SystemUtil::ToByteArray(C2S_HeroLock{7}).value(), ElementsAre(7, 0));
    // An object too large for the buffer gives no value at all, not a shortened one.
    EXPECT_EQ(SystemUtil::ToByteArray(std::string(40000, 'a')), std::nullopt);
}

TEST(DataTableTest, ReadsTypedCellsAndRefusesWhatIsNotThere) {
    const DataTable table("Speed\tOn\tDay\n 1.5\tTRUE\tkWed\n\t\t\n2\tyes\t5\nshort\n", "sheet");
    // Column names ignore case, and blanks around a cell are dropped before it is parsed.
    EXPECT_EQ(table.GetFloat(0, "speed"), 1.5f);
    EXPECT_TRUE(table.GetBool(0, "ON"));
    EXPECT_EQ(table.GetEnum<DayOfWeekEnum>(0, "Day"), DayOfWeekEnum::kWed);
    // An empty enum cell reads as the value zero, kSun. Below, a number is accepted in place of a
    // name, so 5 is kFri.
    EXPECT_EQ(table.GetEnum<DayOfWeekEnum>(1, "Day"), DayOfWeekEnum::kSun);
    EXPECT_EQ(table.GetEnum<DayOfWeekEnum>(2, "Day"), DayOfWeekEnum::kFri);
    EXPECT_THROW(table.GetBool(2, "On"), std::invalid_argument);
    // Row 3 has a single cell, so the column exists but the row does not reach it. That is a
    // different exception from a cell that cannot be parsed, such as "yes" for a bool.
    EXPECT_THROW(table.GetString(3, "On"), std::out_of_range);
    EXPECT_THAT([&] { table.GetInt(0, "Size"); }, ThrowsMessage<std::exception>(HasSubstr("Can't Find Cell [Size]")));
    EXPECT_EQ(DataTable("", "empty").Length(), 0);
}

TEST(EncodingsTest, Base64GoesThroughTheChosenEncoding) {
    using namespace SystemUtil;
    // The default encoding is the Korean multibyte one: B0 A1 for the syllable and 41 for A.
    // UTF-16 below is low byte first, 00 AC 41 00.
    EXPECT_EQ(Base64Encode("가A"), "sKFB");
    EXPECT_EQ(Base64Decode("sKFB"), "가A");
    EXPECT_EQ(Base64Encode("가A", Encoding::kUtf16), "AKxBAA==");
    // This pair goes through ASCII, so a letter outside it is lost as a question mark and the
    // round trip is not exact.
    EXPECT_EQ(DecodeFrom64(EncodeTo64("a가b")), "a?b");
    EXPECT_EQ(Base64Encode(""), "");
    EXPECT_EQ(Base64Decode("not*base64"), std::nullopt);
    // The leading FE FF marks the bytes as UTF-16 with the high byte first, so AC 01 is read as
    // U+AC01.
    EXPECT_EQ(BytesToString("\xFE\xFF\xAC\x01"), "각");
    EXPECT_EQ(BytesToString("\xFE\xFF\xD8\x3D\xAC\x01"), "?각") << "half a pair spoils only itself";
    // The length is given because the result holds a zero byte, at which a plain literal would
    // end.
    EXPECT_EQ(Multibyte2Unicode("A"), std::string("A\0", 2));
}

}  // namespace
}  // namespace ff
