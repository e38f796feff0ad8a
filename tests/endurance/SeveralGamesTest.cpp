// Real game clients, each a process with a guest of its own, on one stand-in server process: through the game's
// screens two of them found and join a guild, become friends and talk in the world and guild chats, while what one
// spends or receives leaves the other's account as it was. Every veteran begins with the same heroes, so each first
// makes its account its own (a team of its choice, an enhanced hero, a hero sold, a gift in the mail), and a visit
// must show the other's and never the visitor's. A third arrives later, is let into the guild and talks there, and
// sees the others' heroes only on a visit, and neither their mail nor their wallets. They take turns: a script ends
// before the next begins, except in the chats, where two are in at once and each waits for the other's line.
#include <gtest/gtest.h>

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/base/Files.h"
#include "server/account/Database.h"
#include "tests/endurance/Processes.h"

namespace ff::drive {
namespace {

class Realm {
public:
    Realm() : _realm({"--seed", "7", "--veteran"}) {}

    Process Start(std::string_view player, std::string_view script) { return _realm.StartClient(player, script); }
    void Play(std::string_view player, std::string_view script) { Finish(player, Start(player, script)); }

    void Finish(std::string_view player, Process client) {
        EXPECT_EQ(client.Wait(), 0) << player << ":\n" << _realm.OutputOf(player);
    }

    // The names that the server gave, in the order of the first logins.
    std::vector<std::string> Nicknames() const {
        server::Database database(_realm.Database());
        std::vector<std::string> names;
        for (const auto& row : database.Run("SELECT nickname FROM accounts ORDER BY uid")) {
            names.push_back(row[0]);
        }
        return names;
    }

    // All that the server keeps of the player's own account.
    std::string AccountOf(std::string_view nickname) const {
        server::Database database(_realm.Database());
        return database.Run("SELECT state FROM accounts WHERE nickname = ?", {std::string(nickname)}).at(0).at(0);
    }

private:
    ScratchRealm _realm;
};

// The first founds a guild that approves its members, which costs it gold.
constexpr std::string_view kFound = R"(login
expect text _goldLabel "5,000,000"
expect text _rubyLabel "20,000"
tap Button_Guild
until shown _guildMakeUI within 60
until hidden WaitUI within 60
type Input_GuildName Lanterns
type Input_GuildProfile Lamps lit every night
tap Toggles_JoinCheck2
tap Button_Create
until received S2C_GuildCreate within 60
until hidden WaitUI within 60
expect contains MessageBoxUI "has been founded"
tap MessageBoxUI/_okButton
until shown GuildMemberSlotUI within 60
home
expect text _goldLabel "4,950,000"
)";

// A later player finds the guild by name and asks to join. The first's founding has cost it nothing.
constexpr std::string_view kAskToJoin = R"(login
expect text _goldLabel "5,000,000"
expect text _rubyLabel "20,000"
tap Button_Guild
until shown _guildMakeUI within 60
until hidden WaitUI within 60
tap Tab_Toggles3
until shown SearchGuildSlotUI within 60
until hidden WaitUI within 60
type Input_SearchGuild Lanterns
key enter
until text SearchGuildSlotUI/Label_GuildName "Lanterns" within 60
until hidden WaitUI within 60
tap SearchGuildSlotUI/Button_Join
until contains MessageBoxUI "request has been sent" within 60
until hidden WaitUI within 60
tap MessageBoxUI/_okButton
home
)";

// The second asks the first, {0}, to be a friend.
constexpr std::string_view kAskToBeFriends = R"(tap Button_Friend
until shown FriendSlot within 60
tap Tab_Toggles2
until shown RecommendFriendSlot within 60
until hidden WaitUI within 60
# The page takes one search a second, and opening it was one.
wait 1.5
type Input_SearchNickname {0}
key enter
until text RecommendFriendSlot[0]/Label_Nickname "{0}" within 60
tap RecommendFriendSlot[0]/Button_Request
until contains MessageBoxUI/_message "has been sent" within 60
until hidden WaitUI within 60
tap MessageBoxUI/_okButton
home
)";

