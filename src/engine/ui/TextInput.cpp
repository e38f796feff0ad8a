/*
 * Edits UTF-8 text held by a child Label and paints it with a caret, a placeholder and the input
 * method's unfinished text. Typing and editing keys end in Store, which takes the text on either
 * side of the caret, applies the limit, writes the label and runs the change callback. The caret
 * is kept as a count of the bytes after it. _composition is painted at the caret but not stored
 * until CommitComposition types it in. The label must be set, by Link or CopyFrom, before
 * OnCreated gives it the painter that calls PaintLabel.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"
#include "engine/text/Unicode.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/paint/TextPainting.h"

namespace ff {
namespace {

constexpr float kCaretWidthUnits = 2.0f;
constexpr double kBlinkSeconds = 1.0;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// In "aé" index 2 is inside the é and moves back to 1; index 3, the end of the text, stays.
size_t CharacterStart(std::string_view text, size_t index) {
    while (index > 0 && index < text.size() && IsContinuation(text[index])) {
        --index;
    }
    return index;
}

// The caret that stands before a character.
Box2 CaretRect(const TextLayout& layout, size_t index, const TextStyle& style, const Box2& rect, Vec2 align) {
    size_t line = 0;
    // An index equal to a line's begin belongs to that line, so at a wrap the caret stands at the
    // start of the new line.
    while (line + 1 < layout.lines.size() && index >= layout.lines[line + 1].begin) {
        ++line;
    }
    const Box2 place = LineRect(layout, line, style, rect, align);
    const bool atEnd = layout.lines.empty() || index >= layout.lines[line].end;
    const float x = atEnd ? place.max.x : place.min.x + layout.characters[index].x;
    return {{x, place.min.y - 2.0f}, {x + kCaretWidthUnits, place.max.y + 2.0f}};
}

}  // namespace

REGISTER_COMPONENT(TextInput);

void TextInput::SetValue(std::string_view value) {
    _composition.clear();
    Store(value, {});
}

bool TextInput::HasFocus() const {
    return Service<UiInput>().Focus() == this;
}

void TextInput::SetFocus(bool focus) {
    if (focus != HasFocus()) {
        Service<UiInput>().SetFocus(focus ? this : nullptr);
    }
}

void TextInput::Type(std::string_view text) {
    _composition.clear();
    std::string before = Value().substr(0, Caret());
    while (!text.empty()) {
        const char32_t code = PopCodePoint(text);
        // Control characters are dropped, line breaks among them, even when the input is
        // multiline.
        if (_digits ? code >= U'0' && code <= U'9' : code >= U' ' && code != 0x7F) {
            AppendUtf8(before, code);
        }
    }
    Store(before, Value().substr(Caret()));
}

void TextInput::Apply(Edit edit) {
    if (edit == Edit::kSubmit) {
        CommitComposition();
        // Committing can run the change callback, which may have destroyed this input.
        if (IsAlive()) {
            _submit.Run(Owner());
        }
        return;
    }
    // The keys belong to the input method while it is at work.
    if (!_composition.empty()) {
        return;
    }
    const std::string value = Value();
    const size_t caret = Caret();
    // In "aéb" with the caret at 3, byte 2 is the middle of the é, so the step back ends at 1.
    const size_t previous = caret > 0 ? CharacterStart(value, caret - 1) : 0;
    std::string_view afterNext = std::string_view(value).substr(caret);
    if (!afterNext.empty()) {
        PopCodePoint(afterNext);
    }
    switch (edit) {
        case Edit::kEraseBack:
            return Store(value.substr(0, previous), value.substr(caret));
        case Edit::kEraseForward:
            return Store(value.substr(0, caret), afterNext);
        case Edit::kLeft:
            // A move stores the same text split elsewhere; within the limit only _bytesAfterCaret
            // changes and no callback runs.
            return Store(value.substr(0, previous), value.substr(previous));
        case Edit::kRight:
            return Store(value.substr(0, value.size() - afterNext.size()), afterNext);
        case Edit::kHome:
            return Store({}, value);
        default:
            return Store(value, {});
    }
}

void TextInput::CommitComposition() {
    if (!_composition.empty() && _label) {
        // Type clears _composition before it reads its argument, so it needs a copy.
        Type(std::string(_composition));
    }
}

void TextInput::Configure(const Attributes& attributes) {
    UiBox::Configure(attributes);
    _change.Configure(attributes, attributes.Get("change", std::string()));
    _submit.Configure(attributes, attributes.Get("submit", std::string()));
}

void TextInput::Link() {
    _label = Owner().GetInChildren<Label>();
    if (!_label) {
        Log::Fault("{}: a text input needs a Label", Owner().Path());
    }
    _change.Link(Owner());
    _submit.Link(Owner());
}

void TextInput::CopyFrom(const Component& original, const CopyMap& map) {
    UiBox::CopyFrom(original, map);
    const auto& input = static_cast<const TextInput&>(original);
    _label = map(input._label);
    _change = input._change;
    _change.Remap(map);
    _submit = input._submit;
    _submit.Remap(map);
}

void TextInput::OnCreated() {
    EnsureHitArea();
    if (_label) {
        // The Handle makes this do nothing once the input has gone, where a plain pointer would
        // dangle.
        _label->SetPainter([input = Handle(this)](Painter& painter) {
            if (input) {
                input->PaintLabel(painter);
            }
        });
    }
}

// Counted from the end, the caret stays in a sensible place when code rewrites the label.
size_t TextInput::Caret() const {
    // If the label now holds less text than the count, the caret goes to the start: 5 bytes after
    // it in a value of 3 gives 0.
    return CharacterStart(Value(), Value().size() - std::min(_bytesAfterCaret, Value().size()));
}

void TextInput::Store(std::string_view before, std::string_view after) {
    if (_limit > 0) {
        // The text after the caret is cut first, so the room left for the rest cannot fall below
        // 0. With a limit of 5, "abcd" before and "xyz" after become "ab" and "xyz".
        after = TruncateToUtf16Length(after, _limit);
        before = TruncateToUtf16Length(before, _limit - Utf16Length(after));
    }
    const std::string value = std::string(before).append(after);
    // Set before the early return, so that the caret moves even when the text stays the same.
    _bytesAfterCaret = after.size();
    if (value == Value()) {
        return;
    }
    _label->SetText(value);
    // A callback that sets the value again has it stored, but does not set off another callback.
    if (!std::exchange(_notifying, true)) {
        _change.Run(Owner());
        _notifying = false;
    }
}

void TextInput::PaintLabel(Painter& painter) const {
    Fonts& fonts = Service<Fonts>();
    const Label& label = *_label;
    TextStyle style = label.Style();
    // Tags show as typed, which also keeps the characters in step with caretIndex, where they are
    // counted.
    style.colorTags = false;
    const Vec2 align = label.Alignment();
    Box2 rect = label.LocalRect();
    painter.ClipTo(Grown(rect, Vec2(kCaretWidthUnits, style.size / 4.0f)));

    const std::string before = Value().substr(0, Caret()) + _composition;
    const std::string shown = before + Value().substr(Caret());
    if (shown.empty()) {
        const TextLayout hint = FitText(fonts, _placeholder, style, rect.Size(), _multiline);
        PaintText(painter, hint, style, rect, align, _placeholderColor);
    }
    const TextLayout layout =
        _multiline ? FitText(fonts, shown, style, rect.Size(), true) : LayOutText(fonts, shown, style, 0.0f);
    // The layout is indexed by code point, not by byte: "é" is 2 bytes but 1 character.
    const size_t caretIndex = ToUtf32(before).size();
    const auto caretAt = [&](size_t index) { return CaretRect(layout, index, style, rect, align); };

    // A line that is too long slides to keep the caret in sight.
    const float x = caretAt(HasFocus() ? caretIndex : 0).min.x;
    // In a rectangle from 0 to 100, a caret at 130 is held to 100 and the text slides by -30; one
    // at 60 moves nothing.
    rect = Moved(rect, {std::max(rect.min.x, std::min(x, rect.max.x)) - x, 0.0f});
    PaintText(painter, layout, style, rect, align, label.GetColor());

    const Box2 caret = caretAt(caretIndex);
    if (!_composition.empty()) {
        // The unfinished text ends at the caret, so its underline starts that many characters
        // earlier.
        const float from = caretAt(caretIndex - ToUtf32(_composition).size()).min.x;
        painter.Draw({{from, caret.min.y}, {caret.min.x, caret.min.y + kCaretWidthUnits}}, {}, {label.GetColor()});
    }
    // Lit for the first 0.6 of each blink.
    if (HasFocus() && std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds * 0.6) {
        painter.Draw(caret, {}, {label.GetColor()});
    }
}

}  // namespace ff
