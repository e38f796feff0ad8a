/*
 * Reads a formula and works it out in the same pass, without building a tree. EvaluateFormula
 * makes one Parser, whose methods call each other from the loosest binding to the tightest:
 * Choice, Binary, Operand, then Named for what needs the scope or a function. They share `_rest`,
 * the part not yet read, and `_skipping`, under which reading goes on but nothing is looked up.
 * Values travel between them as texts, converted by ToNumber and ToText around each calculation.
 */
#include "tools/content/sheets/Formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/text/Format.h"
#include "tools/content/pipeline/Problems.h"

namespace ff::builder {

namespace {

using Text = const std::string&;

// Twelve digits hide the noise of binary fractions: 0.35 * 100 is 35.
std::string ToText(double number) {
    if (!std::isfinite(number)) {
        throw ContentError("a formula divides by zero");
    }
    // Adding 0.0 turns a negative zero into a plain one, which would otherwise be written as "-0".
    return fmt::format("{:.12g}", number + 0.0);
}

struct Operator {
    std::string_view symbol;
    int precedence;
    // The operators == and != compare texts: 1.0 == 1 holds because literals pass through ToText,
    // but '1.0' == 1 does not.
    double (*apply)(Text left, Text right);
};

// Where one symbol begins another, the longer comes first.
constexpr Operator kOperators[] = {
    {"==", 1, [](Text a, Text b) -> double { return a == b; }},
    {"!=", 1, [](Text a, Text b) -> double { return a != b; }},
    {"<=", 1, [](Text a, Text b) -> double { return ToNumber(a) <= ToNumber(b); }},
    {">=", 1, [](Text a, Text b) -> double { return ToNumber(a) >= ToNumber(b); }},
    {"<", 1, [](Text a, Text b) -> double { return ToNumber(a) < ToNumber(b); }},
    {">", 1, [](Text a, Text b) -> double { return ToNumber(a) > ToNumber(b); }},
    {"+", 2, [](Text a, Text b) { return ToNumber(a) + ToNumber(b); }},
    {"-", 2, [](Text a, Text b) { return ToNumber(a) - ToNumber(b); }},
    {"*", 3, [](Text a, Text b) { return ToNumber(a) * ToNumber(b); }},
    {"/", 3, [](Text a, Text b) { return ToNumber(a) / ToNumber(b); }},
    {"%", 3, [](Text a, Text b) { return std::fmod(ToNumber(a), ToNumber(b)); }},
    {"^", 4, [](Text a, Text b) { return std::pow(ToNumber(a), ToNumber(b)); }},
};
// A leading minus takes its operand at this level, so -2^2 is -(2^2) = -4, while in -2*3 it takes
// only the 2.
constexpr int kPowerPrecedence = 4;
// Has to read as a number, because a minus sign and a nested condition convert their operand even
// while skipping.
constexpr char kSkipped[] = "0";

std::string Call(const std::string& function, const std::vector<std::string>& arguments) {
    const double first = ToNumber(arguments[0]);
    const size_t count = arguments.size();
    if (function == "floor" && count == 1) {
        return ToText(std::floor(first));
    }
    if (function == "round" && count <= 2) {
        const double step = count == 2 ? ToNumber(arguments[1]) : 1;
        // round(17, 5) is round(3.4) * 5 = 15. Halves go away from zero, and a step of 0 gives
        // NaN, which ToText refuses.
        return ToText(std::round(first / step) * step);
    }
    if (function == "min" && count == 2) {
        return ToText(std::min(first, ToNumber(arguments[1])));
    }
    if (function == "max" && count == 2) {
        return ToText(std::max(first, ToNumber(arguments[1])));
    }
    // An amount in a name is written as the game writes the amounts that it shows.
    if (function == "thousands" && count == 1) {
        return Thousands(first);
    }
    // The number itself is argument 0, so n is already the index of the nth choice. A fraction is
    // cut off: pick(2.9, 'a', 'b') gives b.
    if (function == "pick" && first >= 1 && first < static_cast<double>(count)) {
        return arguments[static_cast<size_t>(first)];
    }
    throw ContentError(fmt::format("cannot work out {}({})", function, fmt::join(arguments, ", ")));
}

class Parser {
public:
    Parser(std::string_view formula, FormulaScope& scope) : _formula(formula), _rest(formula), _scope(scope) {}

