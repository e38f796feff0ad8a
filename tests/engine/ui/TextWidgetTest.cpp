/*
 * Checks text from line breaking up to typed input. LinesOf turns a layout into one string for
 * comparison, and the label tests read sizes right after SetText, with no frame run in between.
 * The input tests share a fixture that builds a field limited to 4 units and taps it, since typing
 * reaches a field only while it has focus. They then send text, composition and key events and
 * compare the field's value or the events heard.
 */
#include "engine/text/Unicode.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextList.h"
#include "tests/engine/ui/UiTest.h"

namespace ff {
namespace {

using Labels = UiTest;

// Ends each line with a bar instead of joining them, so an empty line shows as "||" and a layout
// without lines as "".
std::string LinesOf(const TextLayout& layout) {
    std::string text;
    for (const TextLayout::Line& line : layout.lines) {
        for (size_t i = line.begin; i < line.end; ++i) {
            AppendUtf8(text, layout.characters[i].code);
        }
        text += "|";
    }
    return text;
}

// At size 20 a Hangul syllable is a little under 20 wide, so three fit into 60.
TEST_F(Labels, WrapAtBlanksAndElseInsideWords) {
    // "\r\n" is a single break, so the "\n" after it makes an empty line. Blanks at a wrap are
    // dropped, colour tags take no room, and "[x]" is no tag and stays as text.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"가나 다라 마", "가나|다라|마|"},
        {"가나다라마바사", "가나다|라마바|사|"},
        {"가\r\n\n나", "가||나|"},
        {"[ff0000]가나[-][00ff00]다", "가나다|"},
        {"[x]", "[x]|"},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(LinesOf(LayOutText(Service<Fonts>(), text, {.size = 20}, 58)), lines) << text;
    }
}

TEST_F(Labels, ShrinkOrGrowAndKnowTheirSizeAtOnce) {
    Build(R"(
        <Label name="shrink" size="100 30" fontSize="20"/>
        <Label name="height" size="58 5" fontSize="20" overflow="height" lineSpacing="1.5" active="false"/>
        <Label name="grow" fontSize="20" overflow="grow"/>)");
    auto& shrink = Get<Label>("shrink");
    shrink.SetText("[ff0000]Short");
    EXPECT_EQ(shrink.Text(), "[ff0000]Short");
    EXPECT_EQ(shrink.PrintedFontSize(), 20.0f);
    shrink.SetText("Unbreakableword");
    EXPECT_LE(shrink.PrintedSize().x, 100.0f);
    // The lower bound makes sure the text shrinks no further than it must.
    EXPECT_GT(shrink.PrintedSize().x, 88.0f);
    EXPECT_EQ(shrink.PrintedSize().y, shrink.PrintedFontSize());
    EXPECT_EQ(shrink.Size(), Vec2(100, 30));

    Get<Label>("height").SetText("가나다 라마바 사");
    // Three lines at spacing 1.5 take 20 + 2 * 30 = 80. The label is inactive, yet its size is up
    // to date.
    EXPECT_EQ(Get<Label>("height").Size(), Vec2(58, 80));

    // The last is a rare syllable that only the fallback face draws.
    Get<Label>("grow").SetText("★가똠");
    EXPECT_NEAR(Get<Label>("grow").Width(), 57.0f, 4.0f);
}

TEST_F(Labels, ATextListDropsItsOldestLines) {
    Build(R"(<TextList name="x" maxLines="2"/>)");
    for (const char* line : {"one", "two", "three"}) {
        Get<TextList>("x").Add(line);
    }
    EXPECT_EQ(Get<TextList>("x").Text(), "two\nthree");
}

class TextInputs : public UiTest {
protected:
    TextInputs() {
        Build(R"(<TextInput name="x" size="300 50" limit="4" placeholder="Name" change="Changed" submit="A">
                   <Label name="Label"/>
                 </TextInput>)");
        Tap("x");
    }

