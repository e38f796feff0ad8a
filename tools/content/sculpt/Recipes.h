// The XML recipes of figures, scenery and effects, and the reading of their attributes.
#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace ff::builder {

class Sources;

// One element of a recipe. It is valid as long as its Recipes. Whatever is wrong with it is thrown by Refuse.
class Element {
public:
    explicit Element(pugi::xml_node_struct* node) : _node(node) {}

    std::string Kind() const;
    std::vector<Element> Children(std::string_view kind = {}) const;
    std::vector<std::string> AttributeNames() const;

    // Refuses any attribute but these, which are separated by spaces, so that a misspelt one is noticed.
    void Allow(std::string_view names) const;
    bool Has(const std::string& name) const;
    std::string Text(const std::string& name, const std::string& fallback = {}) const;
    bool Flag(const std::string& name, bool fallback = false) const;
    float Number(const std::string& name, float fallback) const;
    int Whole(const std::string& name, int fallback) const;
    std::vector<std::string> Words(const std::string& name) const;
    // Separated by spaces or commas. A lone "+", which marks a value as relative, is skipped.
    std::vector<float> Numbers(const std::string& name) const;
    // Three numbers, or one that stands for all three.
    Vec3 Vector(const std::string& name, Vec3 fallback = Vec3(0.0f)) const;

    template <int kSize>
    std::vector<glm::vec<kSize, float>> Points(const std::string& name) const {
        const std::vector<float> numbers = Numbers(name);
        if (numbers.empty() || numbers.size() % kSize != 0) {
            Refuse(name + " needs " + std::to_string(kSize) + " numbers for each point");
        }
        std::vector<glm::vec<kSize, float>> points(numbers.size() / kSize);
        for (size_t index = 0; index < numbers.size(); ++index) {
            points[index / kSize][static_cast<int>(index % kSize)] = numbers[index];
        }
        return points;
    }

    // As a document of its own, with more children put before the others.
    std::string Xml(const std::vector<Element>& prefixed) const;

    // Throws an error that names the file and the recipe.
    [[noreturn]] void Refuse(const std::string& reason) const;

private:
    pugi::xml_node_struct* _node;
};

// The top-level elements of any number of <Recipes> documents, found by kind and name.
class Recipes {
public:
    // Reads every .xml file below the folder.
    Recipes(const Sources& sources, std::string_view folder);
    ~Recipes();

    const std::vector<Element>& All() const { return _recipes; }
    std::vector<Element> All(std::string_view kind) const;
    // The recipe that an attribute of `user` names.
    Element Named(std::string_view kind, const Element& user, const std::string& attribute) const;

private:
    void Add(const std::string& fileName, std::string_view xml);
    std::optional<Element> Find(std::string_view kind, const std::string& name) const;

    std::vector<std::unique_ptr<pugi::xml_document>> _documents;
    std::vector<Element> _recipes;
};

}  // namespace ff::builder
