/*
 * Parses a .glb held in memory and gives the other readers bounds-checked views of its numbers and
 * bytes. Parse checks the chunk lengths before the parser sees them, and keeps the parser away
 * from files and picture decoding. ReadVectors then builds on ViewBytes, so an accessor is checked
 * against its view and the view against its buffer. Extra, Flag and Number read the loosely typed
 * extras, where an absent member becomes a default instead of an error.
 */
#include "engine/render/gltf/Document.h"

#include <cstring>
#include <limits>

#include "engine/text/Strings.h"

namespace ff::gltf {
namespace {

constexpr size_t kHeaderBytes = 12;
constexpr size_t kChunkHeaderBytes = 8;

// Copies the bytes because they may not be aligned for T, which a cast pointer would require.
template <class T>
T Load(const void* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The parser takes some of these lengths on trust.
void CheckChunks(std::string_view bytes) {
    // The size test must stand first, since the total length is read from bytes 8 to 11. Empty
    // input fails here too.
    Require(bytes.size() >= kHeaderBytes && Load<uint32_t>(&bytes[8]) == bytes.size(), "its length is wrong");
    for (size_t start = kHeaderBytes; start < bytes.size();) {
        Require(bytes.size() - start >= kChunkHeaderBytes, "a chunk is cut short");
        // A chunk's length does not count its own header: from 12, a chunk of 100 bytes leads to
        // 120.
        start += kChunkHeaderBytes + Load<uint32_t>(&bytes[start]);
        Require(start <= bytes.size(), "a chunk is cut short");
    }
}

// Reports success without decoding, so that parsing goes on; ReadTexture later fetches the encoded
// bytes through the picture's buffer view.
bool SkipPicture(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

tinygltf::FsCallbacks NoFiles() {
    tinygltf::FsCallbacks files{};
    files.FileExists = [](const std::string&, void*) { return false; };
    files.ExpandFilePath = [](const std::string& path, void*) { return path; };
    files.ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; };
    return files;
}

template <class T>
float Component(const unsigned char* bytes, bool normalized) {
    const auto value = static_cast<float>(Load<T>(bytes));
    // Signed types have one more step below zero than above: -128 / 127 is about -1.008, which the
    // limit brings back to -1.
    return normalized ? std::max(value / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : value;
}

struct ComponentType {
    int id;
    size_t bytes;
    float (*read)(const unsigned char*, bool normalized);
};

// The byte count must equal the size of the type that the reader loads, since ReadVectors relies
// on it for its bounds check.
constexpr ComponentType kComponentTypes[] = {
    {TINYGLTF_COMPONENT_TYPE_BYTE, 1, Component<int8_t>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, 1, Component<uint8_t>},
    {TINYGLTF_COMPONENT_TYPE_SHORT, 2, Component<int16_t>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, 2, Component<uint16_t>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, 4, Component<uint32_t>},
    {TINYGLTF_COMPONENT_TYPE_FLOAT, 4, Component<float>},
};

}  // namespace

Document Parse(std::string_view bytes) {
    CheckChunks(bytes);
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(SkipPicture, nullptr);
    parser.SetFsCallbacks(NoFiles());
    Document document;
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&document, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        throw std::runtime_error(std::string(Trim(error)));
    }
    return document;
}

std::span<const unsigned char> ViewBytes(const Document& document, int index) {
    const tinygltf::BufferView& view = At(document.bufferViews, index);
    const std::span<const unsigned char> buffer = At(document.buffers, view.buffer).data;
    // Subtracting from the buffer size, after the offset is known to fit, avoids a sum of offset
    // and length that could wrap round.
    Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
            "a view overruns its buffer");
    return buffer.subspan(view.byteOffset, view.byteLength);
}

std::vector<Vec4> ReadVectors(const Document& document, int index) {
    const tinygltf::Accessor& accessor = At(document.accessors, index);
    const ComponentType* type = std::ranges::find(kComponentTypes, accessor.componentType, &ComponentType::id);
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    Require(type != std::end(kComponentTypes) && width > 0 && (width <= 4 || width == 16) && !accessor.sparse.isSparse,
            "an accessor is of an unsupported kind");

    const std::span<const unsigned char> bytes = ViewBytes(document, accessor.bufferView);
    const size_t elementBytes = type->bytes * width;
    // A stride of 0 means tightly packed, and the larger value covers that. The plain index is
    // valid because ViewBytes has just checked it.
    const size_t stride = std::max(document.bufferViews[accessor.bufferView].byteStride, elementBytes);
    // An offset past the end leaves no room at all, where a bare subtraction would wrap to a huge
    // number.
    const size_t room = bytes.size() - std::min(accessor.byteOffset, bytes.size());
    // The last element needs only its own bytes, not a full stride: with 28 bytes of room, 12-byte
    // elements and a stride of 16, (28 - 12) / 16 = 1 allows two. Dividing avoids overflow from a
    // huge count.
    Require(accessor.count > 0 && room >= elementBytes && accessor.count - 1 <= (room - elementBytes) / stride,
            "an accessor overruns its view");

    const size_t vectorsEach = (width + 3) / 4;
    std::vector<Vec4> vectors(accessor.count * vectorsEach, Vec4(0, 0, 0, 1));
    for (size_t element = 0; element < accessor.count; ++element) {
        const unsigned char* start = &bytes[accessor.byteOffset + element * stride];
        for (int i = 0; i < width; ++i) {
            const float value = type->read(start + i * type->bytes, accessor.normalized);
            Require(std::isfinite(value), "a number is not finite");
            vectors[element * vectorsEach + i / 4][i % 4] = value;
        }
    }
    return vectors;
}

// A list of any other length leaves the whole fallback in place. When size is 3, the fourth number
// is always the fallback's.
Vec4 ToVector(const std::vector<double>& numbers, size_t size, Vec4 fallback) {
    for (size_t i = 0; i < size && numbers.size() == size; ++i) {
        fallback[static_cast<int>(i)] = Number(tinygltf::Value(numbers[i]));
    }
    return fallback;
}

// The null value is static, so the returned reference stays valid after the call.
const tinygltf::Value& Extra(const tinygltf::Value& extras, const char* name) {
    static const tinygltf::Value kNull;
    return extras.Has(name) ? extras.Get(name) : kNull;
}

bool Flag(const tinygltf::Value& extras, const char* name, bool fallback) {
    const tinygltf::Value& value = Extra(extras, name);
    return value.IsBool() ? value.Get<bool>() : fallback;
}

float Number(const tinygltf::Value& value) {
    constexpr double kLargest = 1e9;
    const double number = value.IsNumber() ? value.GetNumberAsDouble() : 0.0;
    // A NaN fails this comparison as well, so it is refused along with numbers that are too large.
    Require(std::abs(number) <= kLargest, "a number is out of range");
    return static_cast<float>(number);
}

}  // namespace ff::gltf
