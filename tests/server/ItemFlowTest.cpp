/*
 * Plays through what a player can do with items: wearing, releasing, selling, enchanting,
 * rerolling, synthesis and awakening. A test sets up the stored account with Edit, sends a request
 * with Ask or Send, then compares the reply, the packet types of the answer and the account read
 * back with Current. Items are named by slot, and several tests rely on the next added item
 * filling a freed slot. Edit and Send replace the kept answer while Current leaves it alone, so
 * packet types can still be read after a look at the account.
 */
#include "net/protocol/messages/Item.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using testing::ElementsAre;

constexpr int32_t kGradeTwoSword = 102;
constexpr int32_t kGradeFourMail = 404;
constexpr int32_t kRing = 701;

// A new player's heroes 0 to 4 have open weapon and armour positions and a closed accessory position. Items 0 and 1
// are swords, 2 is a mail and 3 a ring.
class ItemFlowTest : public RealmTest {
protected:
    ItemFlowTest() {
        Enter();
        Edit([](Request& request) {
            for (const int32_t id : {kGradeTwoSword, kGradeTwoSword, kGradeFourMail, kRing}) {
                request.account.AddItem(ItemInfo{.tableID = id});
            }
        });
    }

    // Drops the decoded reply, so a test judges the outcome by the account. It suits only requests
    // that are answered with an S2C_EquipItem.
    void Equip(int16_t hero, int16_t item, int16_t position) {
        Ask<S2C_EquipItem>(C2S_EquipItem{hero, item, position});
    }

    // Every item's wearer wears it, and every item a hero wears names that hero.
    void ExpectConsistent() {
        // One snapshot serves both loops, so items and heroes are compared as of the same moment.
        const Account account = Current();
        for (const ItemInfo& item : account.items) {
            int wornBy = 0;
            for (CardInfo hero : account.heroes) {
                // EquipField gives null past a hero's last position, and that ends the loop.
                for (int position = 0; const int64_t* field = EquipField(hero, position); ++position) {
                    if (*field == item.uid) {
                        ++wornBy;
                        EXPECT_EQ(item.equipHeroUID, hero._slot) << "item " << item.slot;
                    }
                }
            }
            // A sword moved from hero 0 to hero 1 but left in hero 0's position would be counted
            // twice here, and hero 0 would also fail the check above, since equipHeroUID holds the
            // slot of a single hero.
            EXPECT_EQ(wornBy, item.equipHeroUID == kNotWorn ? 0 : 1) << "item " << item.slot;
        }
    }

    // Gives the uid held in the position, or -1 when it is empty. The hero is copied out in the
    // same statement because FindHero points into the temporary account that Current returns. The
    // hero and the position must exist, as neither pointer is checked.
    int64_t Worn(int hero, int position) {
        CardInfo info = *Current().FindHero(hero);
        return *EquipField(info, position);
    }

    // The temporary account lives until the whole expression is done, which is long enough to read
    // the uid. FindItem gives null for an empty slot, so the item must exist.
    int64_t Uid(int item) { return Current().FindItem(item)->uid; }
};

TEST_F(ItemFlowTest, EquippingSwapsAndMovesItemsBetweenHeroes) {
    Equip(0, 0, eItemEquipSlot_Weapon);
    // These are packet types in the order they were sent, so a packet too many or out of place
    // fails as well.
    EXPECT_THAT(AnswerTypes(), ElementsAre(33, 54, 58));
    EXPECT_EQ(Worn(0, eItemEquipSlot_Weapon), Uid(0));

    // The sword that was there goes back to the box.
    Equip(0, 1, eItemEquipSlot_Weapon);
    EXPECT_EQ(Worn(0, eItemEquipSlot_Weapon), Uid(1));
    EXPECT_EQ(Current().FindItem(0)->equipHeroUID, kNotWorn);
    ExpectConsistent();

    // Another hero takes it off the first.
    Equip(1, 1, eItemEquipSlot_Weapon);
    EXPECT_EQ(Worn(0, eItemEquipSlot_Weapon), -1);
    EXPECT_EQ(Worn(1, eItemEquipSlot_Weapon), Uid(1));
    // Hero 1 now wears a sword and a mail, so the check also covers two positions filled on one
    // hero.
    Equip(1, 2, eItemEquipSlot_Armor);
    ExpectConsistent();
}

