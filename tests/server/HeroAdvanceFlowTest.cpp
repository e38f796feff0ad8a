// Growing a hero through others: every material leaves the box, the target keeps its slot, and each refusal changes
// nothing.
#include "core/tables/HeroRows.h"
#include "net/protocol/messages/Hero.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using testing::ElementsAre;

// A new player has heroes 0 to 4, four of them in the first deck; the heroes a test adds take slots 5 onwards.
class HeroAdvanceFlowTest : public RealmTest {
protected:
    HeroAdvanceFlowTest() { Enter(); }

    // The slots that the heroes took.
    std::vector<int16_t> Add(std::initializer_list<int32_t> heroIDs, uint8_t level = 1, uint8_t enchant = 0) {
        // The list is filled inside the edit and read after it returns, in the order of the IDs
        // given. The reference to a new hero is dropped before the next AddHero, so it does not
        // matter whether adding moves the heroes already there.
        std::vector<int16_t> slots;
        Edit([&](Request& request) {
            for (const int32_t id : heroIDs) {
                CardInfo& hero = request.account.AddHero(id);
                hero._level = level;
                hero._enchant = enchant;
                slots.push_back(hero._slot);
            }
        });
        return slots;
    }

    // Returns null once the slot is empty, which is how the tests see that a material is gone. The
    // pointer leads into _account, so the next call overwrites what it points to: read one hero's
    // fields before asking for another.
    const CardInfo* Hero(int16_t slot) {
        _account = Current();
        return _account.FindHero(slot);
    }

    // As the client sends a combination: with no number, so that nothing but the new hero answers it.
    void SendUnnumbered(const C2S_CombinationCard& message) { answer = realm->Handle(session, Encode(message), now); }

    void SetGold(int64_t gold) {
        Edit([gold](Request& request) { request.account.wallet.gold = gold; });
    }

private:
    // Holds the copy that Hero points into, so the pointer outlives the call.
    Account _account;
};

// --- Raising the level limit

TEST_F(HeroAdvanceFlowTest, ABeyondTakesOneHeroOfTheSameKindAndTheGoldOfItsCount) {
    const std::vector<int16_t> slots = Add({1006, 1006, 1007, 1016, 1005});
    const auto raise = [this, target = slots[0]](int16_t material) {
        return Ask<S2C_HeroBeyond>(C2S_HeroBeyond{target, material}).result;
    };
    // The raise from 4 to 5 costs 50,000, so 129,999 becomes 79,999. That remainder is too little
    // for the raise from 5, which the NotEnoughGold check below relies on.
    Edit([&](Request& request) { request.account.FindHero(slots[0])->_beyond = 4; });
    SetGold(129'999);
    EXPECT_EQ(raise(slots[1]), kHeroBeyond_Success);
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 33, 19));
    EXPECT_EQ(Hero(slots[0])->_beyond, 5);
    EXPECT_EQ(Hero(slots[1]), nullptr);
    EXPECT_EQ(Current().wallet.gold, 79'999);
    // The awakened form goes beyond into its six-star kind, which is not Bram's.
    const struct {
        int16_t material;
        HeroBeyondResult result;
    } refusals[] = {
        {slots[4], kHeroBeyond_SrcHeroLowerGrade},
        {slots[3], kHeroBeyound_SrcHeroNotMatch},
        {slots[2], kHeroBeyound_SrcHeroNotMatch},
    };
    // The purse still holds 79,999, a balance at which a matching copy is refused for gold further
    // down. Grade and kind are therefore judged before gold.
    for (const auto& refusal : refusals) {
        EXPECT_EQ(raise(refusal.material), refusal.result);
    }
    const std::vector<int16_t> more = Add({1006});
    EXPECT_EQ(raise(more[0]), kHeroBeyond_NotEnoughGold);
    // The lock request toggles, and a hero just added is unlocked, so one request locks it. A
    // locked material is refused with the InTeam code. With gold at 1,000,000 the price cannot be
    // the reason.
    Ask<S2C_HeroLock>(C2S_HeroLock{more[0]});
    SetGold(1'000'000);
    EXPECT_EQ(raise(more[0]), kHeroBeyound_SrcHeroInTeam);
    EXPECT_EQ(Current().wallet.gold, 1'000'000);
}

TEST_F(HeroAdvanceFlowTest, OnlySixStarHeroesGoBeyond) {
    // Both are the same hero, so the kind matches and the refusal comes from the five-star target.
    const std::vector<int16_t> slots = Add({1005, 1005});
    EXPECT_EQ(Ask<S2C_HeroBeyond>(C2S_HeroBeyond{slots[0], slots[1]}).result, kHeroBeyond_DestHeroLowerGrade);
}

