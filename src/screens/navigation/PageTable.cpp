/*
 * Maps each lobby page to a constant row that says where back leads, how the top bar changes and
 * which screen is covered. The rows are searched by page, so their order carries no meaning and
 * they can be grouped by topic. A compile-time check makes sure that each page has one row, which
 * leaves only kStateNone and values outside the enumeration without a result. Nothing here changes
 * at run time; callers apply what the row says.
 */
#include "screens/navigation/PageTable.h"

#include <algorithm>

namespace ff {
namespace {

using enum LobbyPage;
using enum PageRow::Bar;
using Cover = PageRow::Cover;

constexpr unsigned PP = kBarPlayPoint;
constexpr unsigned SP = kBarSpecialPlayPoint;
constexpr unsigned Topaz = kBarTopaz;
// Rows mostly switch these three together. The battle lobby is the exception: it turns gold and
// ruby on but topaz off, so it names the bits one by one.
constexpr unsigned Money = kBarGold | kBarRuby | kBarTopaz;
constexpr unsigned Awake = kBarAwakeStone;
constexpr unsigned Soul = kBarSoulStone;
constexpr unsigned Mail = kBarMail;
constexpr unsigned Profile = kBarProfile;
// Leaves out the awake stone. A page that turns Counters off therefore keeps that element as it
// was, unless its row names Awake too, as kHeroInfo does.
constexpr unsigned Counters = PP | SP | Money | Soul;

// clang-format off
constexpr PageRow kPages[] = {
    // Page, parent, bar, title, elements on, elements off, the page that it covers.
    {kLobby, kStateNone, kRefresh, "", PP | Money | Mail | Profile, SP | Awake},
    {kBattleLobby, kLobby, kRefresh, "BattleLobby", PP | kBarGold | kBarRuby | Profile, SP | Topaz | Awake | Mail},

    // From the main lobby
    {kMailBox, kLobby, kSetUp, "MailBox", PP | SP | Money, Mail | Profile, kLobby},
    {kSelectSoulStone, kMailBox, kSetUp, "SoulStoneSelectUI", PP | Money, SP, kMailBox},
    {kShop, kStateNone, kSetUp, "Shop", PP | Money | Awake, SP | Mail | Profile, kLobby},
    {kCommander, kLobby, kSetUp, "Commander", PP | Money, SP | Mail | Profile},
    {kMissionUI, kLobby, kRefresh, "MissionInfo", PP | Money, SP | Mail | Profile, kLobby},
    {kScenariBookUI, kLobby, kRefresh, "ScenarioBookUI", 0, Counters | Mail | Profile, kLobby},
    {kGuideUI, kLobby, kRefresh, "GuideUI", 0, Counters | Mail | Profile, kLobby},
    {kHeroBible, kLobby, kSetUp, "HeroBible", PP | Money, SP | Mail | Profile, kLobby},
    {kHeroBibleHeroInfo, kHeroBible, kActivate, "", 0, Counters | Mail, kHeroBible, Cover::kDeactivate},

    // Heroes
    {kHeroManage, kStateNone, kRefresh, "HeroManage", PP | Money | Soul, SP | Mail | Profile},
    {kSoulStonePopupUI, kHeroManage},
    {kHeroInfo, kHeroManage, kActivate, "", 0, Counters | Awake | Mail, kHeroManage},
    {kHeroEnchant, kHeroInfo, kActivate, "HeroEnchant", Money, PP | SP | Profile, kHeroInfo},
    {kHeroSynthesize, kHeroInfo, kActivate, "HeroSynthesize", Money, PP | SP | Profile, kHeroInfo},
    {kHeroBeyond, kHeroInfo, kActivate, "HeroBeyond", Money, PP | SP | Profile, kHeroInfo},
    {kHeroUltimateEnchant, kHeroInfo, kActivate, "HeroUltimateEnchant", Money, PP | SP | Profile, kHeroInfo},
    {kHeroEvolution, kHeroInfo, kActivate, "HeroEvolution", Money, PP | SP | Profile, kHeroInfo},
    {kHeroSell, kHeroInfo, kActivate, "HeroSell", Money, PP | SP | Profile, kHeroInfo},
    {kHeroAwakeUI, kHeroInfo, kActivate, "HeroAwake", Money, PP | SP | Profile, kHeroInfo},

    // Items
    {kItemInven, kHeroInfo, kRefresh, "ItemInven", PP | Money | Awake, SP | Profile, kHeroInfo},
    {kItemEnchant, kItemInven, kRefresh, "ItemEnchant", PP | Money, SP | Profile, kItemInven},
    {kItemSell, kItemInven, kRefresh, "ItemSell", PP | Money, SP, kItemInven},
    {kItemSynthesize, kItemInven, kRefresh, "EquipmentCombination", PP | Money, SP | Profile, kItemInven},
    {kItemAwakePopupUI, kItemInven, kRefresh, "EquipmentAwake", PP | Money | Awake, SP | Profile, kItemInven,
     Cover::kActivate},

    // Game modes
    {kAdventureReady, kBattleLobby},
    {kAdvDropInfoUI, kBattleLobby},
    {kArenaInfo, kBattleLobby, kSetUp, "ArenaInfo", SP | Money, PP | Profile},
    {kArenaReady, kArenaInfo},
    {kBossBattleInfo, kBattleLobby, kSetUp, "BossInfo", Money, PP | SP | Profile},
    {kBossBattleReady, kBossBattleInfo},
    {kTowerLobby, kBattleLobby, kSetUp, "ChallangeTower", Money, PP | SP | Mail | Profile},
    {kTowerBattleReady, kTowerLobby},
    {kDailyDungeonLobby, kBattleLobby, kSetUp, "DailyDungeon", PP | Money, SP | Mail | Profile},
    {kMiningDungeonUI, kBattleLobby, kSetUp, "MiningDungeon", Money | Awake, PP | SP | Profile, kLobby},
    {kMiningDungeonBattleReady, kMiningDungeonUI},

    // Other players
    {kFriend, kLobby, kRefresh, "GameFriend", PP | Money, SP | Mail | Profile, kLobby},
    {kGuild, kLobby, kRefresh, "Guild", PP | Money, SP | Mail | Profile, kLobby},
    {kOtherGuildInfo, kGuild, kSetUp, "Guild", PP | Money, SP | Mail},
    {kGuildMemberSetup, kGuild},
    {kOtherUserLobby, kStateNone, kSetUp, "FriendInfo", 0, Counters | Mail},
    {kOtherUserHeroInven, kOtherUserLobby, kBlankTitle},
};
// clang-format on

// Every page but none has exactly one row.
constexpr bool HasEachPageOnce() {
    // Starts at 1 because kStateNone has no row. The values must run on without gaps: a missing
    // value would find no row and fail the check.
    for (size_t page = 1; page < MemberCount(LobbyPage{}); ++page) {
        // Counting, not just finding, also catches a page that is listed twice; FindPageRow would
        // return the first row and never reach the second.
        const auto rows = std::ranges::count(kPages, static_cast<LobbyPage>(page), &PageRow::page);
        if (rows != 1) {
            return false;
        }
    }
    // The loop cannot see a row for value 0 or for one past the end, but such a row makes the
    // table too long. With 5 members, values 1 to 4 need exactly 4 rows.
    return std::size(kPages) == MemberCount(LobbyPage{}) - 1;
}
// Stops the build when a new page has no row, or when a copied row keeps its old page.
static_assert(HasEachPageOnce());

}  // namespace

// The row has static storage, so the pointer may be kept. Test it for null first, since kStateNone
// is a valid argument without a row.
const PageRow* FindPageRow(LobbyPage page) {
    // Nothing ties a row's position to its page's value, so the value cannot serve as an index.
    const auto row = std::ranges::find(kPages, page, &PageRow::page);
    // The end pointer must not be read, so a miss is turned into null here.
    return row == std::end(kPages) ? nullptr : row;
}

}  // namespace ff
