/*
 * Emits particles over time and draws them as quads worked out afresh from their seeds. Each
 * update moves the clock on, forgets particles older than the longest life, then adds the bursts
 * and streamed particles that have fallen due. Drawing replays each seed through a Painter, which
 * makes its random picks in a fixed order so that a particle keeps its character from frame to
 * frame. Restarting clears the list, the clock and both emission counters together.
 */
#include "engine/render/effects/Particles.h"

#include "engine/base/Random.h"
#include "engine/render/Colors.h"
#include "engine/render/RenderPass.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};

// Not the game's dice: an effect must never change a battle.
struct ParticleSeeds {
    Random random{1};
};

template <class T>
T Along(const std::vector<T>& stops, float fraction) {
    const float place = fraction * (stops.size() - 1);
    const auto index = static_cast<size_t>(place);
    return glm::mix(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - index);
}

float Pick(Random& random, Vec2 range) {
    return random.Range(range.x, range.y);
}

// Normalising a vector of no length would give NaN, which would spread to the corners of the quad.
Vec3 DirectionOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-9f ? vector / length : fallback;
}

// Offsets from the emitter and directions in the world, for one drawing.
class Painter {
public:
    // Only the rotation and scale of the placement are kept. The scale is the length of its x
    // axis, so sizes, lift and gravity follow that axis alone.
    Painter(const ParticleStyle& style, const Mat4& placement, const View& view)
        : _style(style),
          _axes(placement),
          _cone(glm::mat3_cast(Facing(style.direction))),
          _camera(glm::mat3_cast(view.rotation)),
          _scale(glm::length(_axes[0])),
          _cosSpread(std::cos(glm::radians(style.spread))) {}

    // The generator is taken by value, so every drawing starts again from the seed. Adding,
    // removing or reordering picks, here or in Fly, changes the look of existing effects.
    void Draw(QuadBatch& quads, Random random, float age, Vec3 origin, Color tint) const {
        const float fraction = age / Pick(random, _style.life);
        // A particle's own life may be shorter than the longest one: with lives of 1 to 2, one
        // that picked 1 stays listed but undrawn until age 2. Written this way round, the test
        // turns NaN away too.
        if (!(fraction >= 0.0f && fraction < 1.0f)) {
            return;
        }
        const Motion motion = Fly(random, age);
        const float halfWidth = Pick(random, _style.size) * Along(_style.grow, fraction) * _scale / 2.0f;
        const float halfHeight = halfWidth * _style.aspect;
        const float firstAngle = Pick(random, _style.angle);
        const float angle = glm::radians(firstAngle + Pick(random, _style.spin) * age);

        const auto [x, y] = Plane(motion.velocity);
        const Vec3 right = x * std::cos(angle) + y * std::sin(angle);
        const Vec3 up = y * std::cos(angle) - x * std::sin(angle);
        Vec3 centre = origin + motion.offset - _camera[2] * (_style.lift * _scale);
        if (_style.facing == ParticleStyle::Facing::kUpright) {
            // Raised by half its height, so the shape stands on its point instead of being centred
            // there.
            centre += up * halfHeight;
        }
        const Color color = ToColor(Along(_style.colors, fraction)) * tint;
        _shapes.Draw(quads, _style.shape, centre, right * halfWidth, up * halfHeight, color, _style.additive);
    }

private:
    struct Motion {
        Vec3 offset;
        Vec3 velocity;
    };

    Motion Fly(Random& random, float age) const {
        const float around = random.Range(0.0f, glm::two_pi<float>());
        // Picking the cosine evenly, rather than the angle, spreads headings evenly over the cap
        // without crowding its middle. A spread of 60 degrees picks from 0.5 to 1.
        const float ahead = random.Range(_cosSpread, 1.0f);
        const Vec2 aside(std::cos(around), std::sin(around));
        const Vec3 heading = _style.radial
                                 ? Vec3(aside.x, 0.0f, aside.y)
                                 : _cone * Vec3(aside * std::sqrt(std::max(1.0f - ahead * ahead, 0.0f)), ahead);
        // Braces fix the order of the three picks from left to right, which parentheses would not.
        const Vec3 start = (Vec3{random.Fraction(), random.Fraction(), random.Fraction()} - 0.5f) * _style.box;
        const float speed = Pick(random, _style.speed);

        const float pace = std::exp(-_style.drag * age);
        // The distance covered while speed decays exponentially: speed 2, drag 1 and age 1 give
        // about 1.26. Without drag the formula would be 0 / 0, so plain age is used.
        const float travelled = speed * (_style.drag > 0.0f ? (1.0f - pace) / _style.drag : age);
        Vec3 offset = start + heading * (_style.radius + travelled);
        // A particle at rest still has a heading to point along.
        Vec3 velocity = heading * (speed == 0.0f ? 1e-3f : speed * pace);
        if (_style.orbit != 0.0f) {
            const Quat turn = glm::angleAxis(glm::radians(_style.orbit * age), kUp);
            offset = turn * offset;
            // The cross product adds the speed of the circling itself, and needs the offset
            // already turned.
            velocity = turn * velocity + glm::cross(kUp * glm::radians(_style.orbit), offset);
        }
        // Added after the axes are applied, so a tilted emitter still drops its particles straight
        // down. Gravity 10 at scale 1 and age 2 gives a speed of 20 and a fall of 20.
        const Vec3 fall = kUp * (-_style.gravity * _scale * age);
        return {_axes * offset + fall * (age / 2.0f), _axes * velocity + fall};
    }

