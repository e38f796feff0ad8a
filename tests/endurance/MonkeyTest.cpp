// Random taps, drags, typing and back keys, let loose on every page and pop-up that the lobby opens and in every kind
// of battle. The game must neither fault nor strand the player: each round ends with the back key and the dialogs
// leading to the main lobby, and the next round walks back to the same starting point.
#include <gtest/gtest.h>

#include "engine/text/Strings.h"
#include "tests/endurance/Endurance.h"

namespace ff::drive {
namespace {

struct Start {
    std::string_view name;
    // How the run begins: a login, and whatever the account needs first. Empty for the title.
    std::string_view account;
    // From the main lobby to the starting point, as a player gets there. Each round takes it again.
    std::string way;
};

// A battle's way ends once the fight is under way.
std::string Fight(std::string_view way) {
    return fmt::format("{}\nuntil shown Button_GiveUp within 60", way);
}

// The modes whose page leads to the ready page, where the battle starts.
std::string FightFromReadyPage(std::string_view way) {
    return Fight(fmt::format("{}\nuntil shown BattleReadyUI\nwait 0.3\ntap Button_BattleStart", way));
}

// A battle's way that goes on to what the battle ends on, once its button can be pressed.
std::string Result(std::string_view way) {
    return fmt::format("{}\nuntil reachable BattleResultPanel/_closeButton within 240", way);
}

constexpr std::string_view kVeteran = "setting BattleSpeed 2\nlogin veteran";
constexpr std::string_view kNewPlayer = "setting BattleSpeed 2\nlogin new";
// The guild boss is fought from a guild's page, so the veteran joins the first guild that the search offers.
constexpr std::string_view kGuildMember = R"(setting BattleSpeed 2
login veteran
tap Button_Guild
until shown _guildMakeUI
until hidden WaitUI
tap Tab_Toggles3
until shown SearchGuildSlotUI
until hidden WaitUI
tap SearchGuildSlotUI/Button_Join
until received S2C_GuildJoin
until hidden WaitUI
tap MessageBoxUI/_okButton
until shown GuildMemberSlotUI
home)";
// A guild of the veteran's own, which one newcomer has joined, so that the master has a member to change.
constexpr std::string_view kGuildMaster = R"(setting BattleSpeed 2
login veteran
tap Button_Guild
until shown _guildMakeUI
until hidden WaitUI
type Input_GuildName Lanterns
type Input_GuildProfile All welcome
tap Button_Create
until contains MessageBoxUI "has been founded"
tap MessageBoxUI/_okButton
until shown GuildMemberSlotUI
tap Tab_Toggles5
until shown GuildJoinWaitUserSlotUI
until hidden WaitUI
tap GuildJoinWaitUserSlotUI/Button_Accept
until contains MessageBoxUI "has joined the guild"
tap MessageBoxUI/_okButton
home)";

// A login of two accounts, the second without a nickname, and the way to the terms, which a game whose player has
// never agreed to them shows after the title's touch, and on from there to the sign-in and to the accounts.
constexpr std::string_view kTwoAccounts = "setting BattleSpeed 2\nserver account veteran new\nlogin";
const std::string kToTerms =
    "relaunch\nsetting AcceptTerms 0\nuntil shown MainTitleUI/Label_Touch\ntap TouchArea\nuntil reachable _toggle0";
const std::string kToSignIn = kToTerms + "\ntap _toggle0\ntap _toggle1\ntap Button_Agree";
const std::string kToAccounts = kToSignIn + "\ntap _guestLoginButton";

// The hero list scrolled down to the novices of grade 1, and the item box of the six-star hero.
const std::string kNovices =
    "tap Button_Hero\nuntil reachable HeroListUI/_list\ndrag HeroListUI/_list 0 3000\nwait 1\n"
    "drag HeroListUI/_list 0 3000\nwait 1\ndrag HeroListUI/_list 0 3000\nwait 1\n";
const std::string kItemBox =
    "tap Button_Hero\ntap HeroListSlot_1006\ntap _button_ItemManage\nuntil shown ItemInvenUI\n";
// The hero list from its top, wherever an earlier round left it. The summaries of a hero's growth spend heroes or
// change them, so their ways first give the account fresh heroes of the kinds that they take.
const std::string kHeroListTop =
    "tap Button_Hero\nuntil shown HeroListUI/_list\nwait 1\ndrag HeroListUI/_list 0 -9000\nwait 1\n"
    "drag HeroListUI/_list 0 -9000\nwait 1\n";