// The first lets {1} in.
constexpr std::string_view kAccept = R"(login
tap Button_Guild
until shown GuildMemberSlotUI within 60
until hidden WaitUI within 60
tap Tab_Toggles5
until shown GuildJoinWaitUserSlotUI within 60
until hidden WaitUI within 60
expect text GuildJoinWaitUserSlotUI[0]/Label_Nickname "{1}"
tap GuildJoinWaitUserSlotUI[0]/Button_Accept
until received S2C_GuildJoinAccept within 60
until hidden WaitUI within 60
expect contains MessageBoxUI "has joined the guild"
tap MessageBoxUI/_okButton
)";

constexpr std::string_view kToMembers = R"(tap Tab_Toggles2
)";

// The guild's member list names both, the master first; then the friends' page opens.
constexpr std::string_view kBothInTheGuild = R"(until shown GuildMemberSlotUI[1] within 60
until hidden WaitUI within 60
expect text Label_GuildName "Lanterns"
expect text Label_MemberCount "Members 2/30"
expect text GuildMemberSlotUI[0]/Label_Nickname "{0}"
expect text GuildMemberSlotUI[1]/Label_Nickname "{1}"
home
tap Button_Friend
until shown FriendSlot within 60
until hidden WaitUI within 60
)";

// The first takes the request to be friends, and sends its new friend a gift, which waits in the second's mail.
constexpr std::string_view kBefriend = R"(tap Tab_Toggles2
until shown RequesterFriendSlot within 60
until hidden WaitUI within 60
expect text RequesterFriendSlot[0]/Label_Nickname "{1}"
tap RequesterFriendSlot[0]/Button_Accept
until contains MessageBoxUI/_message "now friends" within 60
until hidden WaitUI within 60
tap MessageBoxUI/_okButton
tap Tab_Toggles1
until text FriendSlot[0]/Label_Nickname "{1}" within 60
tap FriendSlot[0]/_sendTopazButton
until contains MessageBoxUI/_message "on its way" within 60
tap MessageBoxUI/_okButton
home
)";

// The first spends rubies on ten heroes.
constexpr std::string_view kDraw = R"(login
tap Button_Shop
until reachable ShopSlot[4] within 60
expect text ShopSlot[4]/Label_Name "Ten Royal Scrolls"
tap ShopSlot[4]
tap MessageBoxUI/_okButton
until shown GetHeroesUI within 60
until received S2C_BuyItem within 60
tap _button_AllOpen
until reachable _button_Close within 60
tap _button_Close
home
expect text _rubyLabel "19,100"
)";

// The first has its second team fight, which the lobby's stands show, its leader first.
constexpr std::string_view kChooseSecondTeam = R"(tap Button_Hero
until reachable _tabButton2 within 60
tap _tabButton2
until received S2C_SelectDeck within 60
home
until shown Lobby_CH01/H06_5 within 60
expect not shown Lobby_CH01/H01_6
)";

// Both are in the chat at once. Each line waits for the other's, so it does not matter which client comes first:
// a line said before the other arrived greets it on arrival. A second line within half a second would stay in the
// field.
constexpr std::string_view kFirstTalks = R"(login
tap Button_Chat
until shown _chattingWindowUI within 60
type _sendChatInput Evening from the first
key enter
until contains _normalChattingList "{0}:Evening from the first" within 60
until contains _normalChattingList "{1}:Evening from the second" within 120
tap _toggleTab2
wait 0.6
type _sendChatInput Lamps lit in the hall
key enter
until contains _guildChattingList "{0}:Lamps lit in the hall" within 60
until contains _guildChattingList "{1}:Lamps lit here too" within 120
tap _toggleTab1
back
until hidden _chattingWindowUI within 60
)";

