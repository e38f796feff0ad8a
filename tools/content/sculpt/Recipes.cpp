/*
 * Reads the XML recipes of a folder and hands out Elements, which are light handles to nodes of
 * the parsed documents. Recipes owns those documents, so an Element must not outlive it. Lists of
 * numbers are split by Words and parsed by Numbers, and a value that does not fit ends in Refuse,
 * which throws a ContentError naming the file and the recipe.
 */
#include "tools/content/sculpt/Recipes.h"

#include "engine/text/Strings.h"
#include "tools/content/pipeline/Step.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace ff::builder {

std::string Element::Kind() const {
    return pugi::xml_node(_node).name();
}

std::vector<Element> Element::Children(std::string_view kind) const {
    std::vector<Element> children;
    for (const pugi::xml_node child : pugi::xml_node(_node).children()) {
        // Comments and text between the elements are passed over, and an empty kind accepts every
        // element.
        if (child.type() == pugi::node_element && (kind.empty() || kind == child.name())) {
            children.emplace_back(child.internal_object());
        }
    }
    return children;
}

std::vector<std::string> Element::AttributeNames() const {
    std::vector<std::string> names;
    for (const pugi::xml_attribute attribute : pugi::xml_node(_node).attributes()) {
        names.emplace_back(attribute.name());
    }
    return names;
}

void Element::Allow(std::string_view names) const {
    const std::vector<std::string_view> allowed = Split(names, ' ');
    for (const std::string& name : AttributeNames()) {
        if (std::ranges::find(allowed, name) == allowed.end()) {
            Refuse("there is no attribute " + name);
        }
    }
}

bool Element::Has(const std::string& name) const {
    return !pugi::xml_node(_node).attribute(name.c_str()).empty();
}

std::string Element::Text(const std::string& name, const std::string& fallback) const {
    return pugi::xml_node(_node).attribute(name.c_str()).as_string(fallback.c_str());
}

bool Element::Flag(const std::string& name, bool fallback) const {
    // An attribute that is present counts as false unless its text is exactly true.
    return Has(name) ? Text(name) == "true" : fallback;
}

float Element::Number(const std::string& name, float fallback) const {
    return Has(name) ? Points<1>(name).front().x : fallback;
}

int Element::Whole(const std::string& name, int fallback) const {
    // The cast cuts towards zero: 2.9 gives 2, and -2.9 gives -2.
    return static_cast<int>(Number(name, static_cast<float>(fallback)));
}

std::vector<std::string> Element::Words(const std::string& name) const {
    std::string text = Text(name);
    // Commas become spaces, and reading from the stream skips runs of them, so "1, 2,3" gives
    // three words and no empty ones.
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

std::vector<float> Element::Numbers(const std::string& name) const {
    std::vector<float> numbers;
    for (const std::string& word : Words(name)) {
        // A lone + merely divides groups and adds nothing up: "1 2 + 3 4" gives 1, 2, 3 and 4.
        if (word == "+") {
            continue;
        }
        const auto number = ParseNumber<float>(word);
        if (!number) {
            Refuse(fmt::format("{}: \"{}\" is not a number", name, word));
        }
        numbers.push_back(*number);
    }
    return numbers;
}

Vec3 Element::Vector(const std::string& name, Vec3 fallback) const {
    if (!Has(name)) {
        return fallback;
    }
    const std::vector<float> numbers = Numbers(name);
    if (numbers.size() != 1 && numbers.size() != 3) {
        Refuse(name + " needs one number or three");
    }
    // A single number fills all three axes, so "2" gives 2, 2, 2.
    return numbers.size() == 1 ? Vec3(numbers.front()) : Points<3>(name).front();
}

std::string Element::Xml(const std::vector<Element>& prefixed) const {
    pugi::xml_document document;
    pugi::xml_node copy = document.append_copy(pugi::xml_node(_node));
    for (const Element& child : prefixed) {
        // Each one goes in front of the one before, so A and B end up as B, A, ahead of the
        // element's own children. The recipe itself is unchanged, as this works on a copy.
        copy.prepend_copy(pugi::xml_node(child._node));
    }
    std::ostringstream stream;
    document.save(stream, "  ", pugi::format_indent | pugi::format_no_declaration);
    return stream.str();
}

void Element::Refuse(const std::string& reason) const {
    // Recipes::Add left the file name on the root element. Climbing until the parent is that root
    // finds the recipe around a nested element, so the error can give the recipe's name as well as
    // the element's kind.
    const pugi::xml_node root = pugi::xml_node(_node).root().first_child();
    pugi::xml_node recipe(_node);
    while (recipe.parent() != root) {
        recipe = recipe.parent();
    }
    throw ContentError(
        Place{root.attribute("file").value()},
        fmt::format("{} \"{}\", <{}>: {}", recipe.name(), recipe.attribute("name").value(), Kind(), reason));
}

Recipes::Recipes(const Sources& sources, std::string_view folder) {
    for (const std::string& path : sources.List(folder, ".xml")) {
        Add(path, sources.Read(path));
    }
}

// Deleting the documents needs the full type of pugi::xml_document, which is known here.
Recipes::~Recipes() = default;

void Recipes::Add(const std::string& fileName, std::string_view xml) {
    pugi::xml_document& document = *_documents.emplace_back(std::make_unique<pugi::xml_document>());
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        const auto line = std::ranges::count(xml.substr(0, result.offset), '\n') + 1;
        throw ContentError({fileName, static_cast<int>(line)}, result.description());
    }
    // Must come before the loop, as Refuse reads this attribute to name the file.
    document.first_child().append_attribute("file") = fileName.c_str();
    for (const Element& recipe : Element(document.first_child().internal_object()).Children()) {
        // The list grows over all files of the folder, so a name may occur once per kind in the
        // whole folder, while recipes of different kinds may share it.
        if (Find(recipe.Kind(), recipe.Text("name"))) {
            recipe.Refuse("the name is taken");
        }
        _recipes.push_back(recipe);
    }
}

std::vector<Element> Recipes::All(std::string_view kind) const {
    std::vector<Element> found = _recipes;
    std::erase_if(found, [&](const Element& recipe) { return recipe.Kind() != kind; });
    return found;
}

Element Recipes::Named(std::string_view kind, const Element& user, const std::string& attribute) const {
    const auto recipe = Find(kind, user.Text(attribute));
    if (!recipe) {
        // The refusal comes from the element that uses the name, so the error points to where the
        // unknown name is written.
        user.Refuse(fmt::format("there is no {} \"{}\"", kind, user.Text(attribute)));
    }
    return *recipe;
}

std::optional<Element> Recipes::Find(std::string_view kind, const std::string& name) const {
    const auto found = std::ranges::find_if(
        _recipes, [&](const Element& recipe) { return recipe.Kind() == kind && recipe.Text("name") == name; });
    return found == _recipes.end() ? std::nullopt : std::optional(*found);
}

}  // namespace ff::builder
