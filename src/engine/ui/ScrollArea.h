// A window onto content that is larger than it. The children are seen, clipped, through its DragCamera; they do not
// move themselves. Drags and the wheel anywhere inside scroll it, and a row that is dragged is not clicked.
//
//     <ScrollArea size="900 500">
//       <DragCamera name="_draggableCamera" start="5424 -262"/>
//       <LayoutTable name="_listTable" size="fill" columns="5" cell="180 244"/>
//     </ScrollArea>
//
// Attributes: size, pivot, axis (y, x), endMargin (8: room after the last row). Without a camera it makes one.
#pragma once

#include "engine/ui/DragCamera.h"
#include "engine/ui/UiElement.h"

namespace ff {

class ScrollArea : public UiBox {
public:
    DragCamera& GetCamera() const { return *_camera; }

    // The way the camera moves as the list goes on: down, or to the right.
    Vec2 Direction() const { return _horizontal ? Vec2(1.0f, 0.0f) : Vec2(0.0f, -1.0f); }
    // How far the camera can go that way before the content ends.
    float Range() const;

    bool ShapeChild(const Object& child, UiContext& context) const override;

private:
    void Configure(const Attributes& attributes) override;
    void CopyFrom(const Component& original, const CopyMap& map) override;
    void OnCreated() override;

    PROPERTY(float, _endMargin, 8.0f);
    bool _horizontal = false;
    Handle<DragCamera> _camera;
};

}  // namespace ff