constexpr std::string_view kSecondTalks = R"(login
tap Button_Chat
until shown _chattingWindowUI within 60
until contains _normalChattingList "{0}:Evening from the first" within 120
type _sendChatInput Evening from the second
key enter
until contains _normalChattingList "{1}:Evening from the second" within 60
tap _toggleTab2
until contains _guildChattingList "{0}:Lamps lit in the hall" within 120
wait 0.6
type _sendChatInput Lamps lit here too
key enter
until contains _guildChattingList "{1}:Lamps lit here too" within 60
tap _toggleTab1
back
until hidden _chattingWindowUI within 60
)";

// The second is on the guild's and the friends' lists with the first; its own gold, rubies and heroes are as they
// began, and it sells a hero.
constexpr std::string_view kSecondLooks = R"(login
expect text _goldLabel "5,000,000"
expect text _rubyLabel "20,000"
tap Button_Guild
)";

constexpr std::string_view kSecondGrows = R"(until text FriendSlot/Label_Nickname "{0}" within 60
home
tap Button_Hero
until shown HeroListUI within 60
expect text InventoryUI/_label_Count "165/200"
drag HeroListUI/_list 0 3000
wait 1
drag HeroListUI/_list 0 3000
wait 1
drag HeroListUI/_list 0 3000
wait 1
tap HeroListSlot_1081
until shown HeroInfoUI within 60
tap _button_Enchant
until shown HeroEnchantUI within 60
tap HeroEnchantUI/HeroListSlot_1061
tap Button_EnchantStart
until shown HeroEnchantResultUI/_resultUI within 60
expect text _label_EnchantAfter "+1"
tap HeroEnchantResultUI/_resultUI
until shown HeroEnchantUI within 60
back
until shown HeroInfoUI within 60
until reachable Button_Back within 60
tap Button_Back
until shown HeroListUI within 60
expect text InventoryUI/_label_Count "164/200"
until reachable HeroListSlot_1091 within 10
tap HeroListSlot_1091
until shown HeroInfoUI within 60
tap _button_SellHero
until shown HeroSellUI within 60
tap Button_Sell
tap MessageBoxUI/_okButton
until contains MessageBoxUI/_message "have been sold" within 60
until hidden WaitUI within 60
tap MessageBoxUI/_okButton
until shown HeroListUI within 60
expect text InventoryUI/_label_Count "163/200"
expect hidden HeroListSlot_1091
home
)";

// The first's gift is in the second's mail.
constexpr std::string_view kSecondReadsMail = R"(tap _mailBoxButton
until reachable Button_ReceiveAll within 60
until contains PresentSlot/_infoLabel "Gold x100,000" within 60
drag PresentUI/_list 0 1000
wait 1
until contains PresentSlot/_infoLabel "Topaz" within 60
back
until reachable Button_Battle within 60
)";

// The first has kept its gold, rubies and heroes through all that the second did.
constexpr std::string_view kFirstLooks = R"(login
expect text _goldLabel "4,950,000"
expect text _rubyLabel "19,100"
tap Button_Hero
until shown HeroListUI within 60
expect text InventoryUI/_label_Count "175/200"
home
)";

// From the guild's members, a visit of the one in row {3}, {2}: the page bears that player's name and the guild's,
// and then the heroes' list runs to its end, where the enhanced and the sold heroes lie.
constexpr std::string_view kVisit = R"(tap Button_Guild
until shown GuildMemberSlotUI[1] within 60
until hidden WaitUI within 60
expect text GuildMemberSlotUI[{3}]/Label_Nickname "{2}"
tap GuildMemberSlotUI[{3}]/Button_Visit
until shown Obj_Lobby within 60
expect contains Label_Nickname "{2}"
expect contains Label_Nickname "Lanterns"
expect text Label_Level "Lv.40"
)";

constexpr std::string_view kVisitedHeroes = R"(tap Button_HeroInven
until shown Obj_HeroInven within 60
expect on HeroListSlot_1006
drag OtherUserLobbyUI/_list 0 3000
wait 0.5
drag OtherUserLobbyUI/_list 0 3000
wait 0.5
drag OtherUserLobbyUI/_list 0 3000
wait 0.5
drag OtherUserLobbyUI/_list 0 3000
wait 0.5
until shown OtherUserLobbyUI/HeroListSlot_1081 within 10
)";

