/*
 * Turns a parsed layout into plain elements by applying styles and filling in repeats, pieces and
 * includes. ExpandFile moves a file's definitions out of its root into a scope backed by the
 * theme, then ExpandElement works down the tree. Children are expanded before the piece or include
 * that holds them, so they are complete when they move into its body. That body is expanded by
 * another Expander one level deeper, which is how endless nesting is caught. A child that fails is
 * left out, while its siblings carry on.
 */
#include "engine/ui/layout/Expander.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/scene/Templates.h"

namespace ff::layout {
namespace {

// Deeper than any real screen: reaching it means that a piece or an include contains itself.
constexpr int kMaxNesting = 24;

using Values = std::map<std::string, std::string, std::less<>>;

// Reads and removes, for attributes meant for this step and not for the finished element. A
// missing one reads as empty.
std::string Take(Attributes& attributes, std::string_view name) {
    std::string value = attributes.Get(name, std::string());
    attributes.Remove(name);
    return value;
}

// Replaces each $name or ${name} that has a value, and leaves the others for an outer piece or repeat.
std::string Substitute(std::string_view text, const Values& values) {
    std::string result;
    for (size_t mark = text.find('$'); mark != std::string_view::npos; mark = text.find('$')) {
        const size_t brace = text.substr(mark).starts_with("${") ? 1 : 0;
        const std::string_view rest = text.substr(mark + 1 + brace);
        const auto nameEnd = std::ranges::find_if_not(rest, [](unsigned char c) { return std::isalnum(c); });
        const std::string_view name(rest.begin(), nameEnd);
        // In "a${i}b" with i = 2 the mark is at 1 and the end at 5, so "a2" is written and "b"
        // remains to be searched. The minimum keeps a text that ends in "${i" within bounds.
        const size_t end = std::min(text.size(), mark + 1 + name.size() + 2 * brace);

        const auto value = values.find(name);
        result += value == values.end() ? text.substr(0, end) : text.substr(0, mark);
        result += value == values.end() ? "" : value->second;
        text.remove_prefix(end);
    }
    return result.append(text);
}

// An attribute whose parameters all come out empty is dropped, so a piece can pass on what may not be given.
void Substitute(Element& element, const Values& values) {
    // A copy is walked, since Set and Remove change the element's own list.
    for (const Attributes::Entry& entry : std::vector(element.attributes.Entries())) {
        if (entry.value.find('$') == std::string::npos) {
            continue;
        }
        std::string value = Substitute(entry.value, values);
        // An empty `if` has to stay: it means no, while a missing one means yes.
        if (value.empty() && entry.name != "if") {
            element.attributes.Remove(entry.name);
        } else {
            element.attributes.Set(entry.name, std::move(value));
        }
    }
    for (Element& child : element.children) {
        Substitute(child, values);
    }
}

bool IsOn(std::string_view condition) {
    return !condition.empty() && condition != "false";
}

bool PassesConditions(Element& element) {
    const bool wanted = !element.attributes.Has("if") || IsOn(Take(element.attributes, "if"));
    return wanted && !IsOn(Take(element.attributes, "unless"));
}

// What the place of use says wins, except that components add up.
void Override(Attributes& attributes, const Attributes& use) {
    // Width and height win over size when the element is arranged, so the body's own would hide
    // the size given here.
    if (use.Has("size")) {
        attributes.Remove("width");
        attributes.Remove("height");
    }
    for (const Attributes::Entry& entry : use.Entries()) {
        const bool adds = entry.name == "component" && attributes.Has(entry.name);
        attributes.Set(entry.name, adds ? *attributes.Find(entry.name) + " " + entry.value : entry.value);
    }
}

// A mistake inside a piece is nearly always the user's, so messages point there.
void Relocate(Element& element, const Attributes& use) {
    element.attributes.SetOrigin(use);
    for (Element& child : element.children) {
        Relocate(child, use);
    }
}

bool FillSlot(Element& element, std::vector<Element>& contents) {
    // Direct children come before deeper ones, and the search ends at the first slot, as
    // `contents` can be moved just once.
    const auto slot = std::ranges::find(element.children, "Slot", &Element::tag);
    if (slot == element.children.end()) {
        return std::ranges::any_of(element.children, [&](Element& child) { return FillSlot(child, contents); });
    }
    // The slot goes even when there is nothing to put in it; one left over from an inner piece
    // would catch the contents of the outer one.
    const auto place = element.children.erase(slot);
    element.children.insert(place, std::move_iterator(contents.begin()), std::move_iterator(contents.end()));
    return true;
}

// Added components go on the piece's own object; everything else goes to its <Slot/>, or last without one.
void Adopt(Element& body, std::vector<Element> children) {
    std::vector<Element> contents;
    for (Element& child : children) {
        (child.IsComponent() ? body.children : contents).push_back(std::move(child));
    }
    if (!FillSlot(body, contents)) {
        std::ranges::move(contents, std::back_inserter(body.children));
    }
}

class Expander {
public:
    Expander(const Definitions& theme, const Definitions& scope, int nesting)
        : _theme(theme), _scope(scope), _nesting(nesting) {}

