// A parsed .glb file, and checked access to what is in it. Whatever finds the file damaged throws std::runtime_error.
//
// glTF is right-handed and we are not, so everything read from it is mirrored in x.
#pragma once

#include <tiny_gltf.h>

#include <span>
#include <stdexcept>

#include "engine/render/model/ModelData.h"

namespace ff::gltf {

using Document = tinygltf::Model;

// Never touches another file. Pictures are left as their encoded bytes.
Document Parse(std::string_view bytes);

inline void Require(bool condition, const char* complaint) {
    if (!condition) {
        throw std::runtime_error(complaint);
    }
}

template <class T>
const T& At(const std::vector<T>& list, int index) {
    Require(index >= 0 && index < std::ssize(list), "an index is out of range");
    return list[index];
}

std::span<const unsigned char> ViewBytes(const Document& document, int view);
// An accessor's elements, padded with (0, 0, 0, 1); a matrix takes four. Every number is finite.
std::vector<Vec4> ReadVectors(const Document& document, int accessor);
// The numbers of a list of `size`, else the fallback.
Vec4 ToVector(const std::vector<double>& numbers, size_t size, Vec4 fallback);

// A member of an `extras` object; a null value when there is none.
const tinygltf::Value& Extra(const tinygltf::Value& extras, const char* name);
bool Flag(const tinygltf::Value& extras, const char* name, bool fallback);
float Number(const tinygltf::Value& value);

inline constexpr Vec4 kMirrorPoint{-1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vec4 kMirrorRotation{1.0f, -1.0f, -1.0f, 1.0f};

// Pictures are decoded once for all the meshes that share them.
using Textures = std::map<int, std::shared_ptr<const Texture>>;

// `joints` is the size of the skin it is drawn with, or 0.
std::shared_ptr<const MeshPart> ReadPart(const Document& document, const tinygltf::Primitive& primitive, size_t joints,
                                         Textures& textures);
// `names` has each node's name as an object, and nothing for the nodes that are left out.
std::shared_ptr<const Clip> ReadClip(const Document& document, const tinygltf::Animation& animation,
                                     const std::vector<std::string>& names);

}  // namespace ff::gltf
