/*
 * Fills a style from an effect's attributes, holding the values that emission and drawing loop
 * over or divide by within bounds. Numbers that need a bound go through Get, with the current
 * value as the fallback, and are clamped before they are stored.
 */
#include "engine/render/effects/ParticleStyle.h"

#include "engine/render/Colors.h"
#include "engine/scene/Attributes.h"

namespace ff {
namespace {

// These bound the work that a slip in an effect's file can cause.
constexpr int kLargestBurst = 500;
constexpr float kHighestRate = 1000.0f;
// Even at this duration and the largest burst, a looping effect starts at most 50,000 burst
// particles a second.
constexpr float kShortestSeconds = 0.01f;

// The list is replaced only if some word yielded a colour, so it never becomes empty, which the
// blending between stops relies on.
void ReadColors(const Attributes& attributes, std::vector<Vec4>& colors) {
    std::vector<Vec4> parsed;
    for (const std::string& word : attributes.Get<std::vector<std::string>>("colors", {})) {
        if (Color color; ParseValue(word, color) || attributes.Reject("colors")) {
            parsed.push_back(ToVec4(color));
        }
    }
    if (!parsed.empty()) {
        colors = std::move(parsed);
    }
}

}  // namespace

void ParticleStyle::Read(const Attributes& attributes) {
    // The body dereferences the shape it looked up, so this relies on Reject returning false for
    // an unknown name.
    if (const std::string* name = attributes.Find("shape"); name && (ShapeNamed(*name) || attributes.Reject("shape"))) {
        shape = *ShapeNamed(*name);
    }
    attributes.Read("facing", facing,
                    {{"camera", Facing::kCamera},
                     {"velocity", Facing::kVelocity},
                     {"ground", Facing::kGround},
                     {"upright", Facing::kUpright},
                     {"local", Facing::kLocal}});
    attributes.Read("additive", additive);
    attributes.Read("lift", lift);

    burst = std::clamp(attributes.Get("burst", burst), 0, kLargestBurst);
    rate = std::clamp(attributes.Get("rate", rate), 0.0f, kHighestRate);
    // A looping style starts a burst every duration, so at zero the emitting loop would never
    // catch up with the clock.
    duration = std::max(kShortestSeconds, attributes.Get("duration", duration));
    attributes.Read("delay", delay);
    attributes.Read("loop", loop);
    attributes.Read("prewarm", prewarm);
    attributes.Read("realTime", realTime);

    // Both ends are raised, as age is divided by a life picked between them: 0 to 0.5 becomes 0.01
    // to 0.5.
    life = glm::max(Vec2(kShortestSeconds), attributes.Get("life", life));
    attributes.Read("speed", speed);
    attributes.Read("size", size);
    attributes.Read("angle", angle);
    attributes.Read("spin", spin);
    attributes.Read("aspect", aspect);
    // Read into a separate list, so that an empty one leaves the old factors standing.
    if (std::vector<float> factors; attributes.Read("grow", factors) && !factors.empty()) {
        grow = std::move(factors);
    }
    ReadColors(attributes, colors);

    attributes.Read("direction", direction);
    attributes.Read("spread", spread);
    attributes.Read("radial", radial);
    attributes.Read("radius", radius);
    attributes.Read("box", box);
    attributes.Read("gravity", gravity);
    attributes.Read("drag", drag);
    attributes.Read("orbit", orbit);
    attributes.Read("trail", trail);
}

}  // namespace ff
