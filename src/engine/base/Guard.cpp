/*
 * Rethrows the exception being handled to learn its type, then logs its message, or a general one
 * for other types.
 */
#include "engine/base/Guard.h"

#include <exception>

#include "engine/base/Log.h"

namespace ff {

void ReportEscapedError(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Fault("Error in {}: {}", where, error.what());
    } catch (...) {
        Log::Fault("Unknown error in {}", where);
    }
}

}  // namespace ff
