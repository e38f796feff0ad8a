// An emitter of particles, which starts over whenever it is shown.
//
// A particle is only a moment of birth and a seed. Where it is and how it looks are worked out from its age when it is
// drawn, so effects cost next to nothing unseen, and look the same at any frame rate.
#pragma once

#include "engine/anim/Tintable.h"
#include "engine/render/Drawable.h"
#include "engine/render/effects/ParticleStyle.h"
#include "engine/scene/Members.h"

namespace ff {

class Particles : public Drawable, public Tintable {
public:
    void Restart();

    // Multiplies the colours of its style.
    Color GetColor() const override { return _tint; }
    void SetColor(Color color) override { _tint = color; }

    Place PlaceIn(const View& view) const override;
    void Draw(RenderPass& pass) const override;

    ParticleStyle style;

private:
    struct Particle {
        double birth;
        uint64_t seed;
        // Where the emitter was, for trails.
        Vec3 origin;
    };

    void Advance(double seconds);

    void Configure(const Attributes& attributes) override { style.Read(attributes); }
    void CopyFrom(const Component& original, const CopyMap&) override;
    void OnEnabled() override;
    void Update() override;

    PROPERTY(Color, _tint);
    std::vector<Particle> _particles;
    // Since emission began; negative during the delay.
    double _time = 0.0;
    int64_t _bursts = 0;
    int64_t _streamed = 0;
    // None until the first update, since an effect is placed after it is made.
    std::optional<Vec3> _lastPosition;
};

}  // namespace ff
