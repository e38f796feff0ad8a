// What the start-up decides without a screen: settings, versions, stored logins, nicknames and asset look-ups.
#include <nlohmann/json.hpp>

#include "core/platform/BuildConfig.h"
#include "core/platform/LoadCDNConfigJSON.h"
#include "core/platform/PlatformHelper.h"
#include "core/platform/Version.h"
#include "core/resources/ResourceManager.h"
#include "core/text/PackagedTables.h"
#include "engine/base/Files.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "startup/login/Encryptor.h"
#include "startup/login/GameSaveDataManager.h"
#include "startup/login/Nickname.h"
#include "tests/support/engine/MemorySource.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Calls the start-up's decisions directly and compares what they return, store or log, without
// playing any screen. Plain functions are called as they are, while components are first put on a
// bare object by Make. Settings, device and build configuration are shared services, so a test
// sets them before the call that reads them. The tables of cases put inputs side by side that
// differ in one respect, which shows which rule decides.
class StartUpRules : public WorldTest {
protected:
    // Puts the default configuration back before each test, since one of them changes it through
    // the shared service.
    StartUpRules() { Service<BuildConfig>() = BuildConfig::Default(); }

    template <class T>
    static T& Make() {
        // The classes under test are components and need an object to live on; nothing else is on
        // it.
        return Object::Create("Holder").Add<T>();
    }
};