    // `use` holds the attributes of the <Include> that asked for the file, if any.
    std::optional<Element> ExpandFile(const Asset& file, Attributes use) const {
        std::optional<Element> root = Parse(file);
        if (!root) {
            return std::nullopt;
        }
        Definitions local(&_theme);
        // Definitions leave the root first, so that a root Piece is left with the one element it
        // must hold. They are backed by the theme, not by the file that includes this one.
        local.TakeFrom(*root);
        // A file can be a piece itself; the attributes of the Include are then its parameters, and
        // those not used up are set on the body below.
        if (root->tag == "Piece" && !(root = Instance(*root, use))) {
            return std::nullopt;
        }
        if (!root->attributes.Has("name")) {
            root->attributes.Set("name", file.Stem());
        }
        Override(root->attributes, use);
        return Expander(_theme, local, _nesting + 1).ExpandElement(std::move(*root));
    }

private:
    std::optional<Element> ExpandElement(Element element) const {
        if (_nesting > kMaxNesting) {
            Log::Fault("{}: <{}> contains itself", element.attributes.Where(), element.tag);
            return std::nullopt;
        }
        // Styles come first, because they can supply `fontSize` and, on a piece or include,
        // attributes that then count as given at the place of use.
        ApplyStyles(element);
        NameTextSize(element);
        ExpandChildren(element);
        if (element.tag == "Include") {
            return ExpandInclude(std::move(element));
        }
        if (const Element* piece = _scope.FindPiece(element.tag)) {
            return ExpandPiece(*piece, std::move(element));
        }
        return element;
    }

    void ExpandChildren(Element& parent) const {
        // The list is taken away before the loop, since Append fills the parent's list anew.
        for (Element& child : std::exchange(parent.children, {})) {
            if (!child.attributes.Has("repeat") || !IsCount(*child.attributes.Find("repeat"))) {
                Append(parent, std::move(child));
                continue;
            }
            const int count = child.attributes.Get("repeat", 0);
            child.attributes.Remove("repeat");
            // With repeat="3" the copies get 0, 1, 2 for $i and 1, 2, 3 for $n; zero or less makes
            // none.
            for (int i = 0; i < count; ++i) {
                Element copy = child;
                Substitute(copy, {{"i", std::to_string(i)}, {"n", std::to_string(i + 1)}});
                Append(parent, std::move(copy));
            }
        }
    }

    // Tweens have a "repeat" of their own, which is a word.
    static bool IsCount(std::string_view text) {
        int count = 0;
        return ParseValue(text, count);
    }

    void Append(Element& parent, Element child) const {
        // Checked before expanding, so a piece that holds itself under a condition ends once the
        // condition is off.
        if (!PassesConditions(child)) {
            return;
        }
        if (std::optional<Element> expanded = ExpandElement(std::move(child))) {
            parent.children.push_back(std::move(*expanded));
        }
    }

    // The element's own attributes win over its styles, and a later style over an earlier one.
    void ApplyStyles(Element& element) const {
        std::vector<std::string> names;
        ParseValue(Take(element.attributes, "style"), names);
        names.insert(names.begin(), "default");
        // Attributes already there are kept, so the strongest style goes first: style="big red"
        // tries red, then big, then default. A tag need not have a default style, so just the
        // named ones are reported.
        for (size_t i = names.size(); i-- > 0;) {
            const Attributes* style = _scope.FindStyle(element.tag, names[i]);
            if (!style && i > 0) {
                Log::Fault("{}: <{}> has no style \"{}\"", element.attributes.Where(), element.tag, names[i]);
            }
            for (size_t k = 0; style && k < style->Entries().size(); ++k) {
                const Attributes::Entry& entry = style->Entries()[k];
                // Without the second test a style's width would beat the element's own size, as
                // width wins when arranging.
                if (!element.attributes.Has(entry.name) && !IsSetBySize(element, entry.name)) {
                    element.attributes.Set(entry.name, entry.value);
                }
            }
        }
    }

    // Replaces a step of the type scale by its size. A number stays as it is; anything else is for the reader of
    // `fontSize` to refuse.
    void NameTextSize(Element& element) const {
        const std::vector<Attributes::Entry>& entries = element.attributes.Entries();
        const auto size = std::ranges::find(entries, "fontSize", &Attributes::Entry::name);
        if (size == entries.end()) {
            return;
        }
        if (const std::string* points = _scope.FindTextSize(size->value)) {
            element.attributes.Set("fontSize", *points);
        }
    }

