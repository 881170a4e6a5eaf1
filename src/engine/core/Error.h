#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Strings.h"

/// What the engine throws in place of undefined behaviour. It ends the running callback and nothing else.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An error in something read from a file, so that a reader can tell whose fault it is.
class FileError : public Error {
public:
    FileError(const std::string& message, std::string file) : Error(message), file_(std::move(file)) {}
    const std::string& File() const { return file_; }

private:
    std::string file_;
};

[[noreturn]] void ThrowError(const std::string& message);

template <class... Args>
[[noreturn]] void Fail(FormatText<Args...> format, Args&&... args) {
    ThrowError(Format(format, std::forward<Args>(args)...));
}

/// A type's name as the source writes it, for messages.
std::string TypeName(const std::type_info& type);

/// The tally of errors that ended a callback. A healthy run keeps it at zero.
class Errors {
public:
    static void Report(std::string_view where, std::string_view what);
    static int Count();
    static const std::string& First();
    static const std::string& Last();
    /// Starts the tally again from zero.
    static void Clear();
};

/// Runs `step`; an error is reported, not passed on. Returns whether the step ran to its end.
template <class Step>
bool Shielded(std::string_view where, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Errors::Report(where, error.what());
        return false;
    }
}