TEST_F(HeroAdvanceFlowTest, PastFortyFourARaiseTakesARowOfCopiesAndRuby) {
    // 1026 and its awakened form 1027 both count as copies for this target, while 1016 is another
    // hero. The refused set and the accepted one differ only in their third material.
    const std::vector<int16_t> slots = Add({1027, 1026, 1027, 1026, 1016});
    const int16_t target = slots[0];
    Edit([&](Request& request) {
        request.account.FindHero(target)->_beyond = 45;
        request.account.wallet.ruby = 150;
    });
    // Takes the list by value, so moving it into the message leaves the caller's list whole and
    // the same copies can be sent twice below.
    const auto raise = [&](std::vector<int16_t> materials) {
        return Ask<S2C_HeroBeyond2>(C2S_HeroBeyond2{target, std::move(materials)}).result;
    };
    EXPECT_EQ(raise({slots[1], slots[2], slots[4]}), kHeroBeyound_SrcHeroNotMatch);
    EXPECT_EQ(raise({slots[1], slots[2], slots[3]}), kHeroBeyond_Success);
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 33, 371));
    EXPECT_EQ(Hero(target)->_beyond, 46);
    // The raise costs 100 ruby, from 150 to 50. Five heroes at the start plus five added, less
    // three materials, make the 7 checked next.
    EXPECT_EQ(Current().wallet.ruby, 50);
    EXPECT_EQ(Current().heroes.size(), 7u);

    const std::vector<int16_t> copies = Add({1026, 1026, 1026});
    EXPECT_EQ(raise(copies), kHeroBeyond_NotEnoughRuby);
    // At 50 the limit is reached, and the answer names it although the purse still holds the 50
    // ruby that was too little a moment ago. The copies survive both refusals: 7 + 3 = 10.
    Edit([&](Request& request) { request.account.FindHero(target)->_beyond = 50; });
    EXPECT_EQ(raise(copies), kHeroBeyound_Max);
    EXPECT_EQ(Current().heroes.size(), 10u);
}

// --- Awakening

TEST_F(HeroAdvanceFlowTest, FourFreeSixStarsAtFiveAwakenAHeroWhoKeepsItsSlotLevelAndEnchant) {
    const std::vector<int16_t> target = Add({1006}, 30, 5);
    // These stand at level 1, so a material need not match the target's level of 30. Four of them
    // are spent and 1066 is left over. The 1015 below has the enchant of 5 but not the grade.
    const std::vector<int16_t> materials = Add({1016, 1026, 1036, 1046, 1066}, 1, 5);
    const std::vector<int16_t> weak = Add({1015}, 1, 5);
    Edit([](Request& request) { request.account.wallet.ruby = 600; });
    const auto awaken = [&](std::vector<int16_t> slots) {
        return Ask<S2C_HeroAwake>(C2S_HeroAwake{target[0], std::move(slots)});
    };
    // Three materials are too few, and a fourth of grade 5 does not fill the gap. Both refusals
    // are free: 600 ruby less 500 for the one success leaves the 100 checked below.
    EXPECT_EQ(awaken({materials[0], materials[1], materials[2]}).result, kHeroAwakeResult_NotSrcHeroCondition);
    EXPECT_EQ(awaken({materials[0], materials[1], materials[2], weak[0]}).result, kHeroAwakeResult_NotSrcHeroCondition);
    const S2C_HeroAwake awakened = awaken({materials[0], materials[1], materials[2], materials[3]});
    EXPECT_EQ(awakened.result, kHeroAwakeResult_Success);
    EXPECT_EQ(awakened.baseUID, 1007);
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 33, 333));
    // This refers into the fixture's copy, so its fields are read before the next call to Hero
    // replaces that copy.
    const CardInfo& hero = *Hero(target[0]);
    EXPECT_EQ(hero._baseUID, 1007);
    EXPECT_EQ(hero._level, 30);
    EXPECT_EQ(hero._enchant, 5);
    EXPECT_EQ(Current().wallet.ruby, 100);
    EXPECT_EQ(Hero(materials[0]), nullptr);
    // This hero was not named in the request and stays. Sent alone afterwards it is too few
    // materials, yet the answer is CantAwakeHero, so the target is judged before the materials.
    EXPECT_NE(Hero(materials[4]), nullptr);
    // The awakened form goes no further.
    EXPECT_EQ(awaken({materials[4]}).result, kHeroAwakeResult_CantAwakeHero);
}

