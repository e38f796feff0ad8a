// The chat strip comes to rest at a fixed place over whatever page is up. The pages keep that band free, so that a line
// of chat covers neither a control nor the top bar's amounts, nor the battle's boosts and panels.
#include "battle/hud/BattleUI.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/UiTree.h"
#include "net/protocol/messages/Chat.h"
#include "social/chat/ChattingUI.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

using testing::IsEmpty;

class ChatStripPlaceTest : public LobbyFixture {
protected:
    // A line long enough to fill the strip to its widest, once its spring has settled.
    Box2 StripAtRest() {
        chat.Show();
        Push(S2C_Chat{"Wrenna", "Anyone up for the guild boss tonight? We need two more healers and a shield"});
        RunFor(2.0f);
        return chat.Owner().Find("_outChatLineBack")->Get<UiBox>()->ScreenRect();
    }

    // The names of what the strip lies over: the tap targets shown under root, and the parts named, which lie where
    // they will be when shown.
    static std::vector<std::string> Covered(const Box2& strip, Object& root,
                                            std::initializer_list<std::string_view> parts = {}) {
        std::vector<std::string> covered;
        const auto check = [&](const Object& object, const UiBox* box) {
            if (box && !IsEmpty(Intersection(strip, box->ScreenRect()))) {
                covered.push_back(object.Name());
            }
        };
        root.ForEach([&](Object& object) { check(object, object.Get<HitArea>()); }, Hidden::kSkipped);
        for (const std::string_view part : parts) {
            const Object* object = root.Find(part);
            if (!object) {
                ADD_FAILURE() << "no " << part;
                continue;
            }
            check(*object, object->Get<UiBox>());
        }
        return covered;
    }

    // What a player sees of the strip: the part of it that is not clipped away.
    Box2 StripSeen() {
        const UiBox& back = *chat.Owner().Find("_outChatLineBack")->Get<UiBox>();
        return Intersection(back.ScreenRect(), ContextOf(back.Owner()).value_or(UiContext()).clip);
    }

    ChattingUI& chat = Open<ChattingUI>("ChattingUI");
};

TEST_F(ChatStripPlaceTest, OverTheLobbyItCoversNothingOfTheTopBarOrTheMainPage) {
    bar.ChangeState(LobbyPage::kLobby);
    AnswerLobby();
    lobby.Owner().Find("Obj_SpecialEditionButton")->SetActive(true);
    const Box2 strip = StripAtRest();
    ASSERT_GT(strip.max.x - strip.min.x, 500.0f);
    EXPECT_THAT(Covered(strip, bar.Owner(), {"_playPointObj", "_goldObj", "_rubyObj", "_topazObj"}), IsEmpty());
    EXPECT_THAT(Covered(strip, lobby.Owner()), IsEmpty());
}

// The strip starts above the screen's top edge and springs down to its place, so on the way it would cross the top
// bar's buttons; it comes out from under the bar's rule instead.
TEST_F(ChatStripPlaceTest, ItSlidesOutFromUnderTheTopBarWithoutCrossingItsButtons) {
    bar.ChangeState(LobbyPage::kLobby);
    AnswerLobby();
    chat.Show();
    Push(S2C_Chat{"Wrenna", "Anyone up for the guild boss tonight? We need two more healers and a shield"});
    bool seen = false;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const Box2 strip = StripSeen();
        seen = seen || !IsEmpty(strip);
        EXPECT_THAT(Covered(strip, bar.Owner(), {"Button_Chat", "Button_Option"}), IsEmpty()) << "frame " << frame;
    }
    EXPECT_TRUE(seen);
}

TEST_F(ChatStripPlaceTest, OverABattleItCoversNeitherTheBoostsNorThePanelsAlongTheTop) {
    BattleUI& hud = Open<BattleUI>("BattleUI");
    hud.Owner().SetActive(true);
    const Box2 strip = StripAtRest();
    EXPECT_THAT(Covered(strip, hud.Owner(),
                        {"Obj_GoldBuff", "Obj_ExpBuff", "Obj_AutoCancelButtonInPlay", "_missionInfoPanel",
                         "_arenaInfoPanel", "_bossInfoPanel"}),
                IsEmpty());
}

}  // namespace
}  // namespace ff