TEST_F(ItemFlowTest, RefusesAWrongOrClosedPositionWithoutAChange) {
    Equip(0, 0, eItemEquipSlot_Weapon);
    const Account before = Current();
    // In turn: a mail in the weapon position, a ring in the closed position, a sword in the rune
    // position, an item that does not exist and a hero that does not exist. Send leaves the type
    // of the answer open, whereas Equip would ask for an S2C_EquipItem.
    for (const C2S_EquipItem& request :
         {C2S_EquipItem{0, 2, eItemEquipSlot_Weapon}, C2S_EquipItem{0, 3, 2}, C2S_EquipItem{0, 0, eItemEquipSlot_Rune},
          C2S_EquipItem{0, 9, 0}, C2S_EquipItem{9, 0, 0}}) {
        Send(Encode(request));
    }
    // Comparing whole accounts also catches a refusal that first takes the worn sword off or
    // charges something.
    EXPECT_EQ(Current(), before);
}

TEST_F(ItemFlowTest, ReleasingCostsGoldByGrade) {
    Equip(0, 2, eItemEquipSlot_Armor);
    // Releasing the grade 4 mail costs 5000: 4999 is refused and 5200 leaves 200. The steps build
    // on each other. The mail stays on through the first two, the third takes it off, and the
    // fourth then finds the same position empty and charges nothing.
    const struct {
        int64_t gold;
        uint8_t position;
        ItemEquipReleaseResult result;
        int64_t goldAfter;
    } steps[] = {
        {4999, eItemEquipSlot_Armor, eItemEquipReleaseGoldLess, 4999},
        {5200, eItemEquipSlot_Weapon, eItemEquipReleaseNotEquip, 5200},
        {5200, eItemEquipSlot_Armor, eItemEquipReleaseSuccess, 200},
        {5200, eItemEquipSlot_Armor, eItemEquipReleaseNotEquip, 5200},
    };
    for (const auto& step : steps) {
        // Gold is set afresh for each step, so goldAfter depends on that step alone.
        Edit([&step](Request& request) { request.account.wallet.gold = step.gold; });
        EXPECT_EQ(Ask<S2C_ItemEquipRelease>(C2S_ItemEquipRelease{0, step.position}).result, step.result);
        EXPECT_EQ(Current().wallet.gold, step.goldAfter);
    }
    EXPECT_EQ(Worn(0, eItemEquipSlot_Armor), -1);
    EXPECT_EQ(Current().FindItem(2)->equipHeroUID, kNotWorn);
}

