// Real battles, with the sample content's scenes and models. The test plays the server.
#pragma once

#include "battle/manager/BattleManager.h"
#include "battle/unit/Character.h"
#include "core/data/Table.h"
#include "tests/support/GameTest.h"

namespace ff {

class BattleTest : public GameTest {
protected:
    using State = BattleManager::BattleState;

    static constexpr int64_t kKey = 0x1122334455;
    static constexpr int kKnight = 1002;
    static constexpr int kArcher = 1012;
    static constexpr int kWitch = 1022;
    static constexpr int kPriestess = 1032;

    // The party is a knight, an archer and a witch of level 5 in the card slots 10, 11 and 12.
    BattleTest();

    // Fills both the first party deck and the arena deck; -1 leaves a position empty. The card slots count from 10.
    void SetParty(const std::vector<int>& heroIDs, int level);

    // Plays the start of a battle until its scene is set up. `id` is the stage, floor, row or previewed hero.
    void Start(BattleType type, int id = 1);
    // The same, and on until the fighting begins.
    void Begin(BattleType type, int id = 1);
    // Fails the test, and gives false, when it takes longer than that.
    bool Until(const std::function<bool()>& condition, float realSeconds = 20.0f);
    bool UntilState(State state, float realSeconds = 20.0f);

    static BattleManager& Battle() { return *BattleManager::Instance; }
    static Character& Player(size_t index) { return AsCharacter(*Battle().Side(true).at(index)); }
    static Character& Enemy(size_t index) { return AsCharacter(*Battle().Side(false).at(index)); }
    static void Kill(Fighter& fighter);
    static void KillSide(bool isPlayer);

    // A loaded row, to be changed for this test alone.
    template <class Row>
    static Row& Edit(int id) {
        return const_cast<Row&>(*Table<Row>::GetProperty(id));
    }

    // How many outcome messages have gone out.
    size_t OutcomeCount() const;
    // Answers the queued requests with a message that means nothing to a battle.
    void SettleRequests();

    float frameSeconds = 1.0f / 15.0f;
    std::vector<OtherUserCardInfo> rivals{{._baseUID = kKnight, ._level = 5}, {._baseUID = kArcher, ._level = 5}};
    std::vector<ItemInfo> rivalItems;
    int worldBossID = 90001;
    Connections connections;
};

}  // namespace ff
