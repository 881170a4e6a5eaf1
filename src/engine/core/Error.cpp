/*
 * Throws the engine's errors and keeps the process-wide tally of those reported.
 */
#include "engine/core/Error.h"

#include <cxxabi.h>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"

namespace {

/// An error that recurs every frame would bury the first, which is the one that explains it.
constexpr int kMostErrorsLogged = 200;

int count = 0;
std::string first;
std::string last;

}  // namespace

void ThrowError(const std::string& message) { throw Error(message); }

void ThrowBadIndex(int64_t index, size_t size) { Fail("index {} lies outside a list of {}", index, size); }

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so it must be released with free. When it
    // fails it gives null, and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void Errors::Report(std::string_view where, std::string_view what) {
    std::string line = Format("{}: {}", where, what);
    // Past the limit only a line equal to the one just before is dropped; a different one is still
    // logged. The last line must therefore be updated after this test.
    if (count < kMostErrorsLogged || line != last) Log::Problem(line);
    if (count++ == 0) first = line;
    last = std::move(line);
}

int Errors::Count() { return count; }

const std::string& Errors::First() { return first; }

const std::string& Errors::Last() { return last; }

void Errors::Clear() {
    count = 0;
    first.clear();
    last.clear();
}
