// How much work one frame gave to GL.
#pragma once

namespace ff {

struct DrawCounters {
    int cameras = 0;
    int calls = 0;
    int triangles = 0;
    int quads = 0;
};

}  // namespace ff
