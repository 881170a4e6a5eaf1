#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

/// The rules that content must obey, each written beside the code that relies on it:
///
///     CONTENT_RULE(EveryHeroHasAPortrait) {
///         for (...) check.Expect(Sprite::Load(path) != nullptr, "{} is missing", path);
///     }
///
/// A rule that reads the tables alone is a `TABLE_RULE`: those are quick enough for every start to run, which stops
/// on the first problem and names its file and line. A rule that reads a table and no art must be one.
class ContentCheck {
public:
    using Rule = void (*)(ContentCheck&);

    static bool AddRule(std::string_view name, Rule rule, bool readsTablesAlone = false);
    /// Runs every rule and returns one line a problem. A rule that throws is a problem too.
    static std::vector<std::string> RunAll();
    /// The same for the table rules alone.
    static std::vector<std::string> RunTableRules();
    /// What each rule read through `Parsed` in a run of them all, and whether the start runs it.
    struct Reads {
        std::string_view rule;
        bool isTableRule = false;
        std::set<std::string, std::less<>> files;
    };
    static std::vector<Reads> WhatEachRuleReads();

    void Problem(std::string_view message);
    /// What `parse` makes of the file `name`, made once for all the rules of this run, which only read it.
    Json Parsed(std::string_view name, const std::function<Json()>& parse);
    template <class... Args>
    bool Expect(bool holds, FormatText<Args...> format, Args&&... args) {
        if (!holds) Problem(Format(format, std::forward<Args>(args)...));
        return holds;
    }

private:
    static ContentCheck Run(bool tableRulesAlone);

    std::string_view rule_;
    std::vector<std::string> problems_;
    std::map<std::string, Json, std::less<>> parsed_;
    std::map<std::string_view, std::set<std::string, std::less<>>> reads_;
};

#define CONTENT_RULE(Name)                                                               \
    static void Name(ContentCheck& check);                                               \
    [[maybe_unused]] static const bool kRule##Name = ContentCheck::AddRule(#Name, Name); \
    static void Name(ContentCheck& check)

#define TABLE_RULE(Name)                                                                       \
    static void Name(ContentCheck& check);                                                     \
    [[maybe_unused]] static const bool kRule##Name = ContentCheck::AddRule(#Name, Name, true); \
    static void Name(ContentCheck& check)
