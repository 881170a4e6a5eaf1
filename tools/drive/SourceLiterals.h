#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A string literal of C++ source, as written between its quotes.
struct SourceLiteral {
    std::string place;  // "file:line"
    std::string text;
};

/// The literals of one source text, those in comments and #include lines aside.
std::vector<SourceLiteral> LiteralsIn(std::string_view source, const std::string& file);
/// The literals of every file in src/.
std::vector<SourceLiteral> GameLiterals();
