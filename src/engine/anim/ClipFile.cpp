// Reads clips from files.
#include <pugixml.hpp>

#include "engine/anim/Clip.h"
#include "engine/assets/AssetCache.h"
#include "engine/base/Log.h"
#include "engine/render/model/ModelData.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Services.h"
#include "engine/text/Strings.h"

namespace ff {
namespace {

// Colours are parsed as such to keep their alpha; other channels are parsed as a Vec3, with 0 in
// the fourth place.
bool ParseKeyValue(std::string_view text, Channel channel, Vec4& value) {
    Color color;
    Vec3 numbers;
    const bool parsed = channel == Channel::kColor ? ParseValue(text, color) : ParseValue(text, numbers);
    value = channel == Channel::kColor ? Vec4(color.r, color.g, color.b, color.a) : Vec4(numbers, 0.0f);
    return parsed;
}

// "time: value; time: value"
bool ParseKeys(std::string_view text, ClipTrack& track) {
    for (const std::string_view key : Split(text, ';')) {
        // Allows a semicolon after the last key, and empty places between keys.
        if (Trim(key).empty()) {
            continue;
        }
        const std::vector<std::string_view> halves = Split(key, ':');
        const std::optional<float> time = ParseNumber<float>(halves[0]);
        // The checks run from left to right, so the time is known to be good before a value is
        // added. An infinite or undefined time is refused because Sample searches by order. A
        // failure can leave more values than times, so the track must not be used then.
        if (halves.size() != 2 || !time || !std::isfinite(*time) ||
            !ParseKeyValue(Trim(halves[1]), track.channel, track.values.emplace_back())) {
            return false;
        }
        track.times.push_back(*time);
    }
    // Sample and Finish read the first and last key without asking, so an empty track is refused.
    // Equal times pass and make a jump: with 5 and 9 both at second 1, the value runs up to 5 and
    // goes on from 9.
    return !track.times.empty() && std::ranges::is_sorted(track.times);
}

// The channel has to be read before the keys, since it decides how their values are parsed, and
// before the ease, since it decides the default.
void ReadTrack(const Attributes& attributes, Clip& clip) {
    ClipTrack track;
    attributes.Read("target", track.target);
    attributes.Read("property", track.channel,
                    {{"position", Channel::kPosition},
                     {"rotation", Channel::kEuler},
                     {"scale", Channel::kScale},
                     {"color", Channel::kColor},
                     {"alpha", Channel::kAlpha},
                     {"active", Channel::kActive},
                     {"fov", Channel::kFieldOfView}});
    // Being active is on or off, so it steps unless the file names another ease.
    track.ease = track.channel == Channel::kActive ? Ease::kStep : Ease::kLinear;
    ReadEase(attributes, track.ease);
    if (ParseKeys(attributes.Get<std::string>("keys", ""), track) || attributes.Reject("keys")) {
        clip.tracks.push_back(std::move(track));
    }
}

// Leaves the argument as it was when the attribute cannot be read, so the calls in ReadEvent can
// follow one another.
template <class T>
void ReadArgument(const Attributes& attributes, std::string_view name, Argument& argument) {
    if (T value{}; attributes.Read(name, value)) {
        argument = value;
    }
}

void ReadEvent(const Attributes& attributes, Clip& clip) {
    ClipEvent event{attributes.Get("time", 0.0f), attributes.Get<std::string>("name", "")};
    // An event carries one argument, and the last that is present wins: with both "float" and
    // "int" given, the int stays.
    ReadArgument<std::string>(attributes, "text", event.argument);
    ReadArgument<float>(attributes, "float", event.argument);
    ReadArgument<int>(attributes, "int", event.argument);
    clip.events.push_back(std::move(event));
}

// Reads one clip file. It keeps the whole text beside the parsed document, because line numbers
// are counted in it, and only refers to the asset, which must outlive the reader.
class ClipReader {
public:
    // A file that cannot be read counts as empty text, which pugixml refuses, so Read logs it and
    // returns no clips.
    explicit ClipReader(const Asset& file) : _file(file), _text(file.Read().value_or("")) {}

    Clips Read() const {
        pugi::xml_document document;
        if (const auto result = document.load_buffer(_text.data(), _text.size()); !result) {
            Log::Error("The clip file {} is damaged: {}", _file.Id(), result.description());
            return {};
        }
        Clips clips;
        const pugi::xml_node list = document.child("Clips");
        // The "Clips" element is optional: without it, "Clip" elements at the top of the file are
        // taken.
        for (const pugi::xml_node element : (list ? list : document.root()).children("Clip")) {
            clips.push_back(std::make_shared<Clip>(ReadClip(element)));
        }
        return clips;
    }

private:
    Clip ReadClip(pugi::xml_node element) const {
        const Attributes attributes = AttributesOf(element);
        // A clip without a name takes that of its file, which is how LoadClip finds it first.
        Clip clip{attributes.Get("name", _file.Stem()), attributes.Get("length", 0.0f), attributes.Get("loop", false)};
        for (const pugi::xml_node track : element.children("Track")) {
            ReadTrack(AttributesOf(track), clip);
        }
        for (const pugi::xml_node event : element.children("Event")) {
            ReadEvent(AttributesOf(event), clip);
        }
        // Comes last, because it sorts the events and takes the length from the tracks just read.
        clip.Finish();
        return clip;
    }

    // Copies an element's attributes together with its line, so that a complaint about a value can
    // point to the place in the file.
    Attributes AttributesOf(pugi::xml_node element) const {
        // pugixml gives -1 when it does not know the offset; the clamp turns that into the start
        // of the text.
        const auto offset = std::clamp<ptrdiff_t>(element.offset_debug(), 0, std::ssize(_text));
        Attributes attributes(_file, 1 + static_cast<int>(std::count(_text.begin(), _text.begin() + offset, '\n')));
        for (const pugi::xml_attribute attribute : element.attributes()) {
            attributes.Set(attribute.name(), attribute.value());
        }
        return attributes;
    }

    const Asset& _file;
    std::string _text;
};

}  // namespace

const Clips& LoadClips(const Asset& file) {
    // The reading below is handed to the cache as a function, to be run when the file's clips are
    // not there yet.
    return Service<AssetCache<Clips>>().Get(file, [&file] {
        if (!file.path.ends_with(".glb")) {
            return ClipReader(file).Read();
        }
        const auto model = LoadModel(file);
        // Copies the list but not the clips, which stay shared with the model. A model that fails
        // to load gives an empty list.
        return model ? model->clips : Clips{};
    });
}

std::shared_ptr<const Clip> LoadClip(const Asset& file) {
    if (!file) {
        return nullptr;
    }
    const Clips& clips = LoadClips(file);
    // With several clips of that name, the first is taken.
    const auto named = std::ranges::find(clips, file.Stem(), &Clip::name);
    if (named != clips.end()) {
        return *named;
    }
    return clips.empty() ? nullptr : clips.front();
}

}  // namespace ff