TEST_F(ItemFlowTest, SellsItemPlacesUpToThreeHundred) {
    // One place costs 15,250 at a capacity of 20 and 85,000 at 299, so the price rises by 250 with
    // each place between them (279 x 250 = 69,750). One gold too few is refused, and at 300 the
    // limit is reported although the gold would be plentiful.
    const struct {
        int16_t capacity;
        int64_t gold;
        ItemInvenExtendResult result;
        int16_t capacityAfter;
        int64_t goldAfter;
    } cases[] = {
        {20, 15'250, eItemInvenExtend_Success, 21, 0},
        {20, 15'249, eItemInvenExtend_Goldless, 20, 15'249},
        {299, 90'000, eItemInvenExtend_Success, 300, 5'000},
        {300, 90'000, eItemInvenExtend_Max, 300, 90'000},
    };
    for (const auto& c : cases) {
        Edit([&c](Request& request) {
            request.account.itemCapacity = c.capacity;
            request.account.wallet.gold = c.gold;
        });
        const auto reply = Ask<S2C_ItemInvenExtend>(C2S_ItemInvenExtend{});
        EXPECT_EQ(reply.result, c.result);
        // The reply carries the capacity after a refusal too, so it is checked in every case.
        EXPECT_EQ(reply.maxCount, c.capacityAfter);
        EXPECT_EQ(Current().wallet.gold, c.goldAfter);
    }
}

// Each try takes the material and the price at the target's level before it.
TEST_F(ItemFlowTest, AnEnchantOfEqualGradeAlwaysSucceedsAndConsumesTheMaterial) {
    // The first try is made at +0 and costs 1000, which leaves the 500 expected below.
    Edit([](Request& request) { request.account.wallet.gold = 1500; });
    EXPECT_EQ(Ask<S2C_ItemEnchant>(C2S_ItemEnchant{0, 1}).result, eItemEnchantSuccess);
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 54, 171, 172, 172, 172, 172, 142))
        << "with the enchant missions' counts";
    EXPECT_EQ(Current().FindItem(0)->enchant, 1);
    EXPECT_EQ(Current().FindItem(1), nullptr);
    // Using up item 1 does not renumber the others: a slot is a lasting name and not an index into
    // the list.
    EXPECT_EQ(Current().FindItem(2)->slot, 2);
    EXPECT_EQ(Current().wallet.gold, 500);

    // Grade 2 at +1 costs 500 x 3 = 1500.
    Edit([](Request& request) { request.account.AddItem(ItemInfo{.tableID = kGradeTwoSword}); });
    // The new sword has taken slot 1, which the material left, so the next try finds its material
    // and fails on gold alone, as 500 is short of 1500. The snapshot comes after the addition, so
    // the size compared below includes this sword.
    const Account before = Current();
    EXPECT_EQ(Ask<S2C_ItemEnchant>(C2S_ItemEnchant{0, 1}).result, eItemEnchantGoldLess);
    // An item cannot be its own material, and a ring is no material for a sword. Both count as not
    // found.
    EXPECT_EQ(Ask<S2C_ItemEnchant>(C2S_ItemEnchant{0, 0}).result, eItemEnchantNotFoundItem);
    EXPECT_EQ(Ask<S2C_ItemEnchant>(C2S_ItemEnchant{0, 3}).result, eItemEnchantNotFoundItem);
    // The limit for this sword is +5, and it is reported although the 500 gold would not pay for a
    // try either.
    Edit([](Request& request) { request.account.FindItem(0)->enchant = 5; });
    EXPECT_EQ(Ask<S2C_ItemEnchant>(C2S_ItemEnchant{0, 1}).result, eItemEnchantMax);
    EXPECT_EQ(Current().items.size(), before.items.size());
    EXPECT_EQ(Current().wallet.gold, 500);
}

TEST_F(ItemFlowTest, AFailedWeaponTryKeepsThePointsUntilTheyMakeALevel) {
    // A grade 2 material lends a grade 4 target 20 points at a chance of one in four.
    for (int tries = 0; tries < 6; ++tries) {
        Edit([](Request& request) {
            request.account.wallet.gold = 1'000'000;
            request.account.AddItem(ItemInfo{.tableID = kGradeTwoSword});
        });
        // The target is the mail in slot 2 and the material is the sword in slot 0. From the
        // second try on, the sword just added refills the slot that the last try emptied.
        const ItemInfo before = *Current().FindItem(2);
        const ItemEnchantResult result = Ask<S2C_ItemEnchant>(C2S_ItemEnchant{2, 0}).result;
        const ItemInfo after = *Current().FindItem(2);
        if (result == eItemEnchantSuccess) {
            EXPECT_EQ(after.enchant, before.enchant + 1);
            EXPECT_EQ(after.enchantPoint, 0);
        } else {
            EXPECT_EQ(after.enchant, before.enchant);
            EXPECT_EQ(after.enchantPoint, before.enchantPoint + 20);
            // A failure never shows 100 points, because reaching 100 turns the try into a success.
            EXPECT_LT(after.enchantPoint, 100);
        }
    }
}