    static bool IsSetBySize(const Element& element, std::string_view name) {
        return (name == "width" || name == "height") && element.attributes.Has("size");
    }

    // A piece's body with its parameters filled in. They are taken out of `use`.
    static std::optional<Element> Instance(const Element& piece, Attributes& use) {
        if (piece.children.size() != 1) {
            Log::Fault("{}: a piece holds exactly one element", piece.attributes.Where());
            return std::nullopt;
        }
        Values values;
        for (const Attributes::Entry& parameter : piece.attributes.Entries()) {
            // The other attributes of a piece are its parameters with their defaults. With
            // label="OK" on the piece and label="Go" in the use, $label becomes Go, and label
            // leaves `use` so that Override does not set it on the body.
            if (parameter.name != "name") {
                values[parameter.name] = use.Has(parameter.name) ? Take(use, parameter.name) : parameter.value;
            }
        }
        Element body = piece.children.front();
        Substitute(body, values);
        return body;
    }

    std::optional<Element> ExpandPiece(const Element& piece, Element use) const {
        std::optional<Element> body = Instance(piece, use.attributes);
        if (!body) {
            return std::nullopt;
        }
        // Done before Adopt, so the children given at the place of use keep their own lines.
        Relocate(*body, use.attributes);
        // A piece may also be a component, which adds to the object around it and has no name.
        if (!body->IsComponent() && !body->attributes.Has("name")) {
            body->attributes.Set("name", use.tag);
        }
        Override(body->attributes, use.attributes);
        body = Expander(_theme, _scope, _nesting + 1).ExpandElement(std::move(*body));
        if (body) {
            Adopt(*body, std::move(use.children));
        }
        return body;
    }

    std::optional<Element> ExpandInclude(Element use) const {
        const Asset file = FindLayout(use.attributes.Get("layout", std::string()));
        if (!file) {
            use.attributes.Reject("layout");
            return std::nullopt;
        }
        // Left in, it would be set on the body as an override.
        use.attributes.Remove("layout");
        // The body is not relocated as a piece's is, so messages about it keep pointing into the
        // included file.
        std::optional<Element> body = ExpandFile(file, use.attributes);
        if (body) {
            Adopt(*body, std::move(use.children));
        }
        return body;
    }

    const Definitions& _theme;
    const Definitions& _scope;
    int _nesting;
};

}  // namespace

void Definitions::TakeFrom(Element& root) {
    // Only direct children of the root can define something. A later definition replaces an
    // earlier one of the same name, also across theme files.
    for (Element& child : std::exchange(root.children, {})) {
        if (child.tag == "Piece") {
            const std::string name = child.attributes.Get("name", std::string());
            _pieces[name] = std::move(child);
        } else if (child.tag == "TypeScale") {
            for (const Attributes::Entry& step : child.attributes.Entries()) {
                _textSizes[step.name] = step.value;
            }
        } else if (child.tag == "Style") {
            std::vector<std::string> tags;
            // `for` can list several tags, and each gets a copy. Both attributes are taken out
            // first, or the style would set them on elements.
            ParseValue(Take(child.attributes, "for"), tags);
            const std::string name = Take(child.attributes, "name");
            for (const std::string& tag : tags) {
                _styles[{tag, name}] = child.attributes;
            }
        } else {
            root.children.push_back(std::move(child));
        }
    }
}

const Element* Definitions::FindPiece(const std::string& name) const {
    const auto piece = _pieces.find(name);
    if (piece != _pieces.end()) {
        return &piece->second;
    }
    // Names not found here are looked up further out, so a file's own piece hides one of the
    // theme.
    return _outer ? _outer->FindPiece(name) : nullptr;
}

const Attributes* Definitions::FindStyle(const std::string& tag, const std::string& name) const {
    const auto style = _styles.find({tag, name});
    if (style != _styles.end()) {
        return &style->second;
    }
    return _outer ? _outer->FindStyle(tag, name) : nullptr;
}

const std::string* Definitions::FindTextSize(std::string_view step) const {
    const auto size = _textSizes.find(step);
    if (size != _textSizes.end()) {
        return &size->second;
    }
    return _outer ? _outer->FindTextSize(step) : nullptr;
}

Definitions LoadTheme() {
    Definitions theme;
    const auto package = Package();
    // Without a package the theme is empty, and a file that cannot be parsed is left out while the
    // others still count.
    for (const std::string& path : package ? package->List("layouts/theme") : std::vector<std::string>{}) {
        if (std::optional<Element> root = Parse({package, path})) {
            theme.TakeFrom(*root);
        }
    }
    return theme;
}

std::optional<Element> Expand(const Asset& file, const Definitions& theme) {
    // The theme serves as the scope just until ExpandFile has built one for the file.
    return Expander(theme, theme, 0).ExpandFile(file, {});
}

}  // namespace ff::layout
