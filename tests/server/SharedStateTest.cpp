// The state that players share: written with the account or not at all, seeded with simulated players once.
#include <span>

#include "core/tables/HeroRows.h"
#include "engine/base/Files.h"
#include "net/protocol/messages/Account.h"
#include "server/shared/SimulatedPlayers.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

// The tests below meet this player as the master of guild 1, the leader of the arena and the one
// simulated profile with twenty heroes.
constexpr int64_t kVantry = kFirstSimulatedUid + 9;
constexpr int64_t kQuillon = kFirstSimulatedUid + 2;

class SharedStateTest : public RealmTest {
protected:
    // Runs outside of any request, as a handler would.
    template <class Work>
    auto Shared(Work work) {
        // Edit's callback hands nothing back, so the answer is assigned to a variable made
        // beforehand. Its type is taken from the call without running it, and must be one that can
        // be built empty.
        decltype(work(std::declval<SharedStore&>())) result{};
        // The edit runs as the session's player, so a test has to call Enter before it uses this.
        realm->Edit(session.uid.value(), now, [&](Request& request) { result = work(request.shared); });
        return result;
    }

    // Every row of the shared tables, as another connection to the file sees them.
    static std::vector<Database::Row> Dump(const std::filesystem::path& file) {
        // This is a connection of its own, so it sees what has been committed to the file and
        // nothing that a realm still holds open.
        Database database(file);
        std::vector<Database::Row> rows =
            database.Run("SELECT uid, nickname, simulated, data FROM profiles ORDER BY uid");
        // SQLite promises no row order without ORDER BY, and callers compare two dumps row by row,
        // so both queries sort by their keys.
        for (Database::Row& row : database.Run("SELECT * FROM shared_records ORDER BY shelf, scope, id")) {
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // Tests that need a database on disk, to open it twice or to reopen it later, put its file
    // here.
    const TemporaryFolder folder;
};

// The same writes run twice, first followed by a failure and then alone. The second run proves
// that the first left no trace because it was undone, not because the writes do nothing.
TEST_F(SharedStateTest, AFailedHandlerLeavesNeitherTheAccountNorTheSharedState) {
    Enter();
    const auto writeBoth = [](Request& request) {
        request.account.wallet.gold = 1;
        request.account.level = 9;
        request.shared.Put(kGuilds, kNoScope, request.shared.NewId(kGuilds), Guild{.name = "Rivermark"});
        request.shared.Append(kChat, kSeededChatChannel, ChatLine{.text = "hello"}, kChatLinesKept);
        request.shared.Remove(kRankings, kArenaBoard, kVantry);
    };
    // The failure comes after the writes, so that there is something to undo. The new account has
    // no hero 99, and Require turns that into the BadRequest expected below.
    const auto thenFail = [&](Request& request) {
        writeBoth(request);
        Require(request.account.FindHero(99));
    };
    EXPECT_THROW(Edit(thenFail), BadRequest);
    EXPECT_EQ(Current().wallet.gold, 5000);
    // The profile is a copy of the account in the shared tables. Level 1 here shows that the 9 set
    // on the failed account did not reach it.
    EXPECT_EQ(Shared([this](SharedStore& shared) { return shared.FindProfile(*session.uid)->level; }), 1);
    EXPECT_FALSE(Shared([](SharedStore& shared) { return shared.Find(kGuilds, kNoScope, 3).has_value(); }));
    // Four lines are seeded, so a fifth would be the "hello" of the failed request.
    EXPECT_THAT(Shared([](SharedStore& shared) { return shared.List(kChat, kSeededChatChannel); }), SizeIs(4));
    EXPECT_TRUE(Shared([](SharedStore& shared) { return shared.Find(kRankings, kArenaBoard, kVantry).has_value(); }));

    Edit(writeBoth);
    EXPECT_EQ(Current().wallet.gold, 1);
    EXPECT_EQ(Shared([this](SharedStore& shared) { return shared.FindProfile(*session.uid)->level; }), 9);
    // Id 3 also shows that the failed request did not use up an id: it had asked for a new one
    // too, and had that been kept, this guild would be number 4.
    EXPECT_EQ(Shared([](SharedStore& shared) { return shared.Find(kGuilds, kNoScope, 3)->name; }), "Rivermark")
        << "the seeded guilds took 1 and 2";
    // Lists of chat run from the newest line to the oldest, so a limit of 1 gives the line just
    // appended.
    EXPECT_EQ(Shared([](SharedStore& shared) { return shared.List(kChat, kSeededChatChannel, 1).at(0).value.text; }),
              "hello");
}

TEST_F(SharedStateTest, AReplyLeavesOnlyOnceTheAccountAndItsProfileAreCommitted) {
    const std::filesystem::path file = folder.Path() / "accounts.sqlite";
    // The realm is replaced before Enter, so that the account is created in this file, where the
    // second connection can look for it.
    realm = std::make_unique<Realm>(tables, file, 1, kGamePort, now);
    Enter();
    EXPECT_EQ(Ask<S2C_MakeNickName>(C2S_MakeNickName{"Ada"}).result, eMakeNickNameSuccess);

    // The realm is still running with the file open. A second connection cannot see uncommitted
    // rows, so finding the name right after the reply proves that the commit came first.
    Database other(file);
    const auto profile = other.Run("SELECT nickname FROM profiles WHERE uid = ?", {*session.uid});
    ASSERT_THAT(profile, SizeIs(1));
    EXPECT_EQ(profile[0][0], "Ada");
    // The nickname is stored twice, in the account and in its profile. Both are checked, since a
    // commit of one alone would let them disagree.
    EXPECT_EQ(other.Run("SELECT nickname FROM accounts WHERE uid = ?", {*session.uid}).at(0).at(0), "Ada");
}

TEST_F(SharedStateTest, ProfilesShowTheTeamsAndNamesOfRealAndSimulatedPlayers) {
    Enter(StartingAccount::kVeteran);
    const Profile veteran = Shared([](SharedStore& shared) { return shared.FindProfileByNickname("veteran"); }).value();
    EXPECT_EQ(veteran.uid, *session.uid);
    EXPECT_EQ(veteran.profileHeroTID, 1006);
    EXPECT_EQ(veteran.heroes.size(), 165u) << "the whole collection, not only the three parties";
    EXPECT_GE(veteran.items.size(), 30u) << "at least a weapon and an armour for each hero in a party";
    EXPECT_FALSE(veteran.simulated);

    const std::vector<Profile> simulated = Shared([](SharedStore& shared) { return shared.SimulatedProfiles(); });
    ASSERT_THAT(simulated, SizeIs(12));
    for (const Profile& profile : simulated) {
        // One of them shows a whole collection, in every deck.
        const bool collector = profile.uid == kVantry;
        // This has to stop the test when it fails, because taking the first five of a span that
        // has fewer is undefined.
        ASSERT_THAT(profile.heroes, SizeIs(collector ? 20 : 5)) << profile.nickname;
        EXPECT_THAT(profile.items, SizeIs(collector ? 40 : 0)) << profile.nickname;
        // Five heroes must leave five different groups in the set, so no team holds two heroes of
        // one evolution group. The collector is held to this for the first five of its twenty.
        std::set<int32_t> families;
        for (const CardInfo& hero : std::span(profile.heroes).first(5)) {
            const auto row = tables->Find<Hero>(hero._baseUID);
            // The row is dereferenced on the next line, so a hero missing from the tables ends the
            // test here.
            ASSERT_TRUE(row) << hero._baseUID;
            families.insert(row->EvolutionGroup);
            EXPECT_LE(hero._level, profile.level);
        }
        EXPECT_THAT(families, SizeIs(5)) << profile.nickname;
        EXPECT_EQ(profile.profileHeroTID, profile.heroes.front()._baseUID);
    }

    // A name that a simulated player goes by is taken, whatever its case.
    Enter(StartingAccount::kNewPlayer, "newcomer");
    EXPECT_EQ(Ask<S2C_MakeNickName>(C2S_MakeNickName{"tANSY"}).result, eAlreadyMakeNickName);
}

TEST_F(SharedStateTest, AProfileKeepsEveryHeroAndWhatEachWearsButNotTheBag) {
    Enter(StartingAccount::kVeteran);
    // Thirty heroes outside every deck, each wearing one item, and one more item in the bag.
    size_t heroes = 0;
    size_t worn = 0;
    realm->Edit(*session.uid, now, [&](Request& request) {
        Account& account = request.account;
        // The model is a copy, not a reference: push_back below may move the vector's elements and
        // leave a reference dangling.
        const CardInfo model = account.heroes.front();
        const int32_t itemTable = account.items.front().tableID;
        // The uid is raised before each use, so the worn items take 900001 to 900030 and the one
        // in the bag 900031.
        int64_t itemUid = 900000;
        // Slots 500 to 529 make thirty heroes. Each item names its wearer by that slot number, and
        // 529, the last one, is looked for in the profile below.
        for (int16_t slot = 500; slot < 530; ++slot) {
            CardInfo hero = model;
            hero._slot = slot;
            account.heroes.push_back(hero);
            account.items.push_back({.uid = ++itemUid, .tableID = itemTable, .equipHeroUID = slot});
        }
        account.items.push_back({.uid = ++itemUid, .tableID = itemTable, .equipHeroUID = kNotWorn});
        // Both totals are taken after the additions and include what the veteran already had, so
        // the checks need not know the size of the starting account.
        heroes = account.heroes.size();
        worn = static_cast<size_t>(
            std::ranges::count_if(account.items, [](const ItemInfo& item) { return item.equipHeroUID != kNotWorn; }));
    });
    const Profile veteran = Shared([](SharedStore& shared) { return shared.FindProfileByNickname("veteran"); }).value();
    EXPECT_EQ(veteran.heroes.size(), heroes);
    EXPECT_EQ(veteran.items.size(), worn);
    EXPECT_TRUE(
        std::ranges::none_of(veteran.items, [](const ItemInfo& item) { return item.equipHeroUID == kNotWorn; }));
    EXPECT_TRUE(std::ranges::any_of(veteran.heroes, [](const CardInfo& hero) { return hero._slot == 529; }));
    EXPECT_EQ(veteran.profileHeroTID, 1006) << "still the leader of the selected deck";

    // A visit must carry the same full lists as the stored profile, so a limit applied while
    // building the reply would show here.
    const S2C_OtherUserInfo visit = Ask<S2C_OtherUserInfo>(C2S_OtherUserInfoFromNickname{"veteran"});
    EXPECT_EQ(visit.heroInfoes.size(), heroes);
    EXPECT_EQ(visit.ItemInfoes.size(), worn);
}

TEST_F(SharedStateTest, ALonePlayerMeetsGuildsChatAndRankings) {
    Enter();
    const auto guilds = Shared([](SharedStore& shared) { return shared.List(kGuilds, kNoScope); });
    ASSERT_THAT(guilds, SizeIs(2));
    EXPECT_EQ(guilds[0].value.name, "Emberguard");
    EXPECT_EQ(guilds[0].value.masterUid, kVantry);
    EXPECT_TRUE(guilds[1].value.joinCheck);
    // ElementsAre checks the order as well as the members. It is not the order of the uids, whose
    // offsets run 9, 2, 0, 4, 6.
    EXPECT_THAT(Shared([](SharedStore& shared) { return shared.List(kGuildMembers, 1); }),
                ElementsAre(Field(&Entry<GuildMember>::id, kVantry), Field(&Entry<GuildMember>::id, kQuillon),
                            Field(&Entry<GuildMember>::id, kFirstSimulatedUid),
                            Field(&Entry<GuildMember>::id, kFirstSimulatedUid + 4),
                            Field(&Entry<GuildMember>::id, kFirstSimulatedUid + 6)));
    // This looks the other way, from a player to the guild: the member's id is the player's uid
    // and the scope it is filed under is the guild's id.
    EXPECT_THAT(Shared([](SharedStore& shared) { return shared.WithId(kGuildMembers, kQuillon); }),
                ElementsAre(Field(&Entry<GuildMember>::scope, 1)));
    EXPECT_THAT(Shared([](SharedStore& shared) { return shared.WithId(kGuildMembers, kFirstSimulatedUid + 7); }),
                IsEmpty());

    // The line is copied out, because the list it comes from is a temporary that ends with this
    // statement.
    const ChatLine newest = Shared([](SharedStore& shared) { return shared.List(kChat, kSeededChatChannel); })[0].value;
    EXPECT_EQ(newest.nickname, "Elmira");
    EXPECT_EQ(newest.text, "Good evening, Lanternvale!");
    // Seeded times count back from the time given to the realm, here by one minute, so they look
    // recent whenever the database is made.
    EXPECT_EQ(newest.at, now - 60);

    const auto arena = Shared([](SharedStore& shared) { return shared.List(kRankings, kArenaBoard, 2); });
    ASSERT_THAT(arena, SizeIs(2));
    EXPECT_EQ(arena[0].id, kVantry);
    EXPECT_EQ(arena[0].value.points, 2125);
    EXPECT_EQ(arena[1].id, kQuillon);
}

TEST_F(SharedStateTest, AChatKeepsItsNewestLinesInOrder) {
    Enter();
    Edit([](Request& request) {
        for (int line = 0; line < 60; ++line) {
            // Sixty lines go into a channel that keeps fifty, so 0 to 9 fall out. With the newest
            // first, the list then runs from 59 down to 10.
            request.shared.Append(kChat, 7, ChatLine{.text = std::to_string(line)}, kChatLinesKept);
        }
    });
    const auto lines = Shared([](SharedStore& shared) { return shared.List(kChat, 7); });
    ASSERT_THAT(lines, SizeIs(50));
    EXPECT_EQ(lines.front().value.text, "59");
    EXPECT_EQ(lines.back().value.text, "10");
    EXPECT_THAT(Shared([](SharedStore& shared) { return shared.List(kChat, kSeededChatChannel); }), SizeIs(4))
        << "other channels keep theirs";
}

TEST_F(SharedStateTest, SeedingIsTheSameForEveryNewDatabaseAndHappensOnce) {
    const std::filesystem::path first = folder.Path() / "first.sqlite";
    const std::filesystem::path second = folder.Path() / "second.sqlite";
    realm = std::make_unique<Realm>(tables, first, 1, kGamePort, now);
    // The assignment destroys the first realm and the reset below the second, so both files are
    // finished with before they are dumped. The realms also differ in their third argument, so
    // equal dumps show that the seed does not depend on it.
    realm = std::make_unique<Realm>(tables, second, 2, kGamePort, now);
    realm.reset();
    const std::vector<Database::Row> seeded = Dump(first);
    // Profiles, guilds, their members and bosses, lines in a channel and in guilds, the arena, the world boss and the
    // stages that others hold.
    EXPECT_EQ(seeded.size(), 12u + 2 + 9 + 2 + 4 + 3 + 12 + 8 + 7);
    EXPECT_TRUE(Dump(second) == seeded);

    // Opening the first file again a day later would show a second seeding in two ways, as extra
    // rows or as chat times moved on by a day.
    realm = std::make_unique<Realm>(tables, first, 3, kGamePort, now + kSecondsPerDay);
    realm.reset();
    EXPECT_TRUE(Dump(first) == seeded);
}

TEST_F(SharedStateTest, AVisitShowsTheProfileWithItsGuildAndAnUnknownPlayerAsEmpty) {
    Enter();
    const S2C_OtherUserInfo vantry = Ask<S2C_OtherUserInfo>(C2S_OtherUserInfoFromNickname{"Vantry"});
    EXPECT_EQ(vantry.level, 45);
    EXPECT_EQ(vantry.guildName, "Emberguard");
    EXPECT_THAT(vantry.heroInfoes, SizeIs(20));
    EXPECT_THAT(vantry.ItemInfoes, SizeIs(40));
    EXPECT_EQ(vantry.mgrInfo.level, 30);
    EXPECT_EQ(Ask<S2C_OtherUserInfo>(C2S_OtherUserInfo{kVantry}).nickname, "Vantry");
    // A player without a guild gets an empty guild name, and the rest of the reply is still
    // filled.
    EXPECT_EQ(Ask<S2C_OtherUserInfo>(C2S_OtherUserInfoFromNickname{"Hobbin"}).guildName, "");

    // Both ways of asking, by nickname and by uid, must give the same empty reply rather than an
    // error. The hero in it is -1, not 0, while the level is 0.
    for (const S2C_OtherUserInfo& nobody : {Ask<S2C_OtherUserInfo>(C2S_OtherUserInfoFromNickname{"Nobody"}),
                                            Ask<S2C_OtherUserInfo>(C2S_OtherUserInfo{12345})}) {
        EXPECT_EQ(nobody.nickname, "");
        EXPECT_EQ(nobody.level, 0);
        EXPECT_EQ(nobody.pfHeroTID, -1);
        EXPECT_TRUE(nobody.heroInfoes.empty());
    }
}

}  // namespace
}  // namespace ff::server