const Start kStarts[] = {
    // Before the login, and the lobby itself.
    {"Title", "", "relaunch\nuntil shown MainTitleUI/Label_Touch"},
    {"NewPlayersLobby", kNewPlayer, ""},
    {"Lobby", kVeteran, ""},
    {"Chat", kVeteran, "tap Button_Chat"},
    {"Options", kVeteran, "tap Button_Option"},
    {"Profile", kVeteran, "tap _userProfileObj\nuntil shown ChangeNickNameUI"},

    // The lobby's pop-ups.
    {"DailyGift", kVeteran, "tap Button_DayReward\nuntil shown DayRewardUI"},
    {"LevelGifts", kVeteran, "tap Button_LevelReward\nuntil shown GrowthSupportBoxUI"},
    {"MonthlyPack", kVeteran, "tap BuyItem_MonthlyPack\nuntil shown PackagePopupUI"},
    {"GrowthPack", kVeteran, "tap BuyItem_GrowthPack\nuntil shown PackagePopupUI"},
    {"EventBox", kVeteran, "tap Button_EventBox\nuntil shown MessageBoxUI"},
    {"EventBoxList", kVeteran, "tap Button_EventBoxInfo\nuntil shown MileageBoxListUI"},
    {"SpecialEdition", kVeteran, "tap Obj_SpecialEditionButton\nuntil shown SpecialEditionUI"},
    {"StayGift", kVeteran, "tap Button_ConnectionEvent\nuntil shown ConnectionRewardUI"},
    {"GoldBoost", kVeteran, "tap Button_GoldBuff/Tappable\nuntil shown MessageBoxUI"},
    {"AdvertKey", kVeteran, "tap Button_VideoAdKey\nuntil shown MessageBoxUI"},
    {"Achievements", kVeteran, "tap Button_Achievements\nuntil shown PlaceholderUI"},
    {"FreeCharge", kVeteran, "tap Obj_FreeChargeButton\nuntil shown PlaceholderUI"},
    {"FirstClearRewards", kNewPlayer, "tap Button_Battle\ntap Button_FirstClear1\nuntil shown _firstClearUI"},
    {"PurchaseBonus", kVeteran, "tap Button_Shop\ntap Button_PurchaseBonus\nuntil shown PurchaseBonusUI"},
    {"MailReceivedAll", kNewPlayer, "tap _mailBoxButton\ntap Button_ReceiveAll\nuntil shown PresentAllRecvUI"},
    {"SoulStoneSummon", kVeteran, "tap Button_Hero\ntap Tab2\ntap HeroSoulStoneSlot[0]\nuntil shown SoulStonePopupUI"},
    {"GuildMarks", kVeteran, "tap Button_Guild\ntap Button_SelectMark\nuntil shown Obj_SelectGuildMark"},

    // The lobby's pages and what they open.
    {"Heroes", kVeteran, "tap Button_Hero"},
    {"HeroDetails", kVeteran, "tap Button_Hero\ntap HeroListUI/@OnSlotClick\nuntil shown HeroInfoUI"},
    {"HeroItems", kVeteran, "tap Button_Hero\ntap HeroListUI/@OnSlotClick\ntap _button_ItemManage"},
    {"Team", kNewPlayer, "tap Button_Hero\ntap HeroListSlot_1041\ntap _button_SetTeam"},
    {"SoulStones", kVeteran, "tap Button_Hero\ntap Tab2"},
    // A hero's growth pages, each for a hero that it takes, and the items' own pages.
    {"HeroEnchant", kVeteran,
     kNovices + "tap HeroListSlot_1081\nuntil shown HeroInfoUI\ntap _button_Enchant\nuntil shown HeroEnchantUI"},
    {"HeroSell", kVeteran,
     kNovices + "tap HeroListSlot_1081\nuntil shown HeroInfoUI\ntap _button_SellHero\nuntil shown HeroSellUI"},
    {"HeroBeyond", kVeteran,
     "tap Button_Hero\ntap HeroListSlot_1006\ntap _button_HeroBeyond\nuntil shown HeroBeyondUI"},
    {"HeroAwakening", kVeteran,
     "tap Button_Hero\ntap HeroListSlot_1006\ntap Obj_HeroAwakeButton\nuntil shown HeroAwakeUI"},
    {"HeroSlots", kVeteran,
     "tap Button_Hero\ntap HeroListSlot_1006\ntap _button_HeroUltimateEnchant\nuntil shown HeroUltimateEnchantUI"},
    {"HeroEvolution", kVeteran,
     "tap Button_Hero\ntap HeroListSlot_1095\ntap _button_HeroEvolution\nuntil shown HeroEvolutionUI"},
    {"HeroCombination", kVeteran,
     "tap Button_Hero\nuntil reachable HeroListUI/_list\ndrag HeroListUI/_list 0 700\nwait 1\n"
     "drag HeroListUI/_list 0 700\nwait 1\ntap HeroListUI/HeroListSlot_1005\ntap _button_Combination\n"
     "until shown HeroSynthesizeUI"},
    {"ItemEnchant", kVeteran,
     kItemBox + "drag ItemList 0 430\nwait 1\ntap ItemListSlot_6/Obj_EnchantButton\nuntil shown ItemEnchantUI"},
    {"ItemSell", kVeteran, kItemBox + "tap Button_Sell\nuntil shown ItemSellUI"},
    {"ItemSynthesis", kVeteran, kItemBox + "tap ItemListSlot_1/Obj_SynthesizeButton\nuntil shown ItemSynthesizeUI"},
    {"ItemAwakening", kVeteran, kItemBox + "tap ItemListSlot_0/Obj_ItemAwakeButton\nuntil shown ItemAwakePopupUI"},
    {"HeroBoxExtension", kVeteran, "tap Button_Hero\ntap InventoryUI/Button_Extend\nuntil shown MessageBoxUI"},
    {"Commander", kVeteran, "tap Button_Commander"},
    {"Codex", kVeteran, "tap Button_Bible"},
    {"CodexHero", kVeteran, "tap Button_Bible\ntap HeroBibleSlot_1006\nuntil shown HeroBibleHeroInfoUI"},
    {"Missions", kVeteran, "tap Button_Mission"},
    {"Friends", kVeteran, "tap Button_Friend"},
    {"FriendsLobby", kVeteran,
     "tap Button_Friend\nuntil reachable Button_Visit\ntap Button_Visit\nuntil shown OtherUserLobbyUI"},
    {"FriendsHeroes", kVeteran,
     "tap Button_Friend\nuntil reachable Button_Visit\ntap Button_Visit\nuntil shown OtherUserLobbyUI\n"
     "tap Button_HeroInven\nuntil shown Obj_HeroInven"},
    {"Guild", kVeteran, "tap Button_Guild"},
    {"OtherGuild", kVeteran,
     "tap Button_Guild\ntap Tab_Toggles6\ntap GuildRankListSlot[0]\nuntil shown OtherGuildInfoUI"},
    {"GuildMember", kGuildMember, "tap Button_Guild\nuntil shown GuildMemberSlotUI"},
    {"GuildMemberSetup", kGuildMaster,
     "tap Button_Guild\nuntil shown GuildMemberSlotUI[1]\nuntil hidden WaitUI\n"
     "tap GuildMemberSlotUI[1]/Obj_SetupButton\nuntil shown GuildMemberSetupUI"},
    {"Shop", kVeteran, "tap Button_Shop"},
    {"Mailbox", kNewPlayer, "tap _mailBoxButton"},
    {"Guide", kVeteran, "tap Button_Guide"},
    {"StoryBook", kVeteran, "tap Button_ScenarioBook"},

    // The map and the modes' pages.
    {"Map", kVeteran, "tap Button_Battle"},
    {"Preparation", kVeteran, "tap Button_Battle\ntap Button_Stage1"},
    {"DropInfo", kVeteran, "tap Button_Battle\ntap Button_DropInfo"},
    {"DailyDungeonPage", kVeteran, "tap Button_Battle\ntap Button_DailyDungeon"},
    {"MinePage", kVeteran, "tap Button_Battle\ntap Button_MiningDungeon"},
    {"TowerPage", kVeteran, "tap Button_Battle\ntap Button_Tower"},
    {"WorldBossPage", kVeteran, "tap Button_Battle\ntap Button_WorldBoss"},
    {"ArenaPage", kVeteran, "tap Button_Battle\ntap Button_Arena"},
    // The preparation pages that the modes open.
    {"ArenaPreparation", kVeteran,
     "tap Button_Battle\ntap Button_Arena\ntap Button_StartArena\nuntil shown BattleReadyUI"},
    {"WorldBossPreparation", kVeteran,
     "tap Button_Battle\ntap Button_WorldBoss\ntap Button_StartBoss\nuntil shown BattleReadyUI"},
    {"TowerPreparation", kVeteran,
     "tap Button_Battle\ntap Button_Tower\nuntil shown _UIObject\ntap _button_BattleStart\nuntil shown BattleReadyUI"},
    {"MinePreparation", kVeteran,
     "tap Button_Battle\ntap Button_MiningDungeon\nuntil shown _uiObj\ntap Button_Dig\nuntil shown BattleReadyUI"},

    // Every kind of battle, started as a player starts it; the monkey begins once the fight is under way.
    {"Adventure", kVeteran, FightFromReadyPage("tap Button_Battle\ntap Button_Stage1")},
    {"Tower", kVeteran,
     FightFromReadyPage("tap Button_Battle\ntap Button_Tower\nuntil shown _UIObject\ntap _button_BattleStart")},
    {"DailyDungeon", kVeteran,
     Fight("tap Button_Battle\ntap Button_DailyDungeon\nuntil shown _uiObj\ntap Button_Enter\ntap "
           "MessageBoxUI/_okButton")},
    {"CrystalMine", kVeteran,
     FightFromReadyPage("tap Button_Battle\ntap Button_MiningDungeon\nuntil shown _uiObj\ntap Button_Dig")},
    {"WorldBoss", kVeteran, FightFromReadyPage("tap Button_Battle\ntap Button_WorldBoss\ntap Button_StartBoss")},
    {"Arena", kVeteran, FightFromReadyPage("tap Button_Battle\ntap Button_Arena\ntap Button_StartArena")},
    {"GuildBoss", kGuildMember,
     Fight("tap Button_Guild\nuntil shown GuildMemberSlotUI\nuntil hidden WaitUI\ntap Tab_Toggles4\nuntil shown "
           "_guildBossUI\nuntil hidden WaitUI\ntap Button_BattleStart")},
    {"HeroPreview", kVeteran,
     Fight("tap Button_Bible\ntap HeroBibleSlot_1006\nuntil shown HeroBibleHeroInfoUI\ntap Button_Preview")},
    {"NewPlayersFirstBattle", kNewPlayer, FightFromReadyPage("tap Button_Battle\ntap Button_Stage1")},
    {"Result", kNewPlayer,
     "tap Button_Battle\ntap Button_Stage1\ntap Button_BattleStart\nuntil shown BattleResultPanel within 120"},

    // The question before quitting, and the pop-ups that show what a summon, a combination, the festival box and an
    // item's magic have given. They come last, so that the starting points above keep their dice.
    {"QuitQuestion", kVeteran, "back\nuntil shown ExitMessageBoxUI"},
    {"NewHero", kVeteran,
     "tap Button_Hero\ntap Tab2\ntap HeroSoulStoneSlot[0]\ntap Button_Summon\ntap MessageBoxUI/_okButton\n"
     "until shown GetCardUI"},
    {"CombinedItem", kVeteran,
     kItemBox + "tap ItemListSlot_1/Obj_SynthesizeButton\nuntil shown ItemSynthesizeUI\n"
                "tap ItemListSelectSlot_0/_toggle\ntap Button_SynthesizeStart\nuntil shown GetItemUI"},
    {"FestivalBoxItems", kVeteran, "tap Button_EventBox\ntap MessageBoxUI/_okButton\nuntil shown GetBoxItemUI"},
    {"ItemMagicResult", kVeteran,
     kItemBox + "tap ItemListSlot_0/Obj_ItemMagicButton\ntap MessageBoxUI/_okButton\nuntil shown ItemBeforeAfterUI"},
    // The page of a transcendence past the 44th, which only a hero that far along opens. The level's order turns
    // round at each tap, and the grade's first sets it as the way needs it.
    {"HeroBeyondRows", kVeteran,
     "tap Button_Hero\ntap Toggle_Grade\ntap Toggle_Level\ntap HeroListUI/HeroListSlot_1026\ntap _button_HeroBeyond\n"
     "until shown HeroBeyond2UI"},
    // The box that takes a coupon's code, and what an enhancement and a transcendence show once they are done.
    {"CouponInput", kVeteran, "tap Button_Option\ntap Button_Coupon\nuntil shown InputMessageBoxUI"},
    {"HeroEnchantResult", kVeteran,
     "server hero 1081\nserver hero 1061 1 level 30\nwait 0.5\n" + kHeroListTop +
         "drag HeroListUI/_list 0 3000\nwait 1\ndrag HeroListUI/_list 0 3000\nwait 1\ndrag HeroListUI/_list 0 3000\n"
         "wait 1\ntap HeroListSlot_1081\nuntil shown HeroInfoUI\ntap _button_Enchant\nuntil shown HeroEnchantUI\n"
         "wait 1\ndrag HeroEnchantUI/_list 0 -9000\nwait 1\ntap HeroEnchantUI/HeroListSlot_1061\n"
         "tap Button_EnchantStart\nuntil shown HeroEnchantResultUI/_resultUI"},
    {"HeroBeyondResult", kVeteran,
     "server hero 1046 2 level 30\nwait 0.5\n" + kHeroListTop +
         "drag HeroListUI/_list 0 700\nwait 1\ntap HeroListSlot_1046\ntap _button_HeroBeyond\n"
         "until shown HeroBeyondUI\ntap _list/HeroListSlot_1046\ntap Button_Start\n"
         "until shown HeroBeyondResultUI/_resultObj within 5"},
    // What comes up by itself or shows what was just gained. Each round gives the account first what the last one
    // used up: room and rubies for ten heroes, a map cleared no further than before the first stage, a level's worth
    // of experience, or the next day.
    {"TenNewHeroes", kVeteran,
     "server room heroes 10\nserver rubies 900\ntap Button_Shop\ntap ShopSlot[4]\ntap MessageBoxUI/_okButton\n"
     "until shown GetHeroesUI within 60"},
    {"FirstClearReceived", kVeteran,
     "server cleared 0\nbattle adventure 1\nuntil reachable FirstClearItemGetUI/Button_Ok within 300"},
    {"LevelUpBanner", kVeteran,
     "server exp 100000\nwait 0.5\ntap _mailBoxButton\ntap Button_Back\nuntil shown LevelUpUI"},
    {"FestivalGift", kVeteran,
     "clock +86400\nrelaunch\nlogin arriving\nuntil reachable SpecialDayRewardUI/Button_Touch within 60"},
    // An item's enhancement summary, with the first material chosen.
    {"ItemEnchantResult", kVeteran,
     kItemBox + "drag ItemList 0 430\nwait 1\ntap ItemListSlot_6/Obj_EnchantButton\nuntil shown ItemEnchantUI\n"
                "tap ItemListSelectSlot_0/_toggle\ntap Button_EnchantStart\nuntil shown ItemEnchantResultUI/_resultUI"},
    // The guild boss's result shows once the boss has got away at midnight.
    {"GuildBossResult", kGuildMember,
     "battle guildboss\nuntil reachable Button_GiveUp within 60\nwait 3\nclock +86400\n"
     "until reachable MessageBoxUI/_okButton within 60\ntap MessageBoxUI/_okButton\n"
     "until reachable GuildBossBattleResultUI/Button_Confirm"},
    // The pages between the title and the lobby, which wait for the player only in a game with no saved login: one
    // whose player has never agreed to the terms is one. The login holds two accounts, and the second has no nickname
    // yet. The prologue comes with a download, which a stored version of the game's data that is out of date asks for.
    {"Prologue", kTwoAccounts,
     "relaunch\nsetting BundleVersion 0\nuntil shown MainTitleUI/Label_Touch\ntap TouchArea\n"
     "tap MessageBoxUI/_okButton\nuntil shown PrologueUI/Label_Touch"},
    {"Terms", kTwoAccounts, kToTerms},
    {"SignIn", kTwoAccounts, kToSignIn + "\nuntil reachable _guestLoginButton"},
    {"AccountChoice", kTwoAccounts, kToAccounts + "\nuntil reachable Button_Connect"},
    {"FirstNickname", kTwoAccounts,
     kToAccounts + "\ntap _toggles1\ntap Button_Connect\nuntil reachable _nicknameInput"},
    // The summaries of a combination, an awakening, a slot's opening and an evolution.
    {"HeroCombinationResult", kVeteran,
     "server hero 1025 1 level 30 enchant 5\nserver hero 1035 1 level 30 enchant 5\nwait 0.5\n" + kHeroListTop +
         "drag HeroListUI/_list 0 700\nwait 1\ndrag HeroListUI/_list 0 700\nwait 1\ntap HeroListUI/HeroListSlot_1025\n"
         "tap _button_Combination\nuntil shown HeroSynthesizeUI\ntap HeroSynthesizeUI/_list/HeroListSlot_1035\n"
         "tap Button_Start\nuntil shown GetCardUI within 10"},
    {"HeroAwakeningResult", kVeteran,
     "server hero 1067 0\nserver hero 1066 1 level 30 enchant 5\nserver hero 1026 4 level 30 enchant 5\nwait 0.5\n" +
         kHeroListTop +
         "drag HeroListUI/_list 0 1000\nwait 1\ntap HeroListSlot_1066\ntap Obj_HeroAwakeButton\n"
         "until shown HeroAwakeUI\ntap HeroAwakeUI/_list/HeroListSlot_1026\n"
         "tap HeroAwakeUI/_list/HeroListSlot_1026[1]\ntap HeroAwakeUI/_list/HeroListSlot_1026[2]\n"
         "tap HeroAwakeUI/_list/HeroListSlot_1026[3]\ntap Button_Start\n"
         "tap MessageBoxUI/_okButton\nuntil shown HeroAwakeResultUI"},
    {"HeroSlotsResult", kVeteran,
     "server hero 1076 1 level 30 enchant 5\nserver hero 1096 1 level 30\nwait 0.5\n" + kHeroListTop +
         "drag HeroListUI/_list 0 700\nwait 1\ntap HeroListSlot_1076\ntap _button_HeroUltimateEnchant\n"
         "until shown HeroUltimateEnchantUI\ntap _list/HeroListSlot_1096\ntap Button_Start\nuntil shown _selectSlotUI\n"
         "tap _button_SelectWeaponSlot\nuntil shown HeroUltimateEnchantResultUI/_resultObj within 5"},
    {"HeroEvolutionResult", kVeteran,
     "server hero 1006 0\nserver hero 1005 1 level 30 enchant 5\nserver hero 2005\nwait 0.5\n" + kHeroListTop +
         "drag HeroListUI/_list 0 1500\nwait 1\ntap HeroListUI/HeroListSlot_1005\ntap _button_HeroEvolution\n"
         "until shown HeroEvolutionUI\ntap HeroEvolutionUI/_list/HeroListSlot_2005\ntap Button_Start\n"
         "until shown HeroEvolutionResultUI/_resultObj within 5"},
    // The options' choice of language and the help desk's message, the friends to be made, and the guild's tabs: the
    // search and the ranking with no guild, the boss's as a member and the master's own.
    {"LanguageChoice", kVeteran, "tap Button_Option\ntap Button_Language\nuntil shown Obj_Language"},
    {"HelpDesk", kVeteran, "tap Button_Option\ntap Button_Center\nuntil shown MessageBoxUI"},
    {"MakeFriends", kVeteran, "tap Button_Friend\ntap FriendUI/Tab_Toggles2\nuntil shown friendMakeUI"},
    {"GuildSearch", kVeteran, "tap Button_Guild\ntap Tab_Toggles3\nuntil shown _guildSearchUI"},
    {"GuildRanking", kVeteran, "tap Button_Guild\ntap Tab_Toggles6\nuntil reachable GuildRankListSlot[0]"},
    {"GuildBossTab", kGuildMember,
     "tap Button_Guild\nuntil shown GuildMemberSlotUI\nuntil hidden WaitUI\ntap Tab_Toggles4\n"
     "until shown _guildBossUI"},
    {"GuildMasterTab", kGuildMaster,
     "tap Button_Guild\nuntil shown GuildMemberSlotUI\nuntil hidden WaitUI\ntap Tab_Toggles5\n"
     "until shown _guildMasterUI"},
    // The preparation page's settings for repeated adventures, with their skill presets.
    {"RepeatSettings", kVeteran,
     "tap Button_Battle\ntap Button_Stage1\nuntil shown BattleReadyUI\nwait 0.3\ntap Obj_AutoSettupButton\n"
     "until shown Obj_AutoSetup"},
    // What each kind of battle ends on, besides the adventure's: the clears of the tower, the mine and the daily
    // dungeon, the arena's win, the world boss's end once the player gives up, and the mine's loss of a new team.
    {"TowerResult", kVeteran,
     Result("server keys tower 5\n" +
            FightFromReadyPage("tap Button_Battle\ntap Button_Tower\nuntil shown _UIObject\ntap _button_BattleStart"))},
    {"MineResult", kVeteran,
     Result("server keys mining 5\n" +
            FightFromReadyPage("tap Button_Battle\ntap Button_MiningDungeon\nuntil shown _uiObj\ntap Button_Dig"))},
    {"DailyDungeonResult", kVeteran,
     Result("tap Button_Battle\ntap Button_DailyDungeon\nuntil shown _uiObj\ntap Button_Enter\n"
            "tap MessageBoxUI/_okButton")},
    {"ArenaResult", kVeteran,
     Result(FightFromReadyPage("tap Button_Battle\ntap Button_Arena\nuntil received S2C_ArenaRankList\n"
                               "tap Button_StartArena"))},
    {"WorldBossResult", kVeteran,
     Result(FightFromReadyPage("tap Button_Battle\ntap Button_WorldBoss\ntap Button_StartBoss") +
            "\nuntil shown DamageFont within 60\nwait 5\nback\ntap MessageBoxUI/_okButton\n"
            "until received S2C_BossBattleEnd")},
    {"NewPlayersMineResult", kNewPlayer,
     Result("server keys mining 5\n" +
            FightFromReadyPage("tap Button_Battle\ntap Button_MiningDungeon\nuntil shown _uiObj\ntap Button_Dig"))},
};

