// What widgets paint with. It takes shapes in the current widget's own space, and tints, clips and batches them.
#pragma once

#include <optional>

#include "engine/render/QuadBatch.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/paint/Pages.h"

namespace ff {

struct Brush {
    Color color;
    bool additive = false;
    bool grey = false;
    // For a glyph drawn over its outline in one quad (QuadStyle::outline).
    std::optional<Color> outline;
};

class Painter {
public:
    // What lies anticlockwise between two rays, at most half a turn apart.
    struct Wedge {
        Vec2 tip;
        Vec2 from;
        Vec2 to;
    };

    Painter(QuadBatch& quads, Pages& pages, const Mat4& frameToWorld);

    void BeginWidget(const Object& object, const UiContext& context);

    Pages& GetPages() const { return _pages; }
    // How many screen points one unit of the widget covers.
    float Scale() const;
    bool IsVisible(const Box2& rect) const;

    // These three last until the next widget.
    void SetWedge(const Wedge& wedge) { _wedge = wedge; }
    void ClipTo(const Box2& rect);
    // Shifts an upright, unscaled widget by less than a pixel, so that this point of it lies on a pixel's corner.
    void SnapToPixels(Vec2 point);
    // Whether that was done since the widget began, so that its whole pixels are the screen's.
    bool IsOnPixels() const { return _onPixels; }

    // A region without a texture gives the plain colour.
    void Draw(const Box2& rect, const Region& region, const Brush& brush);

private:
    QuadBatch& _quads;
    Pages& _pages;
    Mat4 _screenToWorld;
    Mat4 _localToScreen{1.0f};
    UiContext _context;
    std::optional<Wedge> _wedge;
    bool _onPixels = false;
};

}  // namespace ff
