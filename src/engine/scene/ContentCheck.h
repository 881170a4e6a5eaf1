#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"

/// The rules that content must obey, each written beside the code that relies on it:
///
///     CONTENT_RULE(EveryHeroHasAPortrait) {
///         for (...) check.Expect(Sprite::Load(path) != nullptr, "{} is missing", path);
///     }
class ContentCheck {
public:
    using Rule = void (*)(ContentCheck&);

    static bool AddRule(std::string_view name, Rule rule);
    /// Runs every rule and returns one line a problem. A rule that throws is a problem too.
    static std::vector<std::string> RunAll();

    void Problem(std::string_view message);
    template <class... Args>
    bool Expect(bool holds, FormatText<Args...> format, Args&&... args) {
        if (!holds) Problem(Format(format, std::forward<Args>(args)...));
        return holds;
    }

private:
    std::string_view rule_;
    std::vector<std::string> problems_;
};

#define CONTENT_RULE(Name)                                                               \
    static void Name(ContentCheck& check);                                               \
    [[maybe_unused]] static const bool kRule##Name = ContentCheck::AddRule(#Name, Name); \
    static void Name(ContentCheck& check)
