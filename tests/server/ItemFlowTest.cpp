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

    void Equip(int16_t hero, int16_t item, int16_t position) {
        Ask<S2C_EquipItem>(C2S_EquipItem{hero, item, position});
    }

    // Every item's wearer wears it, and every item a hero wears names that hero.
    void ExpectConsistent() {
        const Account account = Current();
        for (const ItemInfo& item : account.items) {
            int wornBy = 0;
            for (CardInfo hero : account.heroes) {
                for (int position = 0; const int64_t* field = EquipField(hero, position); ++position) {
                    if (*field == item.uid) {
                        ++wornBy;
                        EXPECT_EQ(item.equipHeroUID, hero._slot) << "item " << item.slot;
                    }
                }
            }
            EXPECT_EQ(wornBy, item.equipHeroUID == kNotWorn ? 0 : 1) << "item " << item.slot;
        }
    }

    int64_t Worn(int hero, int position) {
        CardInfo info = *Current().FindHero(hero);
        return *EquipField(info, position);
    }

    int64_t Uid(int item) { return Current().FindItem(item)->uid; }
};

TEST_F(ItemFlowTest, EquippingSwapsAndMovesItemsBetweenHeroes) {
    Equip(0, 0, eItemEquipSlot_Weapon);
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
    Equip(1, 2, eItemEquipSlot_Armor);
    ExpectConsistent();
}

TEST_F(ItemFlowTest, RefusesAWrongOrClosedPositionWithoutAChange) {
    Equip(0, 0, eItemEquipSlot_Weapon);
    const Account before = Current();
    for (const C2S_EquipItem& request :
         {C2S_EquipItem{0, 2, eItemEquipSlot_Weapon}, C2S_EquipItem{0, 3, 2}, C2S_EquipItem{0, 0, eItemEquipSlot_Rune},
          C2S_EquipItem{0, 9, 0}, C2S_EquipItem{9, 0, 0}}) {
        Send(Encode(request));
    }
    EXPECT_EQ(Current(), before);
}

TEST_F(ItemFlowTest, ReleasingCostsGoldByGrade) {
    Equip(0, 2, eItemEquipSlot_Armor);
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
        Edit([&step](Request& request) { request.account.wallet.gold = step.gold; });
        EXPECT_EQ(Ask<S2C_ItemEquipRelease>(C2S_ItemEquipRelease{0, step.position}).result, step.result);
        EXPECT_EQ(Current().wallet.gold, step.goldAfter);
    }
    EXPECT_EQ(Worn(0, eItemEquipSlot_Armor), -1);
    EXPECT_EQ(Current().FindItem(2)->equipHeroUID, kNotWorn);
}

TEST_F(ItemFlowTest, SellsItemPlacesUpToThreeHundred) {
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
        EXPECT_EQ(reply.maxCount, c.capacityAfter);
        EXPECT_EQ(Current().wallet.gold, c.goldAfter);
    }
}

}  // namespace
}  // namespace ff::server