// The visited player's team stands in the lobby, {5} first and {6} last, and its leader is the profile's hero. The
// visitor's own team, led by {4}, has left the stands.
constexpr std::string_view kVisitedLobby = R"(until shown Lobby_CH01/{5} within 60
expect sprite Sprite_PfHeroIcon "{5}"
expect shown Lobby_CH05/{6}
expect not shown Lobby_CH01/{4}
)";

// The first's 1081 is as it began, and its 1091 still there.
constexpr std::string_view kFirstsHeroes = R"(expect text OtherUserLobbyUI/HeroListSlot_1081/_label_Enchant "+0"
expect shown OtherUserLobbyUI/HeroListSlot_1091
)";

// The second's 1081 is enhanced, and its 1091 sold.
constexpr std::string_view kSecondsHeroes = R"(expect text OtherUserLobbyUI/HeroListSlot_1081/_label_Enchant "+1"
expect hidden OtherUserLobbyUI/HeroListSlot_1091
expect shown OtherUserLobbyUI/HeroListSlot_1101
)";

// Back through the visit's own pages to the guild's, and home, where the visitor's own team, led by {4}, stands
// again.
constexpr std::string_view kVisitEnds = R"(back
until shown Obj_Lobby within 60
until reachable Button_Back within 60
tap Button_Back
until shown GuildMemberSlotUI within 60
home
until shown Lobby_CH01/{4} within 60
)";

// The third has a wallet, heroes and mail of its own: the first's spending, the second's growth and the gift to the
// second are none of its.
constexpr std::string_view kThirdLooks = R"(tap Button_Hero
until shown HeroListUI within 60
expect text InventoryUI/_label_Count "165/200"
home
tap _mailBoxButton
until reachable Button_ReceiveAll within 60
until contains PresentSlot/_infoLabel "Gold x100,000" within 60
drag PresentUI/_list 0 1000
wait 1
expect not contains PresentSlot/_infoLabel "Topaz"
back
until reachable Button_Battle within 60
)";

// The first and a newcomer to the guild, {7}, in the chats at once: the newcomer's line in the world chat, said
// before or after the first arrives, tells the first that it is there to hear the guild's welcome.
constexpr std::string_view kFirstWelcomes = R"(login
tap Button_Chat
until shown _chattingWindowUI within 60
until contains _normalChattingList "{7}:Good evening from the third" within 120
tap _toggleTab2
wait 0.6
type _sendChatInput Welcome to the hall
key enter
until contains _guildChattingList "{0}:Welcome to the hall" within 60
until contains _guildChattingList "{7}:Glad to be here" within 120
tap _toggleTab1
back
until hidden _chattingWindowUI within 60
)";

constexpr std::string_view kThirdTalks = R"(login
tap Button_Chat
until shown _chattingWindowUI within 60
type _sendChatInput Good evening from the third
key enter
until contains _normalChattingList "{7}:Good evening from the third" within 60
tap _toggleTab2
until contains _guildChattingList "{0}:Welcome to the hall" within 120
wait 0.6
type _sendChatInput Glad to be here
key enter
until contains _guildChattingList "{7}:Glad to be here" within 60
tap _toggleTab1
back
until hidden _chattingWindowUI within 60
)";

// The guild's members list all three, the master first and the third, {7}, last.
constexpr std::string_view kThreeInTheGuild = R"(tap Button_Guild
until shown GuildMemberSlotUI[2] within 60
until hidden WaitUI within 60
expect text Label_MemberCount "Members 3/30"
expect text GuildMemberSlotUI[0]/Label_Nickname "{0}"
expect text GuildMemberSlotUI[1]/Label_Nickname "{1}"
expect text GuildMemberSlotUI[2]/Label_Nickname "{7}"
home
)";

