#pragma once

#include <string>
#include <string_view>

/// Reads a script line from left to right. A word ends at a blank unless it is in double quotes, inside which
/// \" \\ and \n are escapes. Asking for what is not there throws.
class Words {
public:
    explicit Words(std::string_view line);

    static bool IsBlank(char letter) { return letter == ' ' || letter == '\t' || letter == '\r'; }

    bool AtEnd() const { return rest_.empty(); }
    bool NextIsNumber() const;

    /// Consumes `phrase`, one or more whole words, if it comes next.
    bool Take(std::string_view phrase);

    std::string Word();
    double Number();
    double NumberOr(double fallback) { return AtEnd() ? fallback : Number(); }
    int Integer();

    /// All that is left, as written.
    std::string Rest();
    /// All that is left, without its quotes if it has them.
    std::string Text();

private:
    void Skip(size_t count);
    std::string QuotedWord();

    std::string rest_;
};