// Each text has one thing to complain about, and the message must lead to it: by the setting's
// full path, such as "servers.asia" for a port above 65535, or by the file's name when the text
// cannot be read as a whole.
TEST_F(StartUpRules, ABadSettingIsNamed) {
    std::string deep;
    for (int level = 0; level < 20000; ++level) {
        deep += R"({"servers": )";
    }
    // Closes all 20000 levels, so the text is well-formed JSON and its depth is the one reason to
    // refuse it. The limit of 32 has to act early enough that such depth does not exhaust the
    // stack.
    deep += "1" + std::string(20000, '}');
    const std::pair<std::string, const char*> cases[] = {
        {R"({"cipherKey": "short"})", "\"cipherKey\" must be"},
        {R"({"appVersion": "1..2"})", "\"appVersion\" must be"},
        {R"({"useBundles": 1})", "\"useBundles\" must be"},
        {R"({"serverType": "moon"})", "\"serverType\" must be"},
        {R"({"servers": {"asia": "host:70000"}})", "\"servers.asia\" must be"},
        {R"({"pages": {"forum": "file:///x"}})", "\"pages.forum\" must be"},
        {R"({"pages": {"forun": ""}})", "no setting \"pages.forun\""},
        {"{", "mine.jsonc: "},
        {deep, "mine.jsonc: the file nests deeper than 32 levels"},
    };
    const TemporaryFolder folder;
    for (const auto& [text, complaint] : cases) {
        ReplaceFile(folder.Path() / "mine.jsonc", text);
        // Reads into a new BuildConfig for each row, so that nothing from an earlier file takes
        // part.
        EXPECT_THAT([&] { BuildConfig().Read(folder.Path() / "mine.jsonc"); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

TEST_F(StartUpRules, PagesGivenAsPathsFollowTheConfigurationHost) {
    BuildConfig config = BuildConfig::Default();
    EXPECT_EQ(config.pages.forum, "http://127.0.0.1:8780/community.html");

    const TemporaryFolder folder;
    ReplaceFile(
        folder.Path() / "mine.jsonc",
        R"({"configurationHost": "https://content.example.com/", "pages": {"reviewSite": "https://x.example"}})");
    // Reading adds to what is already set. The file does not mention the forum, yet its address
    // moves to the new host because it is kept as a path until then; the host's closing slash is
    // not doubled.
    config.Read(folder.Path() / "mine.jsonc");
    EXPECT_EQ(config.pages.forum, "https://content.example.com/community.html");
    EXPECT_EQ(config.pages.reviewSite, "https://x.example");

    // The first port serves the pages. A page given as a full address, like reviewSite, stays
    // where it was.
    config.UseLocalServer(9000, 9001);
    EXPECT_EQ(config.pages.otherStore, "http://127.0.0.1:9000/store.html");
    EXPECT_EQ(config.pages.reviewSite, "https://x.example");
}

// Parts are compared as numbers from the left, so 1.9 is older than 1.10, though as text it would
// sort after it.
TEST_F(StartUpRules, TheFirstDifferingPartOfAVersionDecides) {
    const std::pair<const char*, const char*> olderAndNewer[] = {
        {"1.1.5", "1.2.0"}, {"1.0.9", "1.1"}, {"1.9", "1.10"}, {"1.0", "1.0.1"}, {"", "0.1"}};
    for (const auto& [older, newer] : olderAndNewer) {
        // Checks both directions, so that a comparison which favours one side cannot pass.
        EXPECT_TRUE(CompareVersions(older, newer) < 0) << older;
        EXPECT_TRUE(CompareVersions(newer, older) > 0) << older;
    }
    EXPECT_TRUE(CompareVersions("1.2", "1.2.0.0") == 0);
}

TEST_F(StartUpRules, TheDefaultLanguageFollowsTheDeviceOrTheStoreAndIsChosenOnce) {
    const struct {
        const char* device;
        bool movoStore;
        int stored;
    } cases[] = {{"ko", false, 23}, {"id", false, 10}, {"en", true, 23}};
    for (const auto& [device, movoStore, stored] : cases) {
        // Empties the stored settings; otherwise the language chosen for the previous row would be
        // kept.
        Service<Settings>() = {};
        Service<Device>().language = device;
        Service<BuildConfig>().movoStore = movoStore;
        PlatformHelper::GetGameLanguage();
        EXPECT_EQ(Service<Settings>().GetInt("VORQ_Lang"), stored);
    }
    // The device and the store are still those of the last row, which would choose 23. The stored
    // 20 wins over them and reads back as Indonesian. A device set to "id" stores 10 above, so
    // that language is not a default but has to be chosen.
    Service<Settings>().SetInt("VORQ_Lang", 20);
    EXPECT_EQ(PlatformHelper::GetGameLanguage(), Language::kIndonesian);
}

TEST_F(StartUpRules, TheLastNoticeWinsAndAnIncompleteOneLoadsNothing) {
    auto document = nlohmann::json::parse(*ReadFile(ContentFolder() / "cdn/CDN/Real/AndroidConfig.json"));
    auto last = document["notice"][0];
    // The types are swapped on purpose: a number given as text and a version given as a number.
    // They must come out as 7 and "2.5".
    last.update({{"serveruse", "7"}, {"openVersion", 2.5}, {"bundleAosUrl", "http://cdn/v"}});
    document["notice"].push_back(last);
    // Copied after the extra notice was added. Its last notice is therefore complete, and the gap
    // in the first one must still spoil the whole document.
    auto incomplete = document;
    incomplete["notice"][0].erase("buyEventEng");

    LoadCDNConfigJSON& loader = Make<LoadCDNConfigJSON>();
    for (const std::string& bad : {incomplete.dump(), std::string("<html>"), std::string(R"({"notice": 1})")}) {
        loader.ProcessCDNConfig(bad);
        EXPECT_FALSE(loader.IsLoaded()) << bad;
    }
    // Uses the same loader as the failures above, so a refused document must not keep a later one
    // from loading.
    loader.ProcessCDNConfig(document.dump());
    EXPECT_EQ(RemoteConfig().serveruse, 7);
    EXPECT_EQ(RemoteConfig().openVersion, "2.5");
    EXPECT_EQ(RemoteConfig().bundleAosUrl, "http://cdn/v1.0.0/");
}

// The cipher texts are those of `openssl enc -des-cbc`.
TEST_F(StartUpRules, TheLoginIsStoredEnciphered) {
    GameSaveDataManager& saved = Make<GameSaveDataManager>();
    saved.SaveMemberInfo("한글ab", LoginTypeEnum::kLoginType_Google);
    // The id has 8 bytes in UTF-8, three for each Korean letter and one for each Latin one.
    // Padding adds a whole block of 8, and the 16 bytes make 24 characters of Base64.
    EXPECT_EQ(Service<Settings>().GetString("u57hVPZdh1c="), "VzmCnAEo063jdyDzPiSlkg==");

    // An empty id does not overwrite the stored one, but the login type is still updated.
    saved.SaveMemberInfo("", LoginTypeEnum::kLoginType_Guest);
    EXPECT_EQ(saved.getUserId(), "한글ab");
    EXPECT_EQ(Service<Settings>().GetInt("LoginType"), 3);

    // The first is not Base64, the second holds 6 bytes, which is no whole block, and the third is
    // one block of 8. All must read as no id and not throw.
    for (const char* damaged : {"not base64", "VzmCnAEo", "VzmCnAEo060="}) {
        Service<Settings>().SetString("u57hVPZdh1c=", damaged);
        EXPECT_EQ(saved.getUserId(), "") << damaged;
    }
}

TEST_F(StartUpRules, AnInvitationWaitsThirtyOneDays) {
    GameSaveDataManager& saved = Make<GameSaveDataManager>();
    saved.SaveInviteFriend("1", "2");
    Time::AdvanceCalendar(86400);
    // 31 days are 2678400 seconds; one day of 86400 has passed, which leaves 2592000.
    EXPECT_EQ(saved.GetInviteFriendTime("1", "2"), 2592000);
    // The order of the two ids matters: the invitation is kept for 1 and 2, not for 2 and 1.
    EXPECT_EQ(saved.GetInviteFriendTime("2", "1"), 0);
}

TEST_F(StartUpRules, ANicknameReportsItsFirstProblem) {
    const TableInfo filter[] = {{1, ""}, {2, "mud"}, {3, "bog"}};
    // Several names have more than one problem, and the order of the checks decides which is told.
    // "mud 56789" has nine characters, so its length comes before its word and its space. "bog
    // mud" names mud because that row stands earlier in the filter. The filter minds capitals, so
    // MUD passes, while the built-in word is caught as aDmin too. Eight Korean letters fit, as
    // characters are counted and not bytes.
    const std::pair<const char*, std::optional<NicknameProblem>> cases[] = {
        {"", {}},
        {"가나다라마바사아", {}},
        {"MUD", {}},
        {"mud 56789", {{"MakeNickNameResult.eBadNickName"}}},
        {"bog mud", {{"SlangTextCheck", "mud"}}},
        {"an aDmin", {{"SlangTextCheck"}}},
        {"a b", {{"NicknameEmptySpace"}}},
        {"Rob\u200Bin", {{"NicknameInvisibleCharacter"}}},
        {"\u202Enibor", {{"NicknameInvisibleCharacter"}}},
    };
    for (const auto& [name, problem] : cases) {
        EXPECT_EQ(FindNicknameProblem(name, filter), problem) << name;
    }
}

TEST_F(StartUpRules, OnlyTheFirstFittingBundleIsSearchedAndMissesAreRemembered) {
    const auto arts = std::make_shared<MemorySource>();
    const auto characters = std::make_shared<MemorySource>();
    arts->files["Tree.glb"] = "tree";
    characters->files["H01.glb"] = "hero";
    ResourceManager& resources = Make<ResourceManager>();
    resources.AddBundle("BundleData/Arts", arts);
    // This path lies inside the first bundle's, so a look-up below it fits both.
    resources.AddBundle("BundleData/Arts/Character", characters);

    // Neither the capitals, the folder in between nor the file's ending matter here. The type
    // does: the same path asked for as a TextAsset finds nothing.
    EXPECT_EQ(resources.RetrieveObject<Template>("bundledata/ARTS/Any/tree").Read(), "tree");
    EXPECT_FALSE(resources.RetrieveObject<TextAsset>("BundleData/Arts/Any/Tree"));
    EXPECT_FALSE(resources.RetrieveObject<Template>("BundleData/Arts/Character/H01"));
    EXPECT_FALSE(resources.RetrieveObject<Template>("BundleData/Arts/Character/H01"));
    // H01 was asked for twice but is reported once, because the second look-up meets the
    // remembered miss.
    EXPECT_THAT(TakeErrors(), ElementsAre("Bundle Data Not Found \"bundledata/arts/character/h01\"."));
}

}  // namespace
}  // namespace ff