TEST_F(ItemFlowTest, AnAccessoryTakesOnlyItsOwnCopiesAndDropsALevelOnAFailureFromFive) {
    Edit([](Request& request) {
        request.account.wallet.gold = 1'000'000;
        request.account.FindItem(3)->enchant = 7;
    });
    // A sword is no material for a ring, which accepts only the same table row, here 701.
    EXPECT_EQ(Ask<S2C_ItemEnchant>(C2S_ItemEnchant{3, 0}).result, eItemEnchantNotFoundItem);
    bool failed = false;
    // Chance decides each try, so the loop runs until a failure has been seen. At +7 a failure
    // leads to +6, and each success before it leads to +8.
    while (!failed) {
        Edit([](Request& request) { request.account.AddItem(ItemInfo{.tableID = kRing}); });
        // The ring just added is the last in the list, and its slot is looked up rather than
        // assumed.
        const int slot = Current().items.back().slot;
        const uint8_t before = Current().FindItem(3)->enchant;
        const ItemEnchantResult result = Ask<S2C_ItemEnchant>(C2S_ItemEnchant{3, static_cast<int16_t>(slot)}).result;
        const uint8_t after = Current().FindItem(3)->enchant;
        failed = result == eItemEnchantFail;
        EXPECT_EQ(after, failed ? before - 1 : before + 1);
        // +8 is the limit for the ring, as the end of the test shows. Without this step back the
        // next try would be refused and would change no level.
        if (after == 8) {
            Edit([](Request& request) { request.account.FindItem(3)->enchant = 7; });
        }
    }
    // The failure left the ring at +6, so the limit has to be set by hand.
    Edit([](Request& request) { request.account.FindItem(3)->enchant = 8; });
    Edit([](Request& request) { request.account.AddItem(ItemInfo{.tableID = kRing}); });
    EXPECT_EQ(Ask<S2C_ItemEnchant>(C2S_ItemEnchant{3, Current().items.back().slot}).result, eItemEnchantMax);
}

TEST_F(ItemFlowTest, MagicRerollsAFreeItemWithinItsKindAndGradeForRuby) {
    Edit([](Request& request) { request.account.wallet.ruby = 25; });
    // The sword is of grade 2 and the ring of grade 1, and both are too low for a reroll.
    EXPECT_EQ(Ask<S2C_ItemMagic>(C2S_ItemMagic{0}).result, kItemMagicResult_NotGrade);
    EXPECT_EQ(Ask<S2C_ItemMagic>(C2S_ItemMagic{3}).result, kItemMagicResult_NotGrade);
    Equip(0, 2, eItemEquipSlot_Armor);
    const auto worn = Ask<S2C_ItemMagic>(C2S_ItemMagic{2});
    EXPECT_EQ(worn.result, kItemMagicResult_Equip);
    // A refusal still sends the item as it stands.
    EXPECT_EQ(worn.itemInfo, *Current().FindItem(2));
    Ask<S2C_ItemEquipRelease>(C2S_ItemEquipRelease{0, eItemEquipSlot_Armor});

    // The price is 20 ruby: 25 leaves 5, and the last request then falls short.
    Edit([](Request& request) { request.account.wallet.ruby = 25; });
    const auto reply = Ask<S2C_ItemMagic>(C2S_ItemMagic{2});
    EXPECT_EQ(reply.result, kItemMagicResult_Success);
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 54, 305));
    EXPECT_EQ(reply.itemInfo, *Current().FindItem(2));
    // Grade 4 armour, of any of the three kinds.
    EXPECT_EQ(reply.itemInfo.tableID % 100, 4);
    EXPECT_GE(reply.itemInfo.tableID / 100, 4);
    EXPECT_LE(reply.itemInfo.tableID / 100, 6);
    EXPECT_EQ(Current().wallet.ruby, 5);
    EXPECT_EQ(Ask<S2C_ItemMagic>(C2S_ItemMagic{2}).result, kItemMagicResult_NotEnoughRuby);
}

