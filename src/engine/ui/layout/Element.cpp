/*
 * Reads a layout file with pugixml and copies its tree into elements, which note the line they
 * came from. Parse makes one LineCounter for the file, and Convert asks it for an element's line
 * before turning to the children, which keeps the offsets rising.
 */
#include "engine/ui/layout/Element.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/Log.h"

namespace ff::layout {
namespace {

// Turns offsets, asked for in rising order, into line numbers.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : _text(text) {}

    int LineAt(size_t offset) {
        // Counting goes on from the last offset, so the text is scanned just once. A smaller
        // offset than the last gives the same line again, and one past the end stops at the end.
        offset = std::clamp(offset, _offset, _text.size());
        _line += static_cast<int>(std::count(_text.begin() + _offset, _text.begin() + offset, '\n'));
        _offset = offset;
        return _line;
    }

private:
    std::string_view _text;
    size_t _offset = 0;
    int _line = 1;
};

Element Convert(const pugi::xml_node& node, const Asset& file, LineCounter& lines) {
    Element element{node.name(), Attributes(file, lines.LineAt(node.offset_debug()))};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.Set(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        // Text between tags is dropped.
        if (child.type() == pugi::node_element) {
            element.children.push_back(Convert(child, file, lines));
        }
    }
    return element;
}

}  // namespace

std::optional<Element> Parse(const Asset& file) {
    const std::optional<std::string> text = file.Read();
    if (!text) {
        Log::Fault("{}: cannot be read", file.path);
        return std::nullopt;
    }
    LineCounter lines(*text);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text->data(), text->size());
    if (!result) {
        Log::Fault("{}:{}: {}", file.path, lines.LineAt(result.offset), result.description());
        return std::nullopt;
    }
    return Convert(document.document_element(), file, lines);
}

}  // namespace ff::layout
