// Two real game clients, each a process with a guest of its own, on one stand-in server process: through the game's
// screens they found and join a guild, become friends and talk in the world and guild chats, while what one spends
// or receives leaves the other's account as it was, and a visit shows the other's lobby. They take turns: a script
// ends before the next begins, except in the chat, where both are in at once and each waits for the other's line.
#include <gtest/gtest.h>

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

// The second finds the guild by name and asks to join, and asks the first to be a friend. The first's founding
// has cost the second nothing.
constexpr std::string_view kAsk = R"(login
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
tap Button_Friend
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

// The first lets the second in, and takes the request to be friends.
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
tap Tab_Toggles2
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

constexpr std::string_view kBefriend = R"(tap Tab_Toggles2
until shown RequesterFriendSlot within 60
until hidden WaitUI within 60
expect text RequesterFriendSlot[0]/Label_Nickname "{1}"
tap RequesterFriendSlot[0]/Button_Accept
until contains MessageBoxUI/_message "now friends" within 60
until hidden WaitUI within 60
tap MessageBoxUI/_okButton
tap Tab_Toggles1
until text FriendSlot/Label_Nickname "{1}" within 60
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

constexpr std::string_view kSecondSells = R"(until text FriendSlot/Label_Nickname "{0}" within 60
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
tap _button_SellHero
until shown HeroSellUI within 60
tap Button_Sell
tap MessageBoxUI/_okButton
until contains MessageBoxUI/_message "have been sold" within 60
until hidden WaitUI within 60
tap MessageBoxUI/_okButton
until shown HeroListUI within 60
expect text InventoryUI/_label_Count "164/200"
expect hidden HeroListSlot_1081
home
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

// A visit of the other's lobby bears the other's name and their guild's, and opens the other's heroes.
constexpr std::string_view kVisit = R"(visit {2}
expect contains Label_Nickname "{2}"
expect contains Label_Nickname "Lanterns"
tap Button_HeroInven
until shown Obj_HeroInven within 60
back
until shown Obj_Lobby within 60
until reachable Button_Back within 60
tap Button_Back
until reachable Button_Battle within 60
)";

// The pieces, one after another, with the first's name for {0}, the second's for {1} and `visited` for {2}.
std::string Script(std::initializer_list<std::string_view> pieces, const std::vector<std::string>& names,
                   std::string_view visited = "") {
    std::string script;
    for (const std::string_view piece : pieces) {
        script += piece;
    }
    return fmt::format(fmt::runtime(script), names.at(0), names.at(1), visited);
}

TEST(SeveralGames, ShareAGuildFriendsAndChatsButNotAccounts) {
    Realm realm;
    realm.Play("first", kFound);
    const std::vector<std::string> first = realm.Nicknames();
    ASSERT_EQ(first.size(), 1u);
    realm.Play("second", fmt::format(fmt::runtime(kAsk), first[0]));
    const std::vector<std::string> names = realm.Nicknames();
    ASSERT_EQ(names.size(), 2u);
    realm.Play("first", Script({kAccept, kBothInTheGuild, kBefriend}, names));

    const std::string secondAccount = realm.AccountOf(names[1]);
    realm.Play("first", kDraw);
    EXPECT_EQ(realm.AccountOf(names[1]), secondAccount);

    Process talking = realm.Start("first", Script({kFirstTalks}, names));
    realm.Play("second", Script({kSecondTalks}, names));
    realm.Finish("first", std::move(talking));

    const std::string firstAccount = realm.AccountOf(names[0]);
    realm.Play("second", Script({kSecondLooks, kBothInTheGuild, kSecondSells, kVisit}, names, names[0]));
    EXPECT_EQ(realm.AccountOf(names[0]), firstAccount);
    realm.Play("first", Script({kFirstLooks, kVisit}, names, names[1]));
}

}  // namespace
}  // namespace ff::drive