    TextInput& Field() { return Get<TextInput>("x"); }
};

TEST_F(TextInputs, EditByCharacterWithinALimitInUtf16Units) {
    // Once the field has focus, the placeholder "Name" is gone even though the value is empty.
    EXPECT_EQ(Get<Label>("Label").Text(), "");
    // The emoji takes two units. After "가a나" only one is left, so it is dropped whole rather than
    // split; after "가a" it fits, and the "b" behind it does not. Line breaks are dropped,
    // Backspace at the start does nothing, and the last step is a key's release, which deletes
    // nothing.
    const std::pair<InputEvent, const char*> steps[] = {
        {TextEvent{"가\n나"}, "가나"},
        {KeyEvent{Key::kLeft}, "가나"},
        {TextEvent{"a😀"}, "가a나"},
        {KeyEvent{Key::kDelete}, "가a"},
        {TextEvent{"😀b"}, "가a😀"},
        {KeyEvent{Key::kBackspace}, "가a"},
        {KeyEvent{Key::kHome}, "가a"},
        {KeyEvent{Key::kBackspace}, "가a"},
        {KeyEvent{Key::kRight}, "가a"},
        {TextEvent{"xyz"}, "가xya"},
        {KeyEvent{Key::kDelete, false}, "가xya"},
    };
    for (const auto& [event, value] : steps) {
        Send(event);
        EXPECT_EQ(Get<Label>("Label").Text(), value);
    }
}

TEST_F(TextInputs, AComposedSyllableCountsOnceItIsFinished) {
    Send(CompositionEvent{"ㅎ"});
    Send(CompositionEvent{"한"});
    EXPECT_EQ(Field().Value(), "");
    Send(TextEvent{"한"});
    Send(CompositionEvent{"그"});
    // While a syllable is being composed, Backspace must not touch the finished "한"; deleting it
    // would add another "x changed".
    Send(KeyEvent{Key::kBackspace});
    Send(CompositionEvent{"글"});
    // Enter first takes in the unfinished "글", which is the second change, and then submits.
    Send(KeyEvent{Key::kEnter});
    EXPECT_EQ(TakeHeard(), (Heard{"x changed", "x changed", "x A"}));

    // A tap on an OK button must not lose the last syllable.
    Send(CompositionEvent{"날"});
    EXPECT_TRUE(Service<Input>().WantsText());
    // Tapping elsewhere takes in "날" and ends the focus, so the "!" that follows is ignored.
    TapAt({0, 200});
    Send(TextEvent{"!"});
    EXPECT_EQ(Field().Value(), "한글날");
    EXPECT_FALSE(Service<Input>().WantsText());
}

TEST_F(TextInputs, EnterDoesNotGetPastABlocker) {
    Build(R"(<HitArea name="Busy" size="1280 720"/>)");
    Send(KeyEvent{Key::kEnter});
    EXPECT_EQ(TakeHeard(), Heard{});
    // The field kept its focus behind the blocker, so Enter works again without another tap.
    Find("Busy").SetActive(false);
    Send(KeyEvent{Key::kEnter});
    EXPECT_EQ(TakeHeard(), Heard{"x A"});

    // A field that submits keeps the key from the dialog's main button; one that does not passes it on.
    Build(R"(<Button name="ok" size="100" position="0 200" enter="true" click="B"/>)");
    Send(KeyEvent{Key::kEnter});
    EXPECT_EQ(TakeHeard(), Heard{"x A"});
    Build(R"(<TextInput name="y" size="300 50" position="0 -200"><Label/></TextInput>)");
    Tap("y");
    Send(KeyEvent{Key::kEnter});
    EXPECT_EQ(TakeHeard(), Heard{"ok B"});
    // The field keeps the keyboard, so that the player can type on.
    Send(TextEvent{"z"});
    EXPECT_EQ(Get<TextInput>("y").Value(), "z");
}

TEST_F(TextInputs, AChangeHandlerMayRewriteTheValue) {
    // The handler sets the value while the change is still being reported. SetValue must not
    // report a change itself, or the handler would call itself without end.
    listener.then = [&](Object&) { Field().SetValue("ok"); };
    Send(TextEvent{"bad"});
    EXPECT_EQ(Field().Value(), "ok");
    EXPECT_EQ(TakeHeard(), Heard{"x changed"});

    Find("x").SetActive(false);
    EXPECT_FALSE(Field().HasFocus());
}

}  // namespace
}  // namespace ff
