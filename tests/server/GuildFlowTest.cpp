// Guilds on the stand-in server: founding, joining, the boss hours, roles, check-ins and the guild boss, played
// against the simulated players that every new database has.
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Friend.h"
#include "net/protocol/messages/Guild.h"
#include "server/game/Battles.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

// The seeded guilds: Emberguard takes anyone at once, Mossknot approves its newcomers.
constexpr int64_t kEmberguard = 1;
constexpr int64_t kMossknot = 2;
constexpr int64_t kHobbin = kFirstSimulatedUid + 7;
constexpr int64_t kHour = 3600;

// Each test starts as a veteran who belongs to no guild, at noon on the test clock. Guild
// membership lives in the shared store, and founding, joining or disbanding changes what the later
// requests of the same test are allowed to do.
class GuildFlowTest : public RealmTest {
protected:
    GuildFlowTest() { Enter(StartingAccount::kVeteran); }

    // Only the name varies between calls, so a different result comes from the name or from the
    // level, gold or membership the test has set up.
    GuildCreateResult Found(const std::string& name) {
        return Ask<S2C_GuildCreate>(C2S_GuildCreate{3, name, "All welcome", false}).result;
    }

    S2C_GuildInfo Guild() { return Ask<S2C_GuildInfo>(C2S_GuildInfo{}); }

    std::vector<GuildMemberInfo> Members() { return Ask<S2C_GuildMemberList>(C2S_GuildMemberList{}).guildMemberList; }

    // To 20 minutes past the hour.
    void MoveTo(int hour) {
        // Never moves back. If the wanted time has already passed today, a day is added: from
        // noon, hour 21 means 21:20 today, but from 23:20, hour 20 means 20:20 tomorrow.
        const int64_t day = now / kSecondsPerDay * kSecondsPerDay;
        now = day + hour * kHour + 20 * 60 + (hour * kHour + 20 * 60 < now - day ? kSecondsPerDay : 0);
    }
};

