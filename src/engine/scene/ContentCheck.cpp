#include "engine/scene/ContentCheck.h"

#include <map>

namespace {

std::multimap<std::string_view, ContentCheck::Rule>& Rules() {
    static std::multimap<std::string_view, ContentCheck::Rule> rules;
    return rules;
}

}  // namespace

bool ContentCheck::AddRule(std::string_view name, Rule rule) {
    Rules().emplace(name, rule);
    return true;
}

std::vector<std::string> ContentCheck::RunAll() {
    ContentCheck check;
    for (const auto& [name, rule] : Rules()) {
        check.rule_ = name;
        try {
            rule(check);
        } catch (const std::exception& error) {
            check.Problem(error.what());
        }
    }
    return check.problems_;
}

void ContentCheck::Problem(std::string_view message) { problems_.push_back(Format("{}: {}", rule_, message)); }
