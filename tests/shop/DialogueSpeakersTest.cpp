/*
 * Passes rows to ShowSpeakers and checks the sprites, sizes, colours and active flags it leaves on
 * a left and a right side. Both sides belong to the fixture and are not reset between calls, so
 * within the test each call starts from the look the one before it left. That carried-over state
 * is part of what is tested, and the calls can't be reordered.
 */
#include "shop/tutorial/DialogueSpeakers.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tests/support/GameTest.h"

namespace ff {
namespace {

using Condition = DialogueImageConditionType;

class DialogueSpeakersTest : public GameTest {
protected:
    // The picture starts with another sprite and the text starts inactive, so the checks can tell
    // a change made by ShowSpeakers from the starting state.
    SpeakerSide MakeSide(const char* which) {
        Object& picture = Object::Create(std::string("Picture_") + which, &box);
        Sprite& sprite = picture.Add<Sprite>();
        sprite.SetSprite("cards", "Wick");
        Object& text = Object::Create(std::string("Text_") + which, &box);
        text.SetActive(false);
        return {&sprite, &Object::Create(std::string("Name_") + which, &box).Add<Label>(), &text.Add<Label>()};
    }

    // Every size and image differs between the sides, so values applied to the wrong side would
    // show up.
    static DialogueTableData Row(Condition left, Condition right) {
        DialogueTableData row;
        row.Name = "Wick";
        row.LeftImage = "H01_1";
        row.RightImage = "H02_1";
        row.LeftWidth = 300;
        row.LeftHeight = 400;
        row.RightWidth = 320;
        row.RightHeight = 420;
        row.LeftCondition = left;
        row.RightCondition = right;
        return row;
    }

    // Must stay above left and right: members are initialised in the order they are declared, and
    // MakeSide parents its objects to box.
    Object& box = Object::Create("Box", Ui());
    SpeakerSide left = MakeSide("Left");
    SpeakerSide right = MakeSide("Right");
};

TEST_F(DialogueSpeakersTest, TheTalkerIsBrightAndNamedTheListenerDimmedAndAnAbsentOneHidden) {
    const Color bright{1.0f, 1.0f, 1.0f, 1.0f};
    const Color dimmed{0.7f, 0.7f, 0.7f, 1.0f};

    ShowSpeakers(Row(Condition::kActive, Condition::kDeActive), left, right);
    EXPECT_EQ(left.picture->SpriteName(), "H01_1");
    EXPECT_EQ(left.picture->Size(), Vec2(300.0f, 400.0f));
    EXPECT_EQ(left.picture->GetColor(), bright);
    EXPECT_TRUE(left.name->Owner().IsActiveSelf());
    EXPECT_EQ(left.name->Text(), "Wick");
    EXPECT_TRUE(left.text->Owner().IsActiveSelf());
    EXPECT_EQ(right.picture->SpriteName(), "H02_1");
    EXPECT_EQ(right.picture->Size(), Vec2(320.0f, 420.0f));
    EXPECT_EQ(right.picture->GetColor(), dimmed);
    EXPECT_FALSE(right.name->Owner().IsActiveSelf());
    EXPECT_FALSE(right.text->Owner().IsActiveSelf());

    // A listener on the left keeps the picture it showed; on the right it takes the row's.
    DialogueTableData turned = Row(Condition::kDeActive, Condition::kDeActive);
    turned.LeftImage = "H03_1";
    turned.RightImage = "H04_1";
    // The left side was the talker until now, so this also covers the turn from bright and named
    // to dimmed and nameless.
    ShowSpeakers(turned, left, right);
    EXPECT_EQ(left.picture->SpriteName(), "H01_1");
    EXPECT_EQ(left.picture->GetColor(), dimmed);
    EXPECT_FALSE(left.name->Owner().IsActiveSelf());
    EXPECT_EQ(right.picture->SpriteName(), "H04_1");

    ShowSpeakers(Row(Condition::kHide, Condition::kActive), left, right);
    EXPECT_FALSE(left.picture->Owner().IsActiveSelf());
    EXPECT_FALSE(left.name->Owner().IsActiveSelf());
    EXPECT_TRUE(right.picture->Owner().IsActiveSelf());
    EXPECT_EQ(right.picture->SpriteName(), "H02_1");
    EXPECT_EQ(right.picture->GetColor(), bright);
    EXPECT_TRUE(right.name->Owner().IsActiveSelf());
    EXPECT_TRUE(right.text->Owner().IsActiveSelf());
}

}  // namespace
}  // namespace ff
