// What is wrong with the sources. The builder collects every problem it can before it refuses to go on.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace ff::builder {

// A line of a source file. The file is named relative to the source folder; line 0 means the file as a whole.
struct Place {
    std::string file;
    int line = 0;

    std::string Text() const;
};

// Ends the step that throws it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ContentError(const Place& place, const std::string& message);
};

// Runs `work`, and names the place in any ContentError that it throws.
template <class Work>
void AtPlace(const Place& place, Work work) {
    try {
        work();
    } catch (const ContentError& error) {
        throw ContentError(place, error.what());
    }
}

class Problems {
public:
    // A repeated problem is kept once: one faulty line may stand for many rows, in three languages.
    void Add(const Place& place, const std::string& message);
    void ThrowIfAny() const;

private:
    std::vector<std::string> _lines;
};

}  // namespace ff::builder