    std::string Whole() {
        std::string value = Choice();
        // Trailing spaces are gone by now, since Accept drops them even when its symbol is not
        // there.
        if (!_rest.empty()) {
            Fail();
        }
        return value;
    }

private:
    std::string Choice() {
        std::string condition = Binary(1);
        if (!Accept("?")) {
            return condition;
        }
        const bool holds = ToNumber(condition) != 0;
        // Both branches are read whatever the condition, as `_rest` has to move past them.
        std::string yes = Branch(holds);
        Expect(":");
        std::string no = Branch(!holds);
        return holds ? yes : no;
    }

    // A branch that is not taken is only read, so it may name a row that does not exist.
    std::string Branch(bool taken) {
        // Inside a skipped branch everything stays skipped, whichever way an inner condition goes.
        const bool wasSkipping = std::exchange(_skipping, _skipping || !taken);
        std::string value = Choice();
        _skipping = wasSkipping;
        return value;
    }

    // Takes operators that bind at least this tightly and leaves looser ones to the caller. The
    // right side must bind tighter still, which groups from the left: in 10 - 4 - 3 it stops after
    // the 4, giving 6 and then 3. Powers group the same way, so 2^3^2 is 64.
    std::string Binary(int lowestPrecedence) {
        std::string left = Operand();
        while (const Operator* found = AcceptOperator(lowestPrecedence)) {
            const std::string right = Binary(found->precedence + 1);
            left = _skipping ? kSkipped : ToText(found->apply(left, right));
        }
        return left;
    }

    std::string Operand() {
        if (Accept("-")) {
            return ToText(-ToNumber(Binary(kPowerPrecedence)));
        }
        if (Accept("(")) {
            return Enclosed(")");
        }
        if (Accept("'")) {
            // Spaces after the opening quote belong to the text, as TakeWhile does not skip them.
            std::string text = TakeWhile([](unsigned char c) { return c != '\''; });
            Expect("'");
            return text;
        }
        const std::string number = TakeWhile([](unsigned char c) { return std::isdigit(c) || c == '.'; });
        return number.empty() ? Named(Name()) : ToText(ToNumber(number));
    }

    std::string Named(const std::string& name) {
        if (Accept("[")) {
            // The ID may be a whole formula; the column is a bare name directly after the dot.
            const std::string id = Enclosed("]");
            Expect(".");
            const std::string column = Name();
            return _skipping ? kSkipped : _scope.Lookup(name, id, column);
        }
        if (!Accept("(")) {
            return _skipping ? kSkipped : _scope.Variable(name);
        }
        std::vector<std::string> arguments;
        do {
            arguments.push_back(Choice());
        } while (Accept(","));
        Expect(")");
        return _skipping ? kSkipped : Call(name, arguments);
    }

    std::string Enclosed(std::string_view closer) {
        std::string value = Choice();
        Expect(closer);
        return value;
    }

    std::string Name() {
        std::string name = TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; });
        if (name.empty()) {
            Fail();
        }
        return name;
    }

    const Operator* AcceptOperator(int lowestPrecedence) {
        for (const Operator& candidate : kOperators) {
            if (candidate.precedence >= lowestPrecedence && Accept(candidate.symbol)) {
                return &candidate;
            }
        }
        return nullptr;
    }

    std::string TakeWhile(bool (*belongs)(unsigned char)) {
        std::string taken(_rest.begin(), std::ranges::find_if_not(_rest, belongs));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    // Moves past the symbol only when it is there, so callers can try one after another.
    bool Accept(std::string_view symbol) {
        TakeWhile([](unsigned char c) { return c == ' '; });
        const bool found = _rest.starts_with(symbol);
        _rest.remove_prefix(found ? symbol.size() : 0);
        return found;
    }

    void Expect(std::string_view symbol) {
        if (!Accept(symbol)) {
            Fail();
        }
    }

    [[noreturn]] void Fail() const { throw ContentError(fmt::format("cannot read the formula '{}'", _formula)); }

    std::string_view _formula;
    std::string_view _rest;
    FormulaScope& _scope;
    bool _skipping = false;
};

}  // namespace

std::string EvaluateFormula(std::string_view formula, FormulaScope& scope) {
    return Parser(formula, scope).Whole();
}

double ToNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number has to fill the whole text: an empty text, a leading space or plus sign, and
    // `12px` are all refused.
    if (error != std::errc() || end != text.end()) {
        throw ContentError(fmt::format("'{}' is not a number", text));
    }
    return number;
}

}  // namespace ff::builder
