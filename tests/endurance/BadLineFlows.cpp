#include "tests/endurance/BadLineFlows.h"

#include <ostream>

#include "net/protocol/Messages.h"

namespace ff::drive {
namespace {

constexpr std::string_view kVeteran = "login veteran";
constexpr std::string_view kNewcomer = "login new";

// The hero list, scrolled down to the novices of grade 1.
#define FF_NOVICES                                                                 \
    "tap Button_Hero\nuntil reachable HeroListUI/_list\n"                          \
    "drag HeroListUI/_list 0 3000\nwait 1\ndrag HeroListUI/_list 0 3000\nwait 1\n" \
    "drag HeroListUI/_list 0 3000\nwait 1\n"
// The item box of the six-star hero.
#define FF_ITEM_BOX "tap Button_Hero\ntap HeroListSlot_1006\ntap _button_ItemManage\nuntil shown ItemInvenUI\n"
#define FF_GUILD_PAGE "tap Button_Guild\nuntil shown _guildMakeUI\nuntil hidden WaitUI\n"
#define FF_GUILD_MEMBERS "tap Button_Guild\nuntil shown GuildMemberSlotUI\n"
// A guild of the player's own, which three players have asked to join.
#define FF_FOUND_LANTERNS                                                                               \
    "login veteran\n" FF_GUILD_PAGE                                                                     \
    "type Input_GuildName Lanterns\ntype Input_GuildProfile All welcome\n"                              \
    "tap Button_Create\nuntil contains MessageBoxUI \"has been founded\"\ntap MessageBoxUI/_okButton\n" \
    "until shown GuildMemberSlotUI"
// The master's page, with the players who ask to join.
#define FF_MASTER_PAGE FF_GUILD_MEMBERS "tap Tab_Toggles5\nuntil shown _guildMasterUI\nuntil hidden WaitUI\n"
// Lanterns, with the first of those who asked let in.
#define FF_LANTERNS_AND_NEWCOMER                                                     \
    FF_FOUND_LANTERNS                                                                \
    "\nuntil hidden WaitUI\ntap Tab_Toggles5\nuntil shown GuildJoinWaitUserSlotUI\n" \
    "until hidden WaitUI\ntap GuildJoinWaitUserSlotUI/Button_Accept\n"               \
    "until contains MessageBoxUI \"has joined the guild\"\ntap MessageBoxUI/_okButton"
// The master's pop-up for the newcomer, below the master in the members' list.
#define FF_NEWCOMER_SETUP                                                       \
    "tap Button_Guild\nuntil shown GuildMemberSlotUI[1]\nuntil hidden WaitUI\n" \
    "tap GuildMemberSlotUI[1]/Obj_SetupButton\nuntil shown GuildMemberSetupUI\n"
// Emberguard takes newcomers at once.
#define FF_JOIN_EMBERGUARD                                                                                      \
    FF_GUILD_PAGE                                                                                               \
    "tap Tab_Toggles3\nuntil shown SearchGuildSlotUI\nuntil hidden WaitUI\ntap SearchGuildSlotUI/Button_Join\n" \
    "until contains MessageBoxUI \"Welcome\"\ntap MessageBoxUI/_okButton\nuntil shown GuildMemberSlotUI\n"

// A newcomer of Emberguard on the next day, and the check-in there. The day changes before the login, so that the
// day's attendance is taken in every run alike.
#define FF_EMBERGUARD_NEXT_DAY "login veteran\n" FF_JOIN_EMBERGUARD "clock +86400\nrelaunch\nlogin veteran"
#define FF_CHECK_IN                                                                                      \
    FF_GUILD_MEMBERS                                                                                     \
    "until hidden WaitUI\ntap Button_Attendance\nuntil contains MessageBoxUI \"checked in for today\"\n" \
    "tap MessageBoxUI/_okButton"
#define FF_COMMANDER "tap Button_Commander\nuntil shown ManagerPanel\n"
// A week after a fight that gave up at once but still earned a rank, the next season runs at the same point of its
// week, and last season's reward is due.
#define FF_ARENA_LAST_WEEK                                                                           \
    "login veteran\nsetting BattleSpeed 2\nbattle arena\nuntil shown BattleUI within 60\nback\n"     \
    "tap MessageBoxUI/_okButton\nuntil received S2C_ArenaLose\n"                                     \
    "until reachable BattleResultPanel/_closeButton within 30\ntap BattleResultPanel/_closeButton\n" \
    "until reachable Button_StartArena within 60\nclock +604800\nrelaunch\nlogin veteran"
#define FF_WORLD_BOSS_LAST_WEEK                                                                          \
    "login veteran\nsetting BattleSpeed 2\nbattle worldboss\nuntil shown DamageFont within 60\nwait 5\n" \
    "back\ntap MessageBoxUI/_okButton\nuntil received S2C_BossBattleEnd\n"                               \
    "until reachable BattleResultPanel/_closeButton within 30\ntap BattleResultPanel/_closeButton\n"     \
    "until reachable Button_StartBoss within 60\nclock +604800\nrelaunch\nlogin veteran"
#define FF_SEASON_REWARD                                                             \
    "until enabled _preSeasonRewardButton\nuntil reachable _preSeasonRewardButton\n" \
    "tap _preSeasonRewardButton\nuntil contains MessageBoxUI/_message \"last season\"\ntap MessageBoxUI/_okButton"
// The game started again, to the lobby's arrival, where the review question follows the package of the day.
#define FF_REVIEW                                                                                                 \
    "relaunch\nuntil shown MainTitleUI/Label_Touch\ntap TouchArea\nuntil reachable PackagePopupUI/Button_Close\n" \
    "wait 1\ntap PackagePopupUI/Button_Close\nuntil contains MessageBoxUI/_message \"Enjoying Fivefold\"\n"       \
    "tap MessageBoxUI/_okButton\nuntil contains MessageBoxUI/_message \"Thank you for your review\"\n"            \
    "tap MessageBoxUI/_okButton"
#define FF_OPTIONS "tap Button_Option\nuntil received S2C_PushStatus\n"
#define FF_FAST_BATTLES "login veteran\nsetting BattleSpeed 2"
// Won, and back on the page of the battle's kind.
#define FF_WON(PAGE)                                                                                       \
    "until shown BattleResultPanel within 240\nuntil reachable BattleResultPanel/_closeButton within 10\n" \
    "tap BattleResultPanel/_closeButton\nuntil shown " PAGE " within 60"

const Flow kFlows[] = {
    {"HeroEnchant", kVeteran,
     FF_NOVICES
     "tap HeroListSlot_1081\nuntil shown HeroInfoUI\ntap _button_Enchant\nuntil shown HeroEnchantUI\n"
     "tap HeroEnchantUI/HeroListSlot_1061\ntap Button_EnchantStart\nuntil shown HeroEnchantResultUI/_resultUI"},
    {"HeroSell", kVeteran,
     FF_NOVICES "tap HeroListSlot_1081\nuntil shown HeroInfoUI\ntap _button_SellHero\nuntil shown HeroSellUI\n"
                "tap Button_Sell\ntap MessageBoxUI/_okButton\nuntil contains MessageBoxUI/_message \"have been sold\"\n"
                "tap MessageBoxUI/_okButton"},
    {"HeroBeyond", kVeteran,
     "tap Button_Hero\ntap HeroListSlot_1006\ntap _button_HeroBeyond\nuntil shown HeroBeyondUI\n"
     "tap _list/HeroListSlot_1006\ntap Button_Start\nuntil shown HeroBeyondResultUI/_resultObj"},
    {"HeroAwakening", kVeteran,
     "tap Button_Hero\ntap HeroListSlot_1006\ntap Obj_HeroAwakeButton\nuntil shown HeroAwakeUI\n"
     "tap HeroAwakeUI/_list/HeroListSlot_1026\ntap HeroAwakeUI/_list/HeroListSlot_1026[1]\n"
     "tap HeroAwakeUI/_list/HeroListSlot_1026[2]\ntap HeroAwakeUI/_list/HeroListSlot_1026[3]\n"
     "tap Button_Start\ntap MessageBoxUI/_okButton\nuntil shown HeroAwakeResultUI\n"
     "tap HeroAwakeResultUI/@OnCloseButtonClick\nuntil shown HeroInfoUI"},
    {"HeroEvolution", kVeteran,
     "tap Button_Hero\nuntil reachable HeroListUI/_list\ndrag HeroListUI/_list 0 700\nwait 1\n"
     "drag HeroListUI/_list 0 700\nwait 1\ntap HeroListUI/HeroListSlot_1005\ntap _button_HeroEvolution\n"
     "until shown HeroEvolutionUI\ndrag HeroEvolutionUI/_list 0 1500\nwait 1\n"
     "tap HeroEvolutionUI/_list/HeroListSlot_2005[4]\ntap Button_Start\n"
     "until shown HeroEvolutionResultUI/_resultObj\ntap HeroEvolutionResultUI/@OnCloseButtonClick\n"
     "until shown HeroInfoUI"},
    // Past 44 transcendences a hero takes copies of its own kind at once.
    {"HeroBeyondRows", kVeteran,
     "tap Button_Hero\ntap Toggle_Level\nuntil reachable HeroListUI/_list\ntap HeroListUI/HeroListSlot_1026\n"
     "tap _button_HeroBeyond\nuntil shown HeroBeyond2UI\ntap Button_Start\ntap MessageBoxUI/_okButton\n"
     "tap HeroBeyond2UI/_list/HeroListSlot_1026\ntap HeroBeyond2UI/_list/HeroListSlot_1026[1]\n"
     "tap HeroBeyond2UI/_list/HeroListSlot_1026[2]\ntap HeroBeyond2UI/_list/HeroListSlot_1026[3]\n"
     "tap Button_Start\ntap MessageBoxUI/_okButton\nuntil shown HeroBeyondResultUI/_resultObj\n"
     "tap HeroBeyondResultUI/@OnCloseButtonClick\nuntil shown HeroInfoUI"},
    {"HeroCombination", kVeteran,
     "tap Button_Hero\nuntil reachable HeroListUI/_list\ndrag HeroListUI/_list 0 700\nwait 1\n"
     "drag HeroListUI/_list 0 700\nwait 1\ntap HeroListUI/HeroListSlot_1005\ntap _button_Combination\n"
     "until shown HeroSynthesizeUI\ntap HeroSynthesizeUI/_list/HeroListSlot_1015\ntap Button_Start\n"
     "until shown HeroSynthesizeResultUI\nuntil shown GetCardUI\ntap GetCardUI/Button_Ok\nuntil shown HeroListUI"},
    {"HeroSlotOpening", kVeteran,
     "tap Button_Hero\ntap HeroListSlot_1006\ntap _button_HeroUltimateEnchant\nuntil shown HeroUltimateEnchantUI\n"
     "tap _list/HeroListSlot_1016\ntap Button_Start\nuntil shown _selectSlotUI\ntap _button_SelectWeaponSlot\n"
     "until shown HeroUltimateEnchantResultUI/_resultObj\ntap HeroUltimateEnchantResultUI/@OnCloseButtonClick\n"
     "until shown HeroInfoUI"},
    {"ItemEnchant", kVeteran,
     FF_ITEM_BOX "drag ItemList 0 430\nwait 1\ntap ItemListSlot_6/Obj_EnchantButton\nuntil shown ItemEnchantUI\n"
                 "tap ItemListSelectSlot_0/_toggle\ntap ItemListSelectSlot_1/_toggle\ntap Button_EnchantStart\n"
                 "until shown ItemEnchantResultUI/_resultUI\ntap ItemEnchantResultUI/_resultUI\n"
                 "until shown ItemEnchantUI"},
    {"ItemSell", kVeteran,
     FF_ITEM_BOX "tap Button_Sell\nuntil shown ItemSellUI\ntap _toggle_gradeSelect0\ntap Button_Sell\n"
                 "tap MessageBoxUI/_okButton\nuntil contains MessageBoxUI/_message \"items are sold\"\n"
                 "tap MessageBoxUI/_okButton"},
    {"ItemSynthesis", kVeteran,
     FF_ITEM_BOX "tap ItemListSlot_1/Obj_SynthesizeButton\nuntil shown ItemSynthesizeUI\n"
                 "tap ItemListSelectSlot_0/_toggle\ntap Button_SynthesizeStart\nuntil shown GetItemUI\ntap @Hide"},
    {"ItemAwakening", kVeteran,
     FF_ITEM_BOX "tap ItemListSlot_0/Obj_ItemAwakeButton\nuntil shown ItemAwakePopupUI\n"
                 "tap _awakeSlots1/Button_Awake\ntap MessageBoxUI/_okButton\n"
                 "until contains MessageBoxUI/_message \"Arena awakening\"\ntap MessageBoxUI/_okButton"},
    {"ItemWear", kVeteran,
     FF_ITEM_BOX "tap ItemListSlot_1/_equipButton\ntap MessageBoxUI/_okButton\nuntil received S2C_EquipItem"},
    {"ItemTakeOff", kVeteran,
     FF_ITEM_BOX "tap Button_Release\ntap MessageBoxUI/_okButton\nuntil received S2C_ItemEquipRelease"},
    {"ItemBoxExtension", kVeteran,
     FF_ITEM_BOX "tap Button_Extend\ntap MessageBoxUI/_okButton\n"
                 "until contains MessageBoxUI/_message \"Your bag now holds\"\ntap MessageBoxUI/_cancelButton"},
    {"ItemMagic", kVeteran,
     FF_ITEM_BOX "tap ItemListSlot_0/Obj_ItemMagicButton\ntap MessageBoxUI/_okButton\nuntil shown ItemBeforeAfterUI\n"
                 "tap Button_Ok"},
    {"ItemCraft", kVeteran,
     FF_ITEM_BOX "tap ItemListSlot_0/Obj_ItemCraftButton\ntap MessageBoxUI/_okButton\nuntil shown ItemBeforeAfterUI\n"
                 "tap Button_Ok"},
    // A hero above the grades that sell is sent away for a reward by mail, once it has left the third team.
    {"HeroResolve",
     "login veteran\ntap Button_Hero\ntap _tabButton3\nuntil received S2C_SelectDeck\nuntil reachable _slots1\n"
     "tap _slots1\ntap _button_RealeseTeam\ntap MessageBoxUI/_okButton\nuntil shown HeroListUI",
     "tap Button_Hero\nuntil reachable HeroListUI/_list\ndrag HeroListUI/_list 0 400\nwait 1\n"
     "tap HeroListSlot_1007\ntap _button_ResolveHero\ntap MessageBoxUI/_okButton\n"
     "until contains MessageBoxUI/_message \"in your mailbox\"\ntap MessageBoxUI/_okButton"},
    {"HeroLock", kVeteran,
     "tap Button_Hero\ntap HeroListSlot_1006\nuntil shown HeroInfoUI\ntap Button_Lock\nuntil shown Obj_LockOn"},
    {"SoulStoneSummon", kVeteran,
     "tap Button_Hero\ntap Tab2\nuntil reachable HeroSoulStoneSlot[0]\ntap HeroSoulStoneSlot[0]\ntap Button_Summon\n"
     "tap MessageBoxUI/_okButton\nuntil shown GetCardUI\ntap GetCardUI/Button_Ok"},
    {"HeroBoxExtension", kVeteran,
     "tap Button_Hero\ntap InventoryUI/Button_Extend\ntap MessageBoxUI/_okButton\n"
     "until contains MessageBoxUI/_message \"now holds\"\ntap MessageBoxUI/_cancelButton"},
    {"CommanderTraining", kVeteran,
     FF_COMMANDER "tap Button_EnchantGold\ntap MessageBoxUI/_okButton\n"
                  "until contains MessageBoxUI/_message \"Training done\"\ntap MessageBoxUI/_cancelButton",
     C2S_ManagerEnchant::kType},
    // Trained to the limit with rubies, the commander is reborn one level higher.
    {"CommanderRebirth",
     "login veteran\n" FF_COMMANDER "tap Button_EnchantRuby\ntap MessageBoxUI/_checkBox\ntap MessageBoxUI/_okButton\n"
     "until contains MessageBoxUI/_message \"at its limit\" within 120\ntap MessageBoxUI/_okButton",
     FF_COMMANDER "tap Button_Rebirth\ntap MessageBoxUI/_okButton\n"
                  "until contains MessageBoxUI/_message \"reborn\"\ntap MessageBoxUI/_okButton"},
    {"NicknameChange", kVeteran,
     "tap _userProfileObj\nuntil shown ChangeNickNameUI\ntype Input_Nickname Tamsin\ntap Button_Change\n"
     "tap MessageBoxUI/_okButton\nuntil contains MessageBoxUI/_message \"has been changed\"\ntap "
     "MessageBoxUI/_okButton"},
    {"HeroIntoTeam", kNewcomer,
     "tap Button_Hero\ntap HeroListSlot_1041\ntap _button_SetTeam\ntap Button_Place2\nuntil received S2C_SetDeck"},
    {"HeroOutOfTeam", kVeteran,
     "tap Button_Hero\ntap HeroListSlot_1006\nuntil shown HeroInfoUI\ntap _button_RealeseTeam\n"
     "tap MessageBoxUI/_okButton\nuntil received S2C_ReleaseDeck"},
    // The second team becomes the one that fights, from the heroes' page and from the screen before a battle.
    {"TeamChoice", kVeteran,
     "tap Button_Hero\nuntil reachable _tabButton2\ntap _tabButton2\nuntil received S2C_SelectDeck\n"
     "until reachable _slots1"},
    {"TeamChoiceBeforeBattle", kVeteran,
     "tap Button_Battle\ntap Button_Tower\nuntil shown _UIObject\ntap _button_BattleStart\nuntil shown BattleReadyUI\n"
     "until reachable _object_rightArrow\ntap _object_rightArrow\nuntil received S2C_SelectDeck\n"
     "until reachable _object_leftArrow"},
    {"ShopBuy", kVeteran,
     "tap Button_Shop\nuntil shown ShopUI\ntap _tabButtons3\ntap ShopSlot[0]\ntap MessageBoxUI/_okButton\n"
     "until contains MessageBoxUI/_message \"Thank you\"\ntap MessageBoxUI/_okButton"},
    {"ShopDraw", kVeteran,
     "tap Button_Shop\nuntil reachable ShopSlot[4]\ntap ShopSlot[4]\ntap MessageBoxUI/_okButton\n"
     "until shown GetHeroesUI\nuntil reachable _button_AllOpen\ntap _button_AllOpen\nuntil reachable _button_Close\n"
     "tap _button_Close"},
    // Only shows what the purchases have earned, and must leave the account as it was.
    {"PurchaseBonus", kVeteran,
     "tap Button_Shop\nuntil reachable Button_PurchaseBonus\ntap Button_PurchaseBonus\n"
     "until shown PurchaseBonusUI/_uiObj\ntap PurchaseBonusUI/@OnCloseButtonClick"},
    {"Coupon", kVeteran,
     "tap Button_Option\nuntil received S2C_PushStatus\ntap Button_Coupon\ntype InputMessageBoxUI/_input FIVEFOLD\n"
     "tap InputMessageBoxUI/_okButton\nuntil contains MessageBoxUI/_message \"gift is in the mailbox\"\n"
     "tap MessageBoxUI/_okButton"},
    // The second party becomes the arena team.
    {"ArenaTeam", kVeteran,
     "tap Button_Battle\nuntil shown _battleLobbyPanel\ntap Button_Arena\nuntil received S2C_ArenaRankList\n"
     "tap Button_HeroManage\nuntil reachable _tabButton2\ntap _tabButton2\nuntil received S2C_SelectDeck\n"
     "tap Button_Back\nuntil reachable Button_SetParty\ntap Button_SetParty\n"
     "until contains MessageBoxUI/_message \"arena team is set\""},
    {"ArenaSeasonReward", FF_ARENA_LAST_WEEK,
     "tap Button_Battle\nuntil shown _battleLobbyPanel\ntap Button_Arena\n" FF_SEASON_REWARD},
    {"WorldBossSeasonReward", FF_WORLD_BOSS_LAST_WEEK, "tap Button_Battle\ntap Button_WorldBoss\n" FF_SEASON_REWARD},
    {"MileageBox", kVeteran,
     "tap Button_Shop\nuntil reachable Button_MileageBox\ntap Button_MileageBox\ntap MessageBoxUI/_okButton\n"
     "until contains MessageBoxUI/_message \"waiting in your mailbox\""},
    // The video of the ruby button pays as it starts, so the player may close it at once.
    {"AdvertRubies", kVeteran,
     "tap Button_VideoAdRuby\nuntil shown MessageBoxUI\ntap MessageBoxUI/_okButton\nuntil shown PlaceholderUI\n"
     "tap PlaceholderUI/@OnCloseButtonClick\nuntil hidden PlaceholderUI"},
    // The stamina of the key advert goes beyond the full stamina of the veteran, where the clock does not reach.
    {"AdvertKeys", kVeteran,
     "tap Button_VideoAdKey\nuntil shown MessageBoxUI\ntap MessageBoxUI/_okButton\nuntil shown PlaceholderUI\n"
     "tap PlaceholderUI/@OnCloseButtonClick\nuntil hidden PlaceholderUI"},
    {"PushOff", kVeteran,
     "tap Button_Option\nuntil received S2C_PushStatus\ntap _togglePush0\nuntil received S2C_PushSet"},
    {"TowerReset", kVeteran,
     "tap Button_Battle\ntap Button_Tower\nuntil shown _UIObject\ntap Button_Reset\ntap MessageBoxUI/_okButton\n"
     "until contains MessageBoxUI/_message \"starts again\"\ntap MessageBoxUI/_okButton"},
    {"GoldBoost", kVeteran,
     "tap Button_GoldBuff\nuntil shown MessageBoxUI\ntap MessageBoxUI/_okButton\nuntil received S2C_UseAdvBuff"},
    // The growth package's reward of the next level.
    {"GrowthPackageReward", kVeteran,
     "tap Button_Shop\nuntil reachable _tabButtons5\ntap _tabButtons5\ntap ShopSlot[1]\n"
     "until shown Obj_GrowthBuyComplete\ntap _growthPackageSlots2/Obj_GetButton\n"
     "until contains MessageBoxUI/_message \"mailbox\"\ntap MessageBoxUI/_okButton"},
    // Level 3 and beyond, where the first level gift waits.
    {"LevelGift", "login new\nserver exp 20000\nrelaunch\nlogin",
     "tap Button_LevelReward\nuntil shown GrowthSupportBoxUI\ntap GrowthSupportBoxSlot[0]/Obj_GetRewardButton\n"
     "until contains MessageBoxUI/_message \"level gift\"\ntap MessageBoxUI/_okButton"},
    // On the next day the game is launched again, and the arrival takes the day's gift, after the festival's board.
    // The review is done first, as a login after a cut would answer its question.
    {"DailyGift", "login veteran\n" FF_REVIEW "\nclock +86400",
     "relaunch\nlogin arriving\nuntil shown SpecialDayRewardUI within 60\ntap SpecialDayRewardUI/Button_Touch\n"
     "until shown DayRewardUI\ntap DayRewardUI/Button_Touch"},
    // Six minutes online, past the first stay gift.
    {"StayGift", "login veteran\nclock +360",
     "until shown Obj_ConnectionEventButton\ntap Button_ConnectionEvent\nuntil shown ConnectionRewardUI\n"
     "tap @OnGetRewardButtonClick\nuntil contains MessageBoxUI/_message \"mailbox\"\ntap MessageBoxUI/_okButton"},
    {"MailReceiveOne", kNewcomer,
     "until reachable _mailBoxButton\ntap _mailBoxButton\nuntil reachable PresentSlot[0]/Button_Take\n"
     "tap PresentSlot[0]/Button_Take\nuntil shown MessageBoxUI\ntap MessageBoxUI/_okButton"},
    {"MailReceiveAll", kNewcomer,
     "until reachable _mailBoxButton\ntap _mailBoxButton\nuntil reachable Button_ReceiveAll\ntap Button_ReceiveAll\n"
     "until shown PresentAllRecvUI\ntap PresentAllRecvUI/Button_Ok"},
    {"MissionReward", kVeteran,
     "tap Button_Mission\nuntil shown MissionListSlot\nwait 0.5\ntap MissionListSlot[0]/_button_GetReward\n"
     "until contains MessageBoxUI/_message \"mailbox\"\ntap MessageBoxUI/_okButton"},
    {"ContinuingMissionReward", kVeteran,
     "tap Button_Mission\nuntil shown MissionListSlot\nwait 0.5\ntap Tab_Toggles1\n"
     "until text MissionListSlot[0]/_label_MissionTitle \"Tower Climber I\"\ntap MissionListSlot[0]/_button_GetReward\n"
     "until contains MessageBoxUI/_message \"mailbox\"\ntap MessageBoxUI/_okButton"},
    {"FestivalBox", kVeteran,
     "until reachable Button_EventBox\ntap Button_EventBox\nuntil shown MessageBoxUI\ntap MessageBoxUI/_okButton\n"
     "until shown GetBoxItemUI\ntap GetBoxItemUI/Button_Ok"},
    {"FriendGift", kVeteran,
     "tap Button_Friend\nuntil reachable FriendSlot[0]/_sendTopazButton\ntap FriendSlot[0]/_sendTopazButton\n"
     "until contains MessageBoxUI/_message \"on its way\"\ntap MessageBoxUI/_okButton"},
    {"FriendRemoval", kNewcomer,
     "tap Button_Friend\nuntil shown FriendSlot[2]\ntap FriendSlot[2]/Button_Delete\ntap MessageBoxUI/_okButton\n"
     "until hidden FriendSlot[2]"},
    {"FriendAcceptance", kNewcomer,
     "tap Button_Friend\ntap Tab_Toggles2\nuntil shown RequesterFriendSlot[1]\n"
     "tap RequesterFriendSlot[0]/Button_Accept\nuntil contains MessageBoxUI/_message \"now friends\"\n"
     "tap MessageBoxUI/_okButton"},
    {"FriendRefusal", kNewcomer,
     "tap Button_Friend\ntap Tab_Toggles2\nuntil shown RequesterFriendSlot[1]\n"
     "tap RequesterFriendSlot[0]/Button_Refuse\nuntil contains MessageBoxUI/_message \"declined\"\n"
     "tap MessageBoxUI/_okButton"},
    {"FriendRequest", kNewcomer,
     "tap Button_Friend\ntap Tab_Toggles2\nuntil shown RecommendFriendSlot\ntap RecommendFriendSlot[0]/Button_Request\n"
     "until contains MessageBoxUI/_message \"has been sent\"\ntap MessageBoxUI/_okButton"},
    {"GuildFounding", kVeteran,
     FF_GUILD_PAGE "type Input_GuildName Lanterns\ntype Input_GuildProfile All welcome\ntap Button_Create\n"
                   "until contains MessageBoxUI \"has been founded\"\ntap MessageBoxUI/_okButton\n"
                   "until shown GuildMemberSlotUI"},
    {"GuildJoining", kVeteran, FF_JOIN_EMBERGUARD},
    // A newcomer checks in from the next day on.
    {"GuildCheckIn", FF_EMBERGUARD_NEXT_DAY, FF_CHECK_IN},
    // The newcomer takes the reward of the day's check-in.
    {"GuildCheckInReward", FF_EMBERGUARD_NEXT_DAY "\n" FF_CHECK_IN,
     FF_GUILD_MEMBERS
     "until hidden WaitUI\ntap Button_GetReward\nuntil contains MessageBoxUI \"waiting in your mailbox\"\n"
     "tap MessageBoxUI/_okButton"},
    {"GuildLeaving", "login veteran\n" FF_JOIN_EMBERGUARD,
     FF_GUILD_MEMBERS
     "until hidden WaitUI\ntap Button_GuildWithdrawal\ntap MessageBoxUI/_okButton\n"
     "until contains MessageBoxUI \"left the guild\"\ntap MessageBoxUI/_okButton\nuntil shown _guildMakeUI"},
    // Mossknot, the second guild that the search finds, has its master answer those who ask.
    {"GuildJoinCancel",
     "login veteran\n" FF_GUILD_PAGE
     "tap Tab_Toggles3\nuntil shown SearchGuildSlotUI[1]\nuntil hidden WaitUI\ntap SearchGuildSlotUI[1]/Button_Join\n"
     "until contains MessageBoxUI \"request has been sent\"\nuntil hidden WaitUI\ntap MessageBoxUI/_okButton",
     FF_GUILD_PAGE "tap Tab_Toggles3\nuntil shown GuildWaitJoinSlot\nuntil hidden WaitUI\n"
                   "tap GuildWaitJoinSlot/Button_Cancel\nuntil hidden GuildWaitJoinSlot\nuntil hidden WaitUI"},
    {"GuildBooster", kVeteran,
     FF_JOIN_EMBERGUARD "tap Button_Booster\ntap MessageBoxUI/_okButton\n"
                        "until contains MessageBoxUI \"points count double\"\ntap MessageBoxUI/_okButton"},
    // The master writes a notice, and newcomers must now be accepted.
    {"GuildSettings", FF_FOUND_LANTERNS,
     FF_MASTER_PAGE "type Input_Notice Lanterns at dusk\ntap Toggle_JoinCheck2\ntap Button_ChangeInfo\n"
                    "until contains MessageBoxUI \"have been saved\"\ntap MessageBoxUI/_okButton"},
    // The booster and a climb of the tower have earned the 200 points of the next level.
    {"GuildLevelUp",
     FF_FOUND_LANTERNS "\ntap Button_Booster\ntap MessageBoxUI/_okButton\n"
                       "until contains MessageBoxUI \"points count double\"\ntap MessageBoxUI/_okButton\nhome\n"
                       "setting BattleSpeed 2\nbattle tower 1\nuntil received S2C_Tower_Clear\nuntil hidden WaitUI\n"
                       "call BattleUI SendBattleStop\nuntil hidden LoadingUI\nuntil hidden WaitUI",
     FF_GUILD_MEMBERS "until hidden WaitUI\ntap Button_LevelUp\ntap MessageBoxUI/_okButton\n"
                      "until contains MessageBoxUI \"gone up a level\"\ntap MessageBoxUI/_okButton"},
    // The master lets an applicant in and makes the newcomer a sub-master. The members' list is asked for again
    // behind the last box, and a line cut under it offers to connect again in that box's place, so the box is left
    // for `home`. So in the expulsion and the hand-over.
    {"GuildRoles", FF_FOUND_LANTERNS,
     FF_GUILD_MEMBERS
     "tap Tab_Toggles5\nuntil shown GuildJoinWaitUserSlotUI\nuntil hidden WaitUI\n"
     "tap GuildJoinWaitUserSlotUI/Button_Accept\nuntil contains MessageBoxUI \"has joined the guild\"\n"
     "tap MessageBoxUI/_okButton\ntap Tab_Toggles2\nuntil shown GuildMemberSlotUI[1]\n"
     "until hidden WaitUI\ntap GuildMemberSlotUI[1]/Obj_SetupButton\nuntil shown GuildMemberSetupUI\n"
     "tap Button_Appointment\ntap MessageBoxUI/_okButton\n"
     "until contains MessageBoxUI \"sub-master has been appointed\""},
    {"GuildMark", FF_FOUND_LANTERNS,
     FF_MASTER_PAGE "tap Button_SelectMark\ntap _guildMasterUI/Mark_5\ntap Button_ChangeInfo\n"
                    "until contains MessageBoxUI \"have been saved\"\ntap MessageBoxUI/_okButton"},
    {"GuildRefusal", FF_FOUND_LANTERNS,
     FF_MASTER_PAGE "tap GuildJoinWaitUserSlotUI/Button_Refuse\nuntil contains MessageBoxUI \"turned down\"\n"
                    "tap MessageBoxUI/_okButton"},
    {"GuildExpulsion", FF_LANTERNS_AND_NEWCOMER,
     FF_NEWCOMER_SETUP "tap Button_Exile\ntap MessageBoxUI/_okButton\n"
                       "until contains MessageBoxUI \"has been expelled\""},
    {"GuildHandOver", FF_LANTERNS_AND_NEWCOMER,
     FF_NEWCOMER_SETUP "tap Button_Change\ntap MessageBoxUI/_okButton\n"
                       "until contains MessageBoxUI \"has a new master\""},
    {"GuildDisbanding", FF_FOUND_LANTERNS,
     FF_MASTER_PAGE "tap Button_BreakUp\ntap MessageBoxUI/_okButton\n"
                    "until contains MessageBoxUI \"has been disbanded\"\ntap MessageBoxUI/_okButton\n"
                    "until shown _guildMakeUI"},
    {"GuildBoss", kVeteran,
     FF_JOIN_EMBERGUARD "tap Tab_Toggles4\nuntil shown _guildBossUI\ntap Button_BattleStart\n"
                        "until received S2C_GuildBossBattleAddDamage"},
    // The review question comes only as the lobby opens, after the package of the day, to a player of level 5 or more
    // who has not reviewed the game yet.
    {"ReviewReward", kVeteran, FF_REVIEW},
    // The game closes on leaving, and forgets the login. The way home logs in again, as a guest, where the game offers
    // to keep the account. So that the lobby's arrival asks nothing after a cut, the review is done first.
    {"Withdrawal", "login veteran\n" FF_REVIEW,
     FF_OPTIONS "tap Button_Withdraw\ntap MessageBoxUI/_okButton\nuntil quit"},
    {"AccountLink", kVeteran,
     FF_OPTIONS
     "tap Button_Google\nuntil contains MessageBoxUI/_message \"account is linked\"\ntap MessageBoxUI/_okButton"},
    {"TowerBattle", FF_FAST_BATTLES,
     "tap Button_Battle\ntap Button_Tower\nuntil shown _UIObject\ntap _button_BattleStart\nuntil shown BattleReadyUI\n"
     "tap Button_BattleStart\n" FF_WON("TowerUI")},
    {"MineBattle", FF_FAST_BATTLES,
     "tap Button_Battle\ntap Button_MiningDungeon\nuntil shown _uiObj\ntap Button_Dig\nuntil shown BattleReadyUI\n"
     "tap Button_BattleStart\n" FF_WON("MiningDungeonUI")},
    {"DailyDungeonBattle", FF_FAST_BATTLES,
     "tap Button_Battle\ntap Button_DailyDungeon\nuntil shown _uiObj\ntap Button_Enter\n"
     "tap MessageBoxUI/_okButton\n" FF_WON("DailyDungeonUI")},
    {"ArenaBattle", FF_FAST_BATTLES,
     "tap Button_Battle\nuntil shown _battleLobbyPanel\ntap Button_Arena\nuntil received S2C_ArenaRankList\n"
     "until reachable Button_StartArena\ntap Button_StartArena\nuntil shown BattleReadyUI\n"
     "tap Button_BattleStart\n" FF_WON("_uiObj")},
    // Five seconds of damage, and then the player gives up, which reports it.
    {"WorldBossBattle", FF_FAST_BATTLES,
     "tap Button_Battle\ntap Button_WorldBoss\nuntil reachable Button_StartBoss\ntap Button_StartBoss\n"
     "until shown BattleReadyUI\nwait 0.3\ntap Button_BattleStart\nuntil shown DamageFont within 60\nwait 5\nback\n"
     "tap MessageBoxUI/_okButton\nuntil received S2C_BossBattleEnd\n"
     "until reachable BattleResultPanel/_closeButton within 30\ntap BattleResultPanel/_closeButton\n"
     "until reachable Button_StartBoss within 60"},
};

#undef FF_NOVICES
#undef FF_ITEM_BOX
#undef FF_GUILD_PAGE
#undef FF_GUILD_MEMBERS
#undef FF_FOUND_LANTERNS
#undef FF_MASTER_PAGE
#undef FF_LANTERNS_AND_NEWCOMER
#undef FF_NEWCOMER_SETUP
#undef FF_JOIN_EMBERGUARD
#undef FF_EMBERGUARD_NEXT_DAY
#undef FF_CHECK_IN
#undef FF_COMMANDER
#undef FF_ARENA_LAST_WEEK
#undef FF_WORLD_BOSS_LAST_WEEK
#undef FF_SEASON_REWARD
#undef FF_REVIEW
#undef FF_OPTIONS
#undef FF_FAST_BATTLES
#undef FF_WON

}  // namespace

std::span<const Flow> BadLineFlows() {
    return kFlows;
}

void PrintTo(const Flow& flow, std::ostream* out) {
    *out << flow.name;
}

}  // namespace ff::drive
