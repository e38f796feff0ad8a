// The boundary around handlers, callbacks and routines: an error ends the call and is logged as a fault.
#pragma once

#include <string_view>

namespace ff {

// Logs the exception being handled. Call it only inside a catch block.
void ReportEscapedError(std::string_view where);

template <class Call>
void Guarded(std::string_view where, Call&& call) {
    try {
        call();
    } catch (...) {
        ReportEscapedError(where);
    }
}

}  // namespace ff
