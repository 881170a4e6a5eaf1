#pragma once

#include "engine/core/Json.h"

/// The values that `$(...)` can name at one place of a template. Private to this library.
class Parameters {
public:
    explicit Parameters(const Parameters* outer = nullptr) : outer_(outer) {}

    void Set(std::string_view name, const Json& value) { values_.Set(name, value); }
    /// `value` with every `$(...)` in it filled in, at any depth. What has none is shared, not copied.
    Json Fill(const Json& value) const;

private:
    class Expression;

    Json FillText(const Json& text) const;
    /// The value of `name` or `name.member.0`.
    Json Look(std::string_view path) const;

    Json values_ = Json::Object();
    const Parameters* outer_;
};