TEST_F(ItemFlowTest, CraftRerollsOnlyTheValuesOfATopGradeItemEvenWhenWorn) {
    Edit([](Request& request) {
        // One craft costs 150 ruby, so 200 leaves 50 and the second request is refused.
        request.account.wallet.ruby = 200;
        request.account.AddItem(ItemInfo{.tableID = 406});
    });
    EXPECT_EQ(Ask<S2C_ItemCraft>(C2S_ItemCraft{2}).result, kItemCraftResult_NotGrade);
    // The added item 406 sits in slot 4, after the four from the constructor. It is worn first to
    // show that crafting, unlike the magic reroll, accepts a worn item.
    Equip(0, 4, eItemEquipSlot_Armor);
    const auto reply = Ask<S2C_ItemCraft>(C2S_ItemCraft{4});
    EXPECT_EQ(reply.result, kItemCraftResult_Success);
    EXPECT_EQ(reply.itemInfo.tableID, 406);
    EXPECT_EQ(reply.itemInfo.equipHeroUID, 0);
    EXPECT_GT(reply.itemInfo.point, 0);
    EXPECT_EQ(Current().wallet.ruby, 50);
    EXPECT_EQ(Ask<S2C_ItemCraft>(C2S_ItemCraft{4}).result, kItemCraftResult_NotEnoughRuby);
}

TEST_F(ItemFlowTest, SynthesisTurnsTwoFreePlusFivesOfAGradeIntoOneOfTheNext) {
    Edit([](Request& request) {
        request.account.wallet.gold = 3000;
        request.account.FindItem(0)->enchant = 5;
        request.account.FindItem(2)->enchant = 5;
    });
    const auto synthesise = [this](int16_t chosen, int16_t material) {
        return Ask<S2C_ItemSynthesize>(C2S_ItemSynthesize{chosen, material}).result;
    };
    // Item 1 is still at +0. The pair after it is at +5 twice but of grades 2 and 4, so it fails
    // on the grade.
    EXPECT_EQ(synthesise(0, 1), kItemSynthesizeResult_NotCondition);
    EXPECT_EQ(synthesise(0, 2), kItemSynthesizeResult_NotCondition);
    EXPECT_EQ(synthesise(0, 9), kItemSynthesizeResult_NotFoundItem);
    Edit([](Request& request) { request.account.FindItem(1)->enchant = 5; });
    Equip(0, 1, eItemEquipSlot_Weapon);
    EXPECT_EQ(synthesise(0, 1), kItemSynthesizeResult_Equip);
    // The release itself takes gold out of the 3000, which is why the same pair is now refused for
    // gold and the balance has to be set again.
    Ask<S2C_ItemEquipRelease>(C2S_ItemEquipRelease{0, eItemEquipSlot_Weapon});
    EXPECT_EQ(synthesise(0, 1), kItemSynthesizeResult_NotEnoughGold);

    Edit([](Request& request) { request.account.wallet.gold = 3000; });
    EXPECT_EQ(synthesise(0, 1), kItemSynthesizeResult_Success);
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 54, 296, 297));
    // The new item comes in a packet of its own beside the reply, so it is read from the kept
    // answer before another request replaces it.
    const ItemInfo made = Received<S2C_GetItemSynthesize>().itemInfo;
    EXPECT_EQ(made.tableID % 100, 3);
    // Kinds 1 to 3 are the weapons, so two swords may become a weapon of another kind, but at
    // grade 3.
    EXPECT_LE(made.tableID / 100, 3);
    // The result takes the chosen item's slot. Four items less two and plus one leave three.
    EXPECT_EQ(Current().FindItem(0)->uid, made.uid);
    EXPECT_EQ(Current().wallet.gold, 0);
    EXPECT_EQ(Current().items.size(), 3u);
}

