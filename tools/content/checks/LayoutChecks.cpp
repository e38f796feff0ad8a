/*
 * Gathers the named text sizes from the theme and then walks every layout and scene, reporting
 * each fontSize that is neither one of those names nor a size passed on by a piece. LayoutSource
 * keeps a file's text beside its parsed tree, because the parser gives positions as offsets and a
 * problem needs a line. The steps are read first, since every later check compares with them.
 */
#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/scene/Attributes.h"
#include "tools/content/checks/Checks.h"

namespace ff::builder {

namespace {

constexpr std::string_view kThemeFolder = "layouts/theme";
constexpr std::string_view kLayoutFolders[] = {"layouts", "scenes"};

// One attribute of a <TypeScale>: its name is the step and its value the size.
struct TextStep {
    std::string name;
    float size = 0.0f;
};

// A layout source, parsed, with what it takes to name the line of an element.
class LayoutSource {
public:
    // Reads through _path, as the parameter has already been moved from; this needs _path to be
    // declared before _text. The parser works on a copy, so _text keeps the line breaks that
    // PlaceOf counts.
    LayoutSource(const Sources& sources, std::string path) : _path(std::move(path)), _text(sources.Read(_path)) {
        _parsed = _document.load_buffer(_text.data(), _text.size());
    }

    // Empty, with a problem noted, when the file is not well formed.
    pugi::xml_node Root(Problems& problems) const {
        if (!_parsed) {
            problems.Add(PlaceOf(_parsed.offset), _parsed.description());
        }
        return _document.document_element();
    }

    Place PlaceOf(const pugi::xml_node& node) const { return PlaceOf(node.offset_debug()); }

private:
    Place PlaceOf(ptrdiff_t offset) const {
        const auto end = _text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(_text));
        return {_path, static_cast<int>(std::count(_text.begin(), end, '\n')) + 1};
    }

    std::string _path;
    std::string _text;
    pugi::xml_document _document;
    pugi::xml_parse_result _parsed;
};

// The steps of the theme's <TypeScale>, from the smallest.
std::vector<TextStep> ReadTypeScale(const Sources& sources, Problems& problems) {
    std::vector<TextStep> steps;
    for (const std::string& path : sources.List(kThemeFolder, ".xml")) {
        const LayoutSource source(sources, path);
        // Only direct children of the root are read. Scales in several theme files add up to one
        // list.
        for (const pugi::xml_node scale : source.Root(problems).children("TypeScale")) {
            for (const pugi::xml_attribute step : scale.attributes()) {
                // The step is kept even when its size is bad, so that the layouts that use its
                // name are not reported as well.
                TextStep& added = steps.emplace_back(TextStep{step.name()});
                if (!ParseValue(step.value(), added.size) || added.size <= 0.0f) {
                    problems.Add(source.PlaceOf(scale), fmt::format("the step {} needs a size in units", step.name()));
                }
            }
        }
    }
    if (steps.empty()) {
        problems.Add({std::string(kThemeFolder)}, "there is no <TypeScale> to give the sizes of text");
    }
    // The order matters only to the list in the message, as steps are looked up by name. Equal
    // sizes stay in the order in which they were read.
    std::ranges::stable_sort(steps, {}, &TextStep::size);
    return steps;
}

std::string Listed(const std::vector<TextStep>& steps) {
    std::vector<std::string> entries;
    for (const TextStep& step : steps) {
        entries.push_back(fmt::format("{} {}", step.name, step.size));
    }
    return fmt::to_string(fmt::join(entries, ", "));
}

// Empty when the size is good. A piece passes a size on under the same name, so that every place that gives one is
// checked.
std::string FaultOfSize(std::string_view value, const std::vector<TextStep>& steps) {
    // Names are compared, not sizes: with a step of size 12, fontSize="12" is still refused.
    const bool isStep = std::ranges::find(steps, value, &TextStep::name) != steps.end();
    if (isStep || value == "$fontSize" || value == "${fontSize}") {
        return "";
    }
    // Any other use of a variable gets its own message, since a list of the steps would not help
    // there.
    if (value.find('$') != std::string_view::npos) {
        return fmt::format("fontSize=\"{}\": a piece passes a text size on as $fontSize", value);
    }
    return fmt::format("fontSize=\"{}\" is no step of the type scale ({})", value, Listed(steps));
}

// Checks the element and then its children, so problems come in the order of the file. An element
// without a fontSize passes.
void CheckTextSizes(const pugi::xml_node& element, const LayoutSource& source, const std::vector<TextStep>& steps,
                    Problems& problems) {
    if (const pugi::xml_attribute size = element.attribute("fontSize")) {
        if (const std::string fault = FaultOfSize(size.value(), steps); !fault.empty()) {
            problems.Add(source.PlaceOf(element), fault);
        }
    }
    for (const pugi::xml_node child : element.children()) {
        // Text and other nodes that are not elements carry no fontSize and have no children to
        // visit.
        if (child.type() == pugi::node_element) {
            CheckTextSizes(child, source, steps, problems);
        }
    }
}

}  // namespace

void CheckLayouts(const Sources& sources, Problems& problems) {
    const std::vector<TextStep> steps = ReadTypeScale(sources, problems);
    for (const std::string_view folder : kLayoutFolders) {
        for (const std::string& path : sources.List(folder, ".xml")) {
            const LayoutSource source(sources, path);
            if (const pugi::xml_node root = source.Root(problems)) {
                CheckTextSizes(root, source, steps, problems);
            }
        }
    }
}

}  // namespace ff::builder
