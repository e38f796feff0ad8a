// Starts one of our programs as a new process and watches it up to its first frame.
#pragma once

#include <string>
#include <vector>

namespace ff::bench {

struct FirstFrame {
    double milliseconds = 0.0;
    double peakMegabytes = 0.0;
};

// The program is found beside this one, and is killed once it has said that its first frame is drawn.
FirstFrame Launch(std::string_view program, std::vector<std::string> arguments = {});

// The most that the process has had resident. "self" is this one.
double PeakMegabytes(const std::string& process);

}  // namespace ff::bench
