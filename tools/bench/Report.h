// The benchmark's figures and their goals, as a table and as JSON.
#pragma once

#include <map>
#include <string>

namespace ff::bench {

enum class Figure {
    kFrame,
    kHitch,
    kLogic,
    kStartUp,
    kTables,
    kList,
    kRanking,
    kOpen,
    kTutorial,
    kSpeedUp,
    kMemory,
    kGrowth,
    kIdle,
};

class Report {
public:
    // `basis` says what the value was worked out from.
    void Add(Figure figure, double value, std::string basis);
    // The same, unless the figure already stands further from its goal.
    void AddWorst(Figure figure, double value, std::string basis);

    std::string Table() const;
    std::string Json() const;

private:
    struct Entry {
        double value;
        std::string basis;
    };

    std::map<Figure, Entry> _entries;
};

}  // namespace ff::bench
