// The yardstick for drawing: three blended full-screen layers and 8,000 small triangles, in plain GL with none of the
// engine. It needs a current context for as long as it lives.
#pragma once

namespace ff::bench {

inline constexpr int kWindowWidth = 1280;
inline constexpr int kWindowHeight = 720;

class BareFrame {
public:
    BareFrame();
    ~BareFrame();
    BareFrame(const BareFrame&) = delete;
    BareFrame& operator=(const BareFrame&) = delete;

    // Returns once the pixels are there.
    void Draw() const;

private:
    unsigned _program = 0;
    unsigned _texture = 0;
    unsigned _layout = 0;
    unsigned _buffer = 0;
};

}  // namespace ff::bench