constexpr int kActions = 120;

// The way with the wait of a player who taps a button once it is there: a page may still be loading, or covered by
// the busy indicator.
std::string Patiently(std::string_view way) {
    std::string patient;
    for (const std::string_view line : Split(way, '\n')) {
        if (line.starts_with("tap ")) {
            patient += fmt::format("until reachable {}\n", line.substr(4));
        }
        patient += fmt::format("{}\n", line);
    }
    return patient;
}

// Each starting point's dice follow from its place in the list, found by name: the framework hands each test a copy
// of its row, so the copy's address says nothing, and a seed taken from it would differ from run to run.
uint64_t SeedOf(const Start& start) {
    const auto found = std::ranges::find(kStarts, start.name, &Start::name);
    return Seed() + static_cast<uint64_t>(found - std::begin(kStarts));
}

TEST(MonkeySeeds, FollowFromTheStartingPointsPlaceAlsoForACopy) {
    for (size_t place = 0; place < std::size(kStarts); ++place) {
        const Start copy = kStarts[place];
        EXPECT_EQ(SeedOf(copy), Seed() + place) << copy.name;
    }
}

// For the framework's messages, which would otherwise print the row's bytes.
void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

class Monkey : public testing::TestWithParam<Start> {};

TEST_P(Monkey, LeavesNoFaultAndAWayHome) {
    const Start& start = GetParam();
    const uint64_t seed = SeedOf(start);
    int round = 0;
    try {
        Player player({.seed = seed});
        Play(player, start.account);
        for (; round < Rounds(); ++round) {
            try {
                Play(player, Patiently(start.way));
            } catch (const std::exception& closed) {
                // What the monkey did in an earlier round, such as putting a hero in the team, can close the way.
                // The game is not stuck, since the way home has just been found, so the monkey starts where the
                // way stopped. A fault that the game logged on the way is one all the same.
                const std::string_view reason = closed.what();
                if (round == 0 || reason.find("fault: ") != std::string_view::npos) {
                    throw;
                }
                fmt::print("Round {}: the way to {} is closed, and the monkey starts where it stopped: {}\n", round + 1,
                           start.name, reason.substr(0, reason.find("\n\nOn the screen")));
            }
            try {
                player.Monkey(kActions);
            } catch (const Failure& failure) {
                throw std::runtime_error(fmt::format("{}\n\nOn the screen:\n{}", failure.what(), DescribeScreen()));
            }
            Play(player, "home");
        }
        player.Finish();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << fmt::format("The monkey from {} with seed {} failed in round {} of {}:\n{}", start.name, seed,
                                     round + 1, Rounds(), failure.what());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStart, Monkey, testing::ValuesIn(kStarts),
                         [](const testing::TestParamInfo<Start>& start) { return std::string(start.param.name); });

}  // namespace
}  // namespace ff::drive
