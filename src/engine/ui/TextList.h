// A log of wrapped lines with the newest at the bottom. The player can drag or wheel back through it.
//
// Attributes, beyond Widget's: maxLines (100), text (a first line), and Label's fontSize, weight, lineSpacing, tags,
// outline and shadow.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"
#include "engine/ui/paint/TextLayout.h"

namespace ff {

class TextList : public Widget, public PointerListener {
public:
    // Beyond the limit the oldest line goes.
    void Add(std::string_view line);
    void Clear();

    size_t LineCount() const { return _lines.size(); }
    // How far the view stands above the newest line.
    float ScrolledBack() const { return _scrolledBack; }
    // All lines, oldest first, joined by line breaks.
    std::string Text() const;

    void Paint(Painter& painter) override;

private:
    struct Line {
        std::string text;
        TextLayout layout;
    };

    void Configure(const Attributes& attributes) override;
    void CopyFrom(const Component& original, const CopyMap& map) override;
    void OnCreated() override { EnsureHitArea(); }
    void OnResized() override;

    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerMotion& event) override { ScrollBack(-event.delta.y); }
    void OnWheel(float notches) override;

    void ScrollBack(float distance);
    float HeightOf(const Line& line) const;
    float TotalHeight() const;

    PROPERTY(int, _maxLines, 100);
    TextStyle _style;
    std::deque<Line> _lines;
    float _scrolledBack = 0.0f;
};

}  // namespace ff