// Each founding fails for one reason, which is then put right before the next. No refusal takes
// gold: 60,000 is still whole when the founding succeeds, and the price of 50,000 leaves 10,000.
TEST_F(GuildFlowTest, FoundingChecksWhatTheFormCannot) {
    Edit([](Request& request) { request.account.level = 4; });
    EXPECT_EQ(Found("Rivermark"), kGuildCreate_LowLevel);
    Edit([](Request& request) {
        request.account.level = 5;
        request.account.wallet.gold = 49'999;
    });
    EXPECT_EQ(Found("Rivermark"), kGuildCreate_NotEnoughGold);
    Edit([](Request& request) { request.account.wallet.gold = 60'000; });
    // Differs from the seeded Emberguard in case alone, and that is enough to be the same name.
    EXPECT_EQ(Found("EMBERGUARD"), kGuildCreate_SameName);
    // Eleven characters with the space, one of the names that are too long.
    EXPECT_EQ(Found("Eleven char"), kGuildCreate_NameLengthOver);
    // What the form refuses, the server refuses too.
    EXPECT_EQ(Found("Rob\u200Bin"), kGuildCreate_NameInvisibleCharacter);
    // The escape takes exactly four hex digits, so the d that follows belongs to the name. The
    // character itself turns the reading direction and cannot be seen.
    EXPECT_EQ(Found("\u202Edraug"), kGuildCreate_NameInvisibleCharacter);
    // Eight syllables take 24 bytes in UTF-8, so the length limit counts characters and not bytes.
    EXPECT_EQ(Found("별빛수호대모험가"), kGuildCreate_Success);
    EXPECT_EQ(Current().wallet.gold, 10'000);
    // The 10,000 left would not pay for a second guild, yet the answer names the membership, so
    // that is checked before the gold.
    EXPECT_EQ(Found("Another"), kGuildCreate_AlreadyGuildMember);

    const S2C_GuildInfo guild = Guild();
    EXPECT_EQ(guild.memberType, kGuildMaster);
    EXPECT_EQ(guild.guildInfo.name, "별빛수호대모험가");
    EXPECT_EQ(guild.guildInfo.guildMasterNickname, "Veteran");
    const auto applicants = Ask<S2C_GuildJoinList>(C2S_GuildJoinList{}).guildJoinList;
    EXPECT_THAT(applicants, ElementsAre(Field(&GuildJoinUserInfo::nickname, "Hobbin"),
                                        Field(&GuildJoinUserInfo::nickname, "Sorrel"),
                                        Field(&GuildJoinUserInfo::nickname, "Elmira")));
}

TEST_F(GuildFlowTest, OneGuildTakesNewcomersAtOnceAndTheOtherAfterAWhile) {
    EXPECT_EQ(Ask<S2C_GuildJoin>(C2S_GuildJoin{kMossknot}).result, kGuildJoin_Wait);
    EXPECT_EQ(Ask<S2C_GuildJoin>(C2S_GuildJoin{kMossknot}).result, kGuildJoin_AlreadyJoinWait);
    EXPECT_THAT(Ask<S2C_GuildJoinRequestList>(C2S_GuildJoinRequestList{}).requestList,
                ElementsAre(Field(&GuildSearchInfo::name, "Mossknot")));
    // The result is not looked at here; the empty list below shows that the request is gone.
    Ask<S2C_GuildJoinCancel>(C2S_GuildJoinCancel{kMossknot});
    EXPECT_THAT(Ask<S2C_GuildJoinRequestList>(C2S_GuildJoinRequestList{}).requestList, IsEmpty());

    EXPECT_EQ(Ask<S2C_GuildJoin>(C2S_GuildJoin{kEmberguard}).result, kGuildJoin_Success);
    EXPECT_EQ(Guild().guildInfo.uid, kEmberguard);
    const std::vector<GuildMemberInfo> members = Members();
    ASSERT_THAT(members, SizeIs(6));
    const auto own = std::ranges::find(members, "Veteran", &GuildMemberInfo::nickname);
    ASSERT_NE(own, members.end());
    EXPECT_EQ(own->isAttendance, 2) << "joined today";
    EXPECT_EQ(own->logon, 1);
    EXPECT_EQ(members.front().nickname, "Vantry") << "the master comes first";
    // A member who asks to join elsewhere gets the code for a guild that was not found, and no
    // request is kept.
    EXPECT_EQ(Ask<S2C_GuildJoin>(C2S_GuildJoin{kMossknot}).result, kGuildJoin_NotFoundGuild) << "already a member";

    EXPECT_EQ(Ask<S2C_GuildWithdrawal>(C2S_GuildWithdrawal{}).result, kGuildWithdrawal_Success);
    EXPECT_EQ(Ask<S2C_GuildJoin>(C2S_GuildJoin{kMossknot}).result, kGuildJoin_Wait);
    // Approval comes ten minutes after the request. At nine the player has no guild, shown as uid
    // -1, and the further 60 seconds complete the wait without another request to join.
    now += 9 * 60;
    EXPECT_EQ(Guild().guildInfo.uid, -1);
    now += 60;
    EXPECT_EQ(Guild().guildInfo.uid, kMossknot) << "its simulated master has let the player in";
    EXPECT_THAT(Ask<S2C_GuildJoinRequestList>(C2S_GuildJoinRequestList{}).requestList, IsEmpty());
}

TEST_F(GuildFlowTest, TheRecommendationsLeaveOutTheAskersOwnGuildButASearchByNameFindsIt) {
    const auto names = [&](const std::string& wanted) {
        std::vector<std::string> found;
        for (const GuildSearchInfo& guild : Ask<S2C_GuildSearch>(C2S_GuildSearch{wanted}).searchList) {
            found.push_back(guild.name);
        }
        return found;
    };
    // 12:20 lies outside the boss hours, in which the disbanding further down would be refused.
    MoveTo(12);
    ASSERT_EQ(Found("Rivermark"), kGuildCreate_Success);
    // An empty search asks for recommendations. Rivermark is left out as the player's own guild,
    // but part of its name in lower case still finds it.
    EXPECT_THAT(names(""), ElementsAre("Emberguard", "Mossknot"));
    EXPECT_THAT(names("river"), ElementsAre("Rivermark"));

    ASSERT_EQ(Ask<S2C_GuildDestroy>(C2S_GuildDestroy{}).result, kGuildDestroy_Success);
    ASSERT_EQ(Ask<S2C_GuildJoin>(C2S_GuildJoin{kEmberguard}).result, kGuildJoin_Success);
    EXPECT_THAT(names(""), ElementsAre("Mossknot"));
}

TEST_F(GuildFlowTest, NobodyLeavesIsExpelledOrDisbandsDuringTheBossHours) {
    ASSERT_EQ(Found("Rivermark"), kGuildCreate_Success);
    // Hobbin is one of those who apply to a newly founded guild, so there is a request to accept
    // and then a member to expel.
    ASSERT_EQ(Ask<S2C_GuildJoinAccept>(C2S_GuildJoinAccept{kHobbin}).result, kGuildJoinAccept_Success);
    // At 20:20 and 21:20 the boss hours are on, at 23:20 they are over. The same requests are sent
    // on both sides of that limit, so only the clock can explain the different results.
    MoveTo(21);
    EXPECT_EQ(Ask<S2C_GuildMemberBan>(C2S_GuildMemberBan{kHobbin}).result, kGuildMemberBanResult_GuildBossTime);
    EXPECT_EQ(Ask<S2C_GuildDestroy>(C2S_GuildDestroy{}).result, kGuildDestroy_GuildBossTime);
    MoveTo(23);
    EXPECT_EQ(Ask<S2C_GuildMemberBan>(C2S_GuildMemberBan{kHobbin}).result, kGuildMemberBanResult_Success);
    // A master cannot simply leave, not even outside the boss hours. Disbanding is the way out
    // used here.
    EXPECT_EQ(Ask<S2C_GuildWithdrawal>(C2S_GuildWithdrawal{}).result, kGuildWithdrawal_GuildMaster);
    EXPECT_EQ(Ask<S2C_GuildDestroy>(C2S_GuildDestroy{}).result, kGuildDestroy_Success);
    EXPECT_EQ(Guild().guildInfo.uid, -1);

    ASSERT_EQ(Ask<S2C_GuildJoin>(C2S_GuildJoin{kEmberguard}).result, kGuildJoin_Success);
    // It is 23:20 by now, so this lands on the next evening.
    MoveTo(20);
    EXPECT_EQ(Ask<S2C_GuildWithdrawal>(C2S_GuildWithdrawal{}).result, kGuildWithdrawal_GuildBossTime);
}

TEST_F(GuildFlowTest, OnlyTheMasterChangesRolesAndFiveSubMastersAreTheMost) {
    ASSERT_EQ(Found("Rivermark"), kGuildCreate_Success);
    // Six simulated players leave their guilds and ask to join this one.
    std::vector<int64_t> members;
    Edit([&members](Request& request) {
        // Membership entries are stored per guild, with the guild as scope and the player as id.
        // Looking up the id gives the guild just founded; front() needs that entry to exist, which
        // the ASSERT on the founding makes sure of.
        const int64_t guild = request.shared.WithId(kGuildMembers, request.account.uid).front().scope;
        for (int player = 0; player < 6; ++player) {
            const int64_t uid = kFirstSimulatedUid + player;
            // The old membership has to go first, because a player who is still in a guild could
            // not be taken into this one.
            for (const auto& place : request.shared.WithId(kGuildMembers, uid)) {
                request.shared.Remove(kGuildMembers, place.scope, uid);
            }
            request.shared.Put(kGuildJoinRequests, guild, uid, Relation{});
            members.push_back(uid);
        }
    });
    for (const int64_t uid : members) {
        ASSERT_EQ(Ask<S2C_GuildJoinAccept>(C2S_GuildJoinAccept{uid}).result, kGuildJoinAccept_Success);
    }
    ASSERT_THAT(members, SizeIs(6));
    // Each of the five successes answers with the code of the new rank. The sixth member is then
    // refused because the places are full.
    for (size_t n = 0; n < 5; ++n) {
        EXPECT_EQ(Ask<S2C_ChangeGuildMemberType>(C2S_ChangeGuildMemberType{members[n], kGuildSubMaster}).result,
                  kChangeGuildMemberTypeResult_SubMaster);
    }
    EXPECT_EQ(Ask<S2C_ChangeGuildMemberType>(C2S_ChangeGuildMemberType{members[5], kGuildSubMaster}).result,
              kChangeGuildMemberTypeResult_MaxSubMaster);
    EXPECT_EQ(Ask<S2C_ChangeGuildMemberType>(C2S_ChangeGuildMemberType{members[0], kGuildNormalMember}).result,
              kChangeGuildMemberTypeResult_NormalMember);

    // Index 1 is the second simulated player, Tansy, which is the name expected below. The former
    // master becomes a plain member, so both requests that follow are refused for lack of rank.
    EXPECT_EQ(Ask<S2C_ChangeGuildMaster>(C2S_ChangeGuildMaster{members[1]}).result, kChangeGuildMasterResult_Success);
    EXPECT_EQ(Guild().memberType, kGuildNormalMember);
    EXPECT_EQ(Guild().guildInfo.guildMasterNickname, "Tansy");
    EXPECT_EQ(Ask<S2C_ChangeGuildMemberType>(C2S_ChangeGuildMemberType{members[2], kGuildNormalMember}).result,
              kChangeGuildMemberTypeResult_NotMaster);
    EXPECT_EQ(Ask<S2C_GuildMemberBan>(C2S_GuildMemberBan{members[5]}).result, kGuildMemberBanResult_NotGuildMaster);
}

// On the day of joining a check-in is refused, and with no check-in there is no reward either. A
// day later one check-in and one reward are granted, and a repeat of either is refused.
TEST_F(GuildFlowTest, ACheckInWaitsADayAndItsRewardComesOnceByMail) {
    ASSERT_EQ(Ask<S2C_GuildJoin>(C2S_GuildJoin{kEmberguard}).result, kGuildJoin_Success);
    EXPECT_EQ(Ask<S2C_GuildAttendance>(C2S_GuildAttendance{}).result, kGUildAttendance_FirstDay);
    EXPECT_EQ(Ask<S2C_GuildAttendanceGetReward>(C2S_GuildAttendanceGetReward{}).result, kGuildAttendanceGetReward_Fail);

    now += kSecondsPerDay;
    const S2C_GuildAttendance attended = Ask<S2C_GuildAttendance>(C2S_GuildAttendance{});
    EXPECT_EQ(attended.result, kGuildAttendance_Success);
    EXPECT_EQ(attended.attendanceCount, 1) << "yesterday's check-ins were yesterday's";
    EXPECT_EQ(Ask<S2C_GuildAttendance>(C2S_GuildAttendance{}).result, kGUildAttendance_AlreadyToday);
    const size_t mail = Current().mail.size();
    EXPECT_EQ(Ask<S2C_GuildAttendanceGetReward>(C2S_GuildAttendanceGetReward{}).result,
              kGuildAttendanceGetReward_Success);
    EXPECT_EQ(Current().mail.size(), mail + 2);
    EXPECT_EQ(Ask<S2C_GuildAttendanceGetReward>(C2S_GuildAttendanceGetReward{}).result, kGuildAttendanceGetReward_Fail);
    const S2C_GuildInfo guild = Guild();
    EXPECT_TRUE(guild.attendance);
    EXPECT_TRUE(guild.getReward);
    EXPECT_EQ(guild.guildInfo.todayAttendanceCount, 1);
}

TEST_F(GuildFlowTest, BattlesEarnPointsThatBuyLevelsAndTheBoosterDoublesThem) {
    ASSERT_EQ(Found("Rivermark"), kGuildCreate_Success);
    // The guild has no points yet. The code speaks of gold, but what is lacking is points, as the
    // success with 200 of them shows.
    EXPECT_EQ(Ask<S2C_GuildLevelUp>(C2S_GuildLevelUp{}).result, kGuildLevelUp_NotEnoughGold);
    const S2C_BuyGuildPointBooster booster = Ask<S2C_BuyGuildPointBooster>(C2S_BuyGuildPointBooster{});
    EXPECT_EQ(booster.result, kBuyGuildPointBoosterResult_Success);
    EXPECT_EQ(booster.guildPointBoosterTime, kSecondsPerDay);
    EXPECT_EQ(Current().wallet.ruby, 19'900);
    Edit([](Request& request) {
        // The battle is opened and closed on the server side, without packets. It has to come
        // after the booster is bought, or its points would not be raised by it.
        OpenBattleOf(request, eBattle_Tower);
        CloseBattle(request, eBattle_Tower);
    });
    EXPECT_EQ(Guild().guildInfo.guildPoint, 200);
    const S2C_GuildLevelUp levelled = Ask<S2C_GuildLevelUp>(C2S_GuildLevelUp{});
    EXPECT_EQ(levelled.result, kGuildLevelUp_Success);
    EXPECT_EQ(levelled.level, 2);
    // The level costs exactly the 200 points earned, so none are left over.
    EXPECT_EQ(levelled.point, 0);
    EXPECT_EQ(Ask<S2C_GuildRankList>(C2S_GuildRankList{}).searchList.front().name, "Emberguard");
}

TEST_F(GuildFlowTest, MembersWearDownTheirGuildsBossTogether) {
    EXPECT_EQ(Ask<S2C_GuildBossInfo>(C2S_GuildBossInfo{}).result, kGuildBossInfo_NonGuildMember);
    ASSERT_EQ(Ask<S2C_GuildJoin>(C2S_GuildJoin{kEmberguard}).result, kGuildJoin_Success);
    const S2C_GuildBossInfo before = Ask<S2C_GuildBossInfo>(C2S_GuildBossInfo{});
    EXPECT_EQ(before.info.state, kGuildBossState_Live);
    EXPECT_EQ(before.info.rank, -1);
    // The boss stays until midnight, twelve hours from the noon at which the test begins.
    EXPECT_EQ(before.info.waitTime, 12 * kHour);
    const int32_t full = Ask<S2C_GuildBossBattleStart>(C2S_GuildBossBattleStart{}).bossHP;
    EXPECT_EQ(full, before.info.hp);

    // Some reports bring a simulated member's hit as well, which the boss feels too.
    int32_t hp = full;
    std::set<std::string> strikers;
    for (int report = 0; report < 8; ++report) {
        // One report can bring several hits in its answer, so all its packets are walked through.
        // Each must continue from the health the one before it left: with 5000 before a hit of
        // 1000, the packet has to say 4000.
        Send(Encode(C2S_GuildBossBattleAddDamage{1000, 1002}));
        for (const CPacket& packet : answer) {
            if (packet.getType() == S2C_GuildBossBattleAddDamage::kType) {
                const auto hit = Decode<S2C_GuildBossBattleAddDamage>(packet);
                EXPECT_EQ(hit.bossHP, hp - hit.damage);
                hp = hit.bossHP;
                strikers.insert(hit.nickname);
            }
        }
    }
    // More than one name proves that a simulated member struck as well within the eight reports.
    EXPECT_GT(strikers.size(), 1u);
    EXPECT_TRUE(strikers.contains("Veteran"));
    EXPECT_EQ(Ask<S2C_GuildBossInfo>(C2S_GuildBossInfo{}).info.hp, hp);

    const size_t mail = Current().mail.size();
    // Dealing exactly the health that is left fells the boss.
    EXPECT_EQ(Ask<S2C_GuildBossBattleEnd>(C2S_GuildBossBattleAddDamage{hp, 1002}).rank, 2)
        << "after Mossknot, whose simulated members felled theirs this morning";
    EXPECT_EQ(Current().mail.size(), mail + 2);
    const S2C_GuildBossInfo after = Ask<S2C_GuildBossInfo>(C2S_GuildBossInfo{});
    EXPECT_EQ(after.info.state, kGuildBossState_Dead);
    // The same second place reads 1 here and 2 in the reply to the last blow: this field counts
    // from 0 and uses -1 for no place.
    EXPECT_EQ(after.info.rank, 1);
    const std::vector<GuildBossRankInfo> ranking = Ask<S2C_GuildBossRank>(C2S_GuildBossRank{}).rankList;
    // The third row has uid -1 and stands for a place that no guild has taken.
    EXPECT_THAT(ranking,
                ElementsAre(Field(&GuildBossRankInfo::name, "Mossknot"), Field(&GuildBossRankInfo::name, "Emberguard"),
                            Field(&GuildBossRankInfo::uid, -1)));
    // 7,200 plus 5,640 seconds makes 12,840, or 3 hours and 34 minutes.
    EXPECT_EQ(ranking[0].guildClearTime, 2 * kHour + 2 * 47 * 60);
    EXPECT_EQ(Ask<S2C_GuildBossBattleStart>(C2S_GuildBossBattleStart{}).result, kGuildBossBattleStart_Dead);
}

TEST_F(GuildFlowTest, ABossThatOutlivesTheDayEscapesFromTheFight) {
    ASSERT_EQ(Ask<S2C_GuildJoin>(C2S_GuildJoin{kEmberguard}).result, kGuildJoin_Success);
    Ask<S2C_GuildBossBattleStart>(C2S_GuildBossBattleStart{});
    // From noon this lands on midnight, when the boss of the fight that is still open has gone.
    // The damage is answered with a code for that and not with a clear, and the next start gives
    // the new day's boss.
    now += 12 * kHour;
    EXPECT_EQ(Ask<S2C_GuildBossBattleEnd>(C2S_GuildBossBattleAddDamage{1000, 1002}).result,
              kGuildBossBattleEnd_NotSeasonOn);
    EXPECT_EQ(Ask<S2C_GuildBossInfo>(C2S_GuildBossInfo{}).info.hp,
              Ask<S2C_GuildBossBattleStart>(C2S_GuildBossBattleStart{}).bossHP);
}

}  // namespace
}  // namespace ff::server