// The pieces, one after another, with `words` for {0}, {1} and so on, as each piece says.
std::string Script(std::initializer_list<std::string_view> pieces, const std::vector<std::string>& words) {
    std::string script;
    for (const std::string_view piece : pieces) {
        script += piece;
    }
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& word : words) {
        arguments.push_back(word);
    }
    return fmt::vformat(script, arguments);
}

// The first and the last of a team on the lobby's stands.
struct Team {
    std::string_view leader;
    std::string_view last;
};

// The first team that every veteran begins with fights for the second and the third; the first fields its second.
constexpr Team kFirstTeam{"H01_6", "H04_6"};
constexpr Team kSecondTeam{"H06_5", "H08_5"};

// The players' names for {0}, {1} and, once there is a third, {7}; for a visit from the guild's page, the visited
// player's for {2}, its row for {3} and the teams of the visitor ({4}) and the visited ({5}, {6}).
std::vector<std::string> Words(const std::vector<std::string>& names, size_t row, Team own, Team visited) {
    return {names.at(0),
            names.at(1),
            names.at(row),
            std::to_string(row),
            std::string(own.leader),
            std::string(visited.leader),
            std::string(visited.last),
            names.size() > 2 ? names[2] : ""};
}

TEST(SeveralGames, ShareAGuildFriendsAndChatsButNotAccounts) {
    Realm realm;
    realm.Play("first", kFound);
    const std::vector<std::string> first = realm.Nicknames();
    ASSERT_EQ(first.size(), 1u);
    realm.Play("second", Script({kAskToJoin, kAskToBeFriends}, first));
    const std::vector<std::string> names = realm.Nicknames();
    ASSERT_EQ(names.size(), 2u);
    realm.Play("first", Script({kAccept, kToMembers, kBothInTheGuild, kBefriend}, names));

    const std::string secondAccount = realm.AccountOf(names[1]);
    realm.Play("first", Script({kDraw, kChooseSecondTeam}, names));
    EXPECT_EQ(realm.AccountOf(names[1]), secondAccount);

    Process talking = realm.Start("first", Script({kFirstTalks}, names));
    realm.Play("second", Script({kSecondTalks}, names));
    realm.Finish("first", std::move(talking));

    const std::string firstAccount = realm.AccountOf(names[0]);
    realm.Play("second", Script({kSecondLooks, kBothInTheGuild, kSecondGrows, kSecondReadsMail, kVisit, kVisitedLobby,
                                 kVisitedHeroes, kFirstsHeroes, kVisitEnds},
                                Words(names, 0, kFirstTeam, kSecondTeam)));
    EXPECT_EQ(realm.AccountOf(names[0]), firstAccount);
    const std::string grownSecond = realm.AccountOf(names[1]);
    realm.Play("first", Script({kFirstLooks, kVisit, kVisitedLobby, kVisitedHeroes, kSecondsHeroes, kVisitEnds},
                               Words(names, 1, kSecondTeam, kFirstTeam)));
    EXPECT_EQ(realm.AccountOf(names[1]), grownSecond);

    // The third arrives, and asks to join while the others are away.
    const std::string lastOfFirst = realm.AccountOf(names[0]);
    realm.Play("third", Script({kAskToJoin, kThirdLooks}, {}));
    const std::vector<std::string> all = realm.Nicknames();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(realm.AccountOf(all[0]), lastOfFirst);
    EXPECT_EQ(realm.AccountOf(all[1]), grownSecond);
    realm.Play("first", Script({kAccept}, {all[0], all[2]}));

    const std::vector<std::string> words = Words(all, 0, kFirstTeam, kSecondTeam);
    Process welcoming = realm.Start("first", Script({kFirstWelcomes}, words));
    realm.Play("third",
               Script({kThirdTalks, kThreeInTheGuild, kVisit, kVisitedLobby, kVisitedHeroes, kFirstsHeroes, kVisitEnds},
                      words));
    realm.Finish("first", std::move(welcoming));
    EXPECT_EQ(realm.AccountOf(all[1]), grownSecond);
}

}  // namespace
}  // namespace ff::drive
