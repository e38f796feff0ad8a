/*
 * Copies loops, events and shadow from a generated .glb into a hand-made one by editing only its
 * JSON chunk. WithCuesOf parses both documents, Merged fills the gaps, and WithDocument puts the
 * text back and corrects the lengths in front of it. The binary data moves but keeps its content,
 * as offsets in the JSON count from the start of that data.
 */
#include "tools/content/models/Cues.h"

#include <nlohmann/json.hpp>

#include <cstring>

#include "tools/content/pipeline/Problems.h"

namespace ff::builder {
namespace {

using nlohmann::json;

// A .glb is a header that ends with the file's length, a chunk of JSON that starts with its own, and the data.
constexpr size_t kFileLengthAt = 8;
constexpr size_t kTextLengthAt = 12;
// The chunk's length and its type, four bytes each, stand between the file header and the text.
constexpr size_t kTextAt = 20;

uint32_t TextLength(const std::string& file) {
    uint32_t length = 0;
    if (file.size() >= kTextAt) {
        std::memcpy(&length, &file[kTextLengthAt], sizeof length);
    }
    // A file shorter than the headers leaves the length at 0 and stops at the first test, so the
    // subtraction cannot wrap around.
    if (length == 0 || length > file.size() - kTextAt) {
        throw ContentError("the model cannot be read");
    }
    return length;
}

json DocumentOf(const std::string& file) {
    return json::parse(file.substr(kTextAt, TextLength(file)));
}

std::string WithDocument(std::string file, const json& document) {
    std::string text = document.dump();
    // Chunks must be multiples of four bytes long, and JSON is padded with spaces: 13 bytes become
    // 16.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    // The old length is still read from the header here, so this has to come before the loop that
    // overwrites it.
    file.replace(kTextAt, TextLength(file), text);
    for (const auto& [at, size] : {std::pair(kFileLengthAt, file.size()), {kTextLengthAt, text.size()}}) {
        const auto length = static_cast<uint32_t>(size);
        std::memcpy(&file[at], &length, sizeof length);
    }
    return file;
}

double SecondsOf(const json& clip, const json& document) {
    double seconds = 0.0;
    for (const json& sampler : clip.at("samplers")) {
        // The input accessor holds the key times, and its "max" is the last of them. The longest
        // sampler decides.
        const json& times = document.at("accessors").at(sampler.at("input").get<size_t>());
        seconds = std::max(seconds, times.at("max").at(0).get<double>());
    }
    return seconds;
}

void TakeCues(json& clip, double seconds, json cues) {
    const double length = cues.at("length");
    // A single pose is held for as long as the generated clip.
    if (seconds > 0.0 && length > 0.0) {
        cues.erase("length");
        for (json& event : cues["events"]) {
            // An event at 0.3 of a clip of 0.6 seconds lands at 0.6 in one of 1.2 seconds.
            event["time"] = event.at("time").get<double>() / length * seconds;
        }
    }
    clip["extras"].update(cues);
}

json Merged(const json& generated, json document) {
    // A copy, so that writing cues into the document does not disturb the loop.
    const json ownClips = document.value("animations", json::array());
    for (size_t index = 0; index < ownClips.size(); ++index) {
        const json& clip = ownClips[index];
        const bool hasCues = clip.contains("/extras/loop"_json_pointer) || clip.contains("/extras/events"_json_pointer);
        for (const json& pattern : generated.at("animations")) {
            if (!hasCues && pattern.at("name") == clip.value("name", "")) {
                TakeCues(document["animations"][index], SecondsOf(clip, document), pattern.at("extras"));
            }
        }
    }

    // The root's components are the shadow.
    const json::json_pointer components("/extras/components");
    json& scene = document.at("scenes").at(document.value("scene", 0u));
    if (!scene.contains(components)) {
        scene[components] = generated.at("scenes").at(0).value(components, json::array());
    }
    return document;
}

}  // namespace

std::string WithCuesOf(const std::string& generated, const std::string& handMade) {
    try {
        const json before = DocumentOf(handMade);
        const json after = Merged(DocumentOf(generated), before);
        // Returning the input itself avoids writing the JSON anew, which could change its bytes
        // without changing its meaning.
        return after == before ? handMade : WithDocument(handMade, after);
    } catch (const json::exception& error) {
        throw ContentError(std::string("the model cannot be read: ") + error.what());
    }
}

}  // namespace ff::builder
