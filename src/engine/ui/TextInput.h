// A field that the player types into, composed (Hangul) input included. Its value is the text of the first Label in
// its subtree, so code may read and write either; the placeholder, the caret and a half-composed syllable never are.
//
// Attributes: placeholder, placeholderColor, limit (in UTF-16 units; 0 for none), digits (false), multiline (false:
// true wraps the text), change and submit (callbacks), target.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/NamedCall.h"
#include "engine/ui/Pointer.h"

namespace ff {

class TextInput : public UiBox, public PointerListener {
public:
    enum class Edit { kEraseBack, kEraseForward, kLeft, kRight, kHome, kEnd, kSubmit };

    const std::string& Value() const { return _label->Text(); }
    // Cut to the limit. A real change runs the change handler, except from inside that handler.
    void SetValue(std::string_view value);

    const std::string& Placeholder() const { return _placeholder; }
    void SetPlaceholder(std::string_view text) { _placeholder = text; }
    void SetLimit(int utf16Units) { _limit = utf16Units; }

    bool HasFocus() const;
    void SetFocus(bool focus);

    // What the keyboard does to it.
    void Type(std::string_view text);
    void Compose(std::string_view unfinished) { _composition = unfinished; }
    void Apply(Edit edit);
    void CommitComposition();
    // Whether Enter does something of its own here.
    bool Submits() const { return !_submit.FunctionName().empty(); }

private:
    void Configure(const Attributes& attributes) override;
    void Link() override;
    void CopyFrom(const Component& original, const CopyMap& map) override;
    void OnCreated() override;
    void OnDisabled() override { SetFocus(false); }
    void OnClick() override { SetFocus(true); }

    size_t Caret() const;
    void Store(std::string_view before, std::string_view after);
    void PaintLabel(Painter& painter) const;

    PROPERTY(std::string, _placeholder);
    PROPERTY(Color, _placeholderColor, Color::FromHex(0x8C98B8));
    PROPERTY(int, _limit, 0);
    PROPERTY(bool, _digits, false);
    PROPERTY(bool, _multiline, false);
    NamedCall _change;
    NamedCall _submit;
    Handle<Label> _label;
    std::string _composition;
    size_t _bytesAfterCaret = 0;
    bool _notifying = false;
};

}  // namespace ff