TEST_F(HeroAdvanceFlowTest, AnAwakeningWithoutTheRubyTakesNobody) {
    const std::vector<int16_t> target = Add({1006}, 30, 5);
    const std::vector<int16_t> materials = Add({1016, 1026, 1036, 1046}, 1, 5);
    // One short of the price of 500, with a target and four materials that would otherwise do.
    Edit([](Request& request) { request.account.wallet.ruby = 499; });
    const Account before = Current();
    EXPECT_EQ(Ask<S2C_HeroAwake>(C2S_HeroAwake{target[0], materials}).result, kHeroAwakeResult_NotEnoughRuby);
    EXPECT_EQ(Current(), before);
}

// --- Evolution

TEST_F(HeroAdvanceFlowTest, AnEvolutionTakesAFreeCubeOfTheTargetsGradeAndClassAndGold) {
    const std::vector<int16_t> targets = Add({1005}, 30, 5);
    // This hero and the next each miss one condition: level 29 against 30, then enchant 4 against
    // 5. Both are 1015 and go with the attacker cube 2015, so the cube is not what refuses them.
    const std::vector<int16_t> young = Add({1015}, 29, 5);
    const std::vector<int16_t> plain = Add({1015}, 30, 4);
    const std::vector<int16_t> top = Add({1006}, 30, 5);
    // Cubes: a five-star defender, a four-star defender, a five-star attacker; then a plain hero.
    const std::vector<int16_t> cubes = Add({2005, 2004, 2015, 1025, 2015, 2005});
    // Locked before the snapshot is taken, since the lock itself changes the account. Apart from
    // the lock this cube equals cubes[0], which succeeds later.
    Ask<S2C_HeroLock>(C2S_HeroLock{cubes[5]});
    SetGold(10'000);
    const struct {
        int16_t target, cube;
        HeroEvolutionResult result;
    } refusals[] = {
        {top[0], cubes[0], kHeroEvolution_Max},
        {targets[0], cubes[3], kHeroEvolution_NotEvolutionSrcHero},
        {targets[0], cubes[1], kHeroEvolution_NotMatchGrade},
        {targets[0], cubes[2], kHeroEvolution_NotMatchType},
        {targets[0], cubes[5], kHeroEvolution_SrcHeroInTeam},
        {young[0], cubes[4], kHeroEvolution_LowwerLevel},
        {plain[0], cubes[4], kHeroEvolution_LowwerEnchant},
    };
    const Account before = Current();
    for (const auto& refusal : refusals) {
        EXPECT_EQ(Ask<S2C_HeroEvolution>(C2S_HeroEvolution{refusal.target, refusal.cube}).result, refusal.result);
    }
    EXPECT_EQ(Current(), before);
    // The target and cube were both named in refusals above and are still there to use. The price
    // takes the whole 10,000.
    EXPECT_EQ(Ask<S2C_HeroEvolution>(C2S_HeroEvolution{targets[0], cubes[0]}).result, kHeroEvolution_Success);
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 33, 23));
    const CardInfo& evolved = *Hero(targets[0]);
    EXPECT_EQ(evolved._baseUID, 1006);
    EXPECT_EQ(evolved._level, 30);
    // Evolution puts the enchant back to 0 and keeps the level, whereas awakening keeps both.
    EXPECT_EQ(evolved._enchant, 0);
    EXPECT_EQ(Hero(cubes[0]), nullptr);
    EXPECT_EQ(Current().wallet.gold, 0);
    const std::vector<int16_t> more = Add({1005}, 30, 5);
    // With the purse at 0 the class is still the reason given, so it is judged before gold. Only a
    // cube that fits, the fresh 2005 below, gets as far as the price.
    EXPECT_EQ(Ask<S2C_HeroEvolution>(C2S_HeroEvolution{more[0], cubes[4]}).result, kHeroEvolution_NotMatchType);
    const std::vector<int16_t> cube = Add({2005});
    EXPECT_EQ(Ask<S2C_HeroEvolution>(C2S_HeroEvolution{more[0], cube[0]}).result, kHeroEvolution_NotEnoughGold);
}

// --- Combination

