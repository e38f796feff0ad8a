// The arithmetic inside $(...) in a table source.
#pragma once

#include <string>
#include <string_view>

namespace ff::builder {

// What the names in a formula stand for. Every value is a text, which is read as a number where one is needed.
class FormulaScope {
public:
    virtual ~FormulaScope() = default;

    virtual std::string Variable(const std::string& name) = 0;
    // Skill[10111].Point
    virtual std::string Lookup(const std::string& table, const std::string& id, const std::string& column) = 0;
};

// Knows numbers, 'texts', + - * / % ^, == != < <= > >=, a ? b : c, floor, round (to a multiple, if given a second
// argument), min, max, pick(n, first, second, ...) and thousands(n), which writes "12,000". Throws ContentError.
std::string EvaluateFormula(std::string_view formula, FormulaScope& scope);

// Throws ContentError when the text is not a number.
double ToNumber(std::string_view text);

}  // namespace ff::builder