    // The directions of the shape's right and top.
    std::pair<Vec3, Vec3> Plane(Vec3 velocity) const {
        switch (_style.facing) {
            case ParticleStyle::Facing::kCamera:
                break;
            case ParticleStyle::Facing::kVelocity:
                // Taking out the part along the view leaves the direction as it appears on screen.
                // A particle flying straight at the camera has none, and falls back to the
                // camera's up.
                return FacingCamera(velocity - _camera[2] * glm::dot(velocity, _camera[2]));
            case ParticleStyle::Facing::kUpright:
                return FacingCamera(_axes[1]);
            case ParticleStyle::Facing::kGround:
                return {DirectionOr(_axes[0], {}), DirectionOr(_axes[2], {})};
            case ParticleStyle::Facing::kLocal:
                return {DirectionOr(_axes[0], {}), DirectionOr(_axes[1], {})};
        }
        return {_camera[0], _camera[1]};
    }

    std::pair<Vec3, Vec3> FacingCamera(Vec3 towardsTop) const {
        const Vec3 top = DirectionOr(towardsTop, _camera[1]);
        return {DirectionOr(glm::cross(top, _camera[2]), _camera[0]), top};
    }

    const ParticleStyle& _style;
    ShapeAtlas& _shapes = Service<ShapeAtlas>();
    glm::mat3 _axes;
    glm::mat3 _cone;
    glm::mat3 _camera;
    float _scale;
    float _cosSpread;
};

}  // namespace

REGISTER_COMPONENT(Particles);

void Particles::Restart() {
    _particles.clear();
    // With prewarming, the first update emits as if the effect had already run for its longest
    // life. Otherwise a negative clock holds emission back until the delay has passed.
    _time = style.prewarm ? style.LongestLife() : -style.delay;
    _bursts = 0;
    _streamed = 0;
    _lastPosition.reset();
}

Drawable::Place Particles::PlaceIn(const View& view) const {
    // The same shift towards the camera that Painter gives each particle, so the sorting place
    // agrees with what is drawn.
    const Vec3 lifted = Owner().Position() - view.Forward() * style.lift * glm::length(Owner().WorldMatrix()[0]);
    const Stage stage = style.facing == ParticleStyle::Facing::kGround ? Stage::kOnGround : Stage::kSeeThrough;
    return {_particles.empty() ? Stage::kNothing : stage, lifted};
}

void Particles::Draw(RenderPass& pass) const {
    const Painter painter(style, Owner().WorldMatrix(), pass.GetView());
    const Vec3 position = Owner().Position();
    const Color tint = _tint.WithAlpha(_tint.a * pass.Opacity());
    for (const Particle& particle : _particles) {
        // Without a trail, particles hang from the emitter's present position and the whole cloud
        // moves with it.
        painter.Draw(pass.Quads(), Random(particle.seed), static_cast<float>(_time - particle.birth),
                     style.trail ? particle.origin : position, tint);
    }
}

void Particles::Advance(double seconds) {
    _time += seconds;
    const double oldest = _time - style.LongestLife();
    std::erase_if(_particles, [oldest](const Particle& particle) { return particle.birth <= oldest; });

    const Vec3 position = style.trail ? Owner().Position() : Vec3(0.0f);
    const Vec3 before = std::exchange(_lastPosition, position).value_or(position);
    // The share is how far back in the frame the birth lies: 0.025 s ago in a 0.1 s frame is a
    // quarter of the way back to the old position. Births before the frame are held at 1, and
    // those already too old are counted by the loops but not stored.
    const auto emit = [&](double birth, int count) {
        // Spread along the frame's path, so that a fast trail has no gaps.
        const auto share = static_cast<float>(seconds > 0.0 ? std::min((_time - birth) / seconds, 1.0) : 0.0);
        for (int i = 0; i < count && birth > oldest; ++i) {
            _particles.push_back({birth, Service<ParticleSeeds>().random.Next(), glm::mix(position, before, share)});
        }
    };
    // Birth times come from the count, not from adding up frames, so they do not drift with the
    // frame rate.
    for (; (style.loop || _bursts == 0) && _bursts * double{style.duration} <= _time; ++_bursts) {
        emit(_bursts * double{style.duration}, style.burst);
    }
    // The end itself is excluded: rate 10 over a duration of 1 gives ten particles, born from 0 to
    // 0.9.
    const double streamEnd = style.loop ? _time : std::min<double>(_time, style.duration);
    for (; style.rate > 0.0f && _streamed / double{style.rate} < streamEnd; ++_streamed) {
        emit(_streamed / double{style.rate}, 1);
    }
}

// Only the style is taken here; the particles and clock of the original stay behind, and OnEnabled
// starts the copy afresh.
void Particles::CopyFrom(const Component& original, const CopyMap&) {
    style = static_cast<const Particles&>(original).style;
}

void Particles::OnEnabled() {
    Drawable::OnEnabled();
    Restart();
}

void Particles::Update() {
    Advance(style.realTime ? Time::RealDelta() : Time::Delta());
}

}  // namespace ff
