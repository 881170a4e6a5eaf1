/*
 * Keeps a registry of content rules and runs them in name order over one ContentCheck, which
 * gathers their problems and parsed files. Run sets `rule_` before each call, and Problem and
 * Parsed rely on it to tell whose message or read they record.
 */
#include "engine/scene/ContentCheck.h"

#include <map>

namespace {

struct Entry {
    ContentCheck::Rule rule;
    bool readsTablesAlone;
};

// Local to a function so that it exists at the first AddRule, whichever source file is initialised
// first.
std::multimap<std::string_view, Entry>& Rules() {
    static std::multimap<std::string_view, Entry> rules;
    return rules;
}

}  // namespace

bool ContentCheck::AddRule(std::string_view name, Rule rule, bool readsTablesAlone) {
    Rules().emplace(name, Entry{rule, readsTablesAlone});
    return true;
}

std::vector<std::string> ContentCheck::RunAll() { return Run(false).problems_; }

std::vector<std::string> ContentCheck::RunTableRules() { return Run(true).problems_; }

std::vector<ContentCheck::Reads> ContentCheck::WhatEachRuleReads() {
    const ContentCheck check = Run(false);
    std::vector<Reads> reads;
    for (const auto& [name, entry] : Rules()) {
        const auto found = check.reads_.find(name);
        reads.push_back(
            {name, entry.readsTablesAlone, found == check.reads_.end() ? decltype(Reads::files)() : found->second});
    }
    return reads;
}

ContentCheck ContentCheck::Run(bool tableRulesAlone) {
    ContentCheck check;
    for (const auto& [name, entry] : Rules()) {
        if (tableRulesAlone && !entry.readsTablesAlone) continue;
        const Rule rule = entry.rule;
        check.rule_ = name;
        try {
            rule(check);
        } catch (const std::exception& error) {
            // Ends this rule alone; problems it reported before throwing stay.
            check.Problem(error.what());
        }
    }
    return check;
}

void ContentCheck::Problem(std::string_view message) { problems_.push_back(Format("{}: {}", rule_, message)); }

Json ContentCheck::Parsed(std::string_view name, const std::function<Json()>& parse) {
    // Noted before the lookup, so a rule that gets an already parsed file is still listed as
    // reading it.
    reads_[rule_].emplace(name);
    if (const auto found = parsed_.find(name); found != parsed_.end()) return found->second;
    return parsed_.emplace(name, parse()).first->second;
}