TEST_F(ItemFlowTest, SellingPaysEachItemOnceAndTakesItOffItsHero) {
    Equip(0, 2, eItemEquipSlot_Armor);
    // Read after the Equip, so that only the sale can account for the difference.
    const int64_t gold = Current().wallet.gold;
    // Grade 2 sells for 250, grade 4 for 1550 and a grade 1 ring for 100.
    Ask<S2C_SellItem>(C2S_SellItem{{0, 2, 3, 2, 9}});
    // Slot 2 is listed twice and slot 9 is empty. The mail is paid for once, and neither entry
    // stops the rest of the sale.
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 33, 54, 56));
    EXPECT_EQ(Current().wallet.gold, gold + 250 + 1550 + 100);
    ASSERT_EQ(Current().items.size(), 1u);
    EXPECT_EQ(Current().items[0].slot, 1);
    EXPECT_EQ(Worn(0, eItemEquipSlot_Armor), -1);
}

TEST_F(ItemFlowTest, AnItemWithoutARowStaysUnsoldWhileTheRestAreSold) {
    Edit([](Request& request) { request.account.AddItem(ItemInfo{.tableID = 9999}); });
    // No table row has the number 9999, so the item has no price. It is listed first to show that
    // the sale goes on past it.
    const int16_t rowless = Current().items.back().slot;
    const size_t count = Current().items.size();
    const int64_t gold = Current().wallet.gold;
    // Slot 2 is the grade 4 item, worth 1550.
    Ask<S2C_SellItem>(C2S_SellItem{{rowless, 2}});
    EXPECT_EQ(Current().wallet.gold, gold + 1550);
    EXPECT_EQ(Current().items.size(), count - 1);
    EXPECT_NE(Current().FindItem(rowless), nullptr);
    EXPECT_EQ(Current().FindItem(2), nullptr);
}

TEST_F(ItemFlowTest, AwakeningRaisesOneContentOfATopItemForStonesUpToItsCeiling) {
    Edit([](Request& request) {
        request.account.wallet.awakeStones = 10;
        request.account.AddItem(ItemInfo{.tableID = 406, .enchant = 5});
        request.account.AddItem(ItemInfo{.tableID = 106, .enchant = 4});
    });
    // The second argument picks one of the four contents: kItemAwakeType_Arena raises awake_1 and
    // kItemAwakeType_Adventure raises awake_3.
    const auto awaken = [this](int16_t slot, uint8_t kind) { return Ask<S2C_ItemAwake>(C2S_ItemAwake{slot, kind}); };
    // The mail is of grade 4, below the top grade 6. Item 5 is of grade 6 but only at +4, one
    // short of what is needed.
    EXPECT_EQ(awaken(2, 1).result, kItemAwakeResult_LowwerGrade);
    EXPECT_EQ(awaken(5, 1).result, kItemAwakeResult_LowwerEnchant);
    const auto reply = awaken(4, kItemAwakeType_Arena);
    EXPECT_EQ(reply.result, kItemAwakeResult_Success);
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 54, 319));
    EXPECT_EQ(reply.before, 0);
    // One awakening adds between 5 and 20, so the test accepts the range and not one number.
    EXPECT_GE(reply.after, 5);
    EXPECT_LE(reply.after, 20);
    const ItemInfo item = *Current().FindItem(4);
    EXPECT_EQ(item.awake_1, reply.after);
    EXPECT_EQ(item.awake_0 + item.awake_2 + item.awake_3, 0);
    // The 10 stones pay for one awakening and not for a second.
    EXPECT_EQ(awaken(4, 0).result, kItemAwakeResult_NotEnoughAwakeStone);

    Edit([](Request& request) {
        request.account.wallet.awakeStones = 10;
        request.account.FindItem(4)->awake_3 = 495;
    });
    // The smallest gain of 5 takes 495 exactly to 500, and a larger one is cut off there, so the
    // outcome does not depend on the draw.
    EXPECT_EQ(awaken(4, kItemAwakeType_Adventure).after, 500);
    EXPECT_EQ(awaken(4, kItemAwakeType_Adventure).result, kItemAwakeResult_Max);
}

}  // namespace
}  // namespace ff::server