TEST_F(HeroAdvanceFlowTest, TwoTrainedHeroesOfAGradeBecomeOneOfTheNextAndAnythingElseGetsNoAnswer) {
    const std::vector<int16_t> pair = Add({1004, 1034}, 30, 5);
    const std::vector<int16_t> young = Add({1014}, 29, 5);
    const std::vector<int16_t> other = Add({1025}, 30, 5);
    const std::vector<int16_t> top = Add({1006, 1016}, 30, 5);
    const Account before = Current();
    // Three pairs that do not combine: a partner at level 29, partners of grades 4 and 5, and two
    // heroes of grade 6. As no refusal is sent, the empty answer and the unchanged account are
    // what shows it.
    for (const auto& [first, second] : {std::pair{pair[0], young[0]}, {pair[0], other[0]}, {top[0], top[1]}}) {
        SendUnnumbered(C2S_CombinationCard{first, second});
        EXPECT_THAT(AnswerTypes(), testing::IsEmpty());
    }
    EXPECT_EQ(Current(), before);

    SendUnnumbered(C2S_CombinationCard{pair[0], pair[1]});
    EXPECT_THAT(AnswerTypes(), ElementsAre(33, 41));
    // Which hero comes out is not fixed here, so its ID is taken from the answer and its grade
    // looked up: two of grade 4 give one of grade 5.
    const int32_t made = Received<S2C_GetCard>().cardBaseUID;
    // Hero alone would name the fixture's method here, so the row type needs its full path.
    const RowPtr<::ff::Hero> row = tables->Find<::ff::Hero>(made);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Grade, 5);
    const Account after = Current();
    EXPECT_EQ(after.heroes.size(), before.heroes.size() - 1);
    EXPECT_TRUE(std::ranges::any_of(after.heroes, [made](const CardInfo& hero) { return hero._baseUID == made; }));
}

// --- Equipment slots

TEST_F(HeroAdvanceFlowTest, OpensEachClosedSlotOnceForATopGradeMaterialAndGold) {
    const std::vector<int16_t> slots = Add({1006, 1016, 1026, 1036, 1046});
    const int16_t target = slots[0];
    // The first slot costs 100,000. At the same price the second leaves 50,000, too little for the
    // third until the purse is filled again.
    SetGold(250'000);
    const auto open = [&](int16_t material, ItemEquipSlot position) {
        // Braces refuse to narrow a variable of the enum type to a byte, so the position needs a
        // cast; a constant that fits, as in the next test, does not.
        return Ask<S2C_HeroUltimateEnchant>(C2S_HeroUltimateEnchant{target, material, static_cast<uint8_t>(position)})
            .result;
    };
    EXPECT_EQ(open(slots[1], eItemEquipSlot_Weapon2), kHeroUltimateEnchant_Success);
    // The state comes ahead of the answer.
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 33, 21));
    EXPECT_EQ(Hero(target)->_weapon2ItemUID, kEmptyEquipSlot);
    EXPECT_EQ(Hero(slots[1]), nullptr);
    EXPECT_EQ(Current().wallet.gold, 150'000);

    // The refusal does not spend slots[2], which opens the next slot right after.
    EXPECT_EQ(open(slots[2], eItemEquipSlot_Weapon2), kHeroUltimateEnchan_AlreadyOpenSlot);
    EXPECT_EQ(open(slots[2], eItemEquipSlot_Accessory), kHeroUltimateEnchant_Success);
    EXPECT_EQ(open(slots[3], eItemEquipSlot_Armor2), kHeroUltimateEnchant_NotEnoughGold);
    EXPECT_NE(Hero(slots[3]), nullptr);
    SetGold(100'000);
    EXPECT_EQ(open(slots[3], eItemEquipSlot_Armor2), kHeroUltimateEnchant_Success);
    // Armor2 is itself open by now, yet the answer is Max and not AlreadyOpenSlot: once all three
    // slots are open, that is the reason given.
    EXPECT_EQ(open(slots[4], eItemEquipSlot_Armor2), kHeroUltimateEnchan_Max);
    const CardInfo& opened = *Hero(target);
    EXPECT_EQ(opened._accessoryUID, kEmptyEquipSlot);
    EXPECT_EQ(opened._armor2ItemUID, kEmptyEquipSlot);
}

TEST_F(HeroAdvanceFlowTest, OpensNoSlotForALowerGradeOrABusyMaterial) {
    const std::vector<int16_t> slots = Add({1006, 1015, 1016, 1005});
    SetGold(1'000'000);
    Ask<S2C_HeroLock>(C2S_HeroLock{slots[2]});
    const struct {
        int16_t target, material;
        HeroUltimateEnchant_Result result;
    } cases[] = {
        {slots[0], slots[1], kHeroUltimateEnchant_LowerGrade},
        {slots[3], slots[2], kHeroUltimateEnchant_LowerGrade},
        {slots[0], slots[2], kHeroUltimateEnchan_SrcHeroInTeam},
    };
    const Account before = Current();
    // The second case pairs a grade 5 target with the locked material and still reads LowerGrade,
    // so the target's grade is judged before the lock. In the third the grades are right, which
    // leaves the lock as the reason.
    for (const auto& c : cases) {
        EXPECT_EQ(
            Ask<S2C_HeroUltimateEnchant>(C2S_HeroUltimateEnchant{c.target, c.material, eItemEquipSlot_Weapon2}).result,
            c.result);
    }
    EXPECT_EQ(Current(), before);
}

}  // namespace
}  // namespace ff::server
