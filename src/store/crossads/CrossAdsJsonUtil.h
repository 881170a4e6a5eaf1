#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/scene/Resources.h"
#include "host/Host.h"

/// Between JSON text and a record that has `FromJson` and `ToJson`.
class CrossAdsJsonUtil {
public:
    /// Throws when the text is no such record.
    template <class T>
    static T JsonToObject(std::string_view json) {
        return T::FromJson(Json::Parse(json));
    }
    template <class T>
    static std::string ObjectToJson(const T& obj) {
        return obj.ToJson().ToJson();
    }
    /// None when there is no such resource.
    template <class T>
    static std::optional<T> ReadJsonFromResources(const std::string& name) {
        const std::optional<std::string> text = Resources::ReadText(name + ".json");
        return text ? std::optional(JsonToObject<T>(*text)) : std::nullopt;
    }
    /// An authoring aid: writes the record into the data folder.
    template <class T>
    static void ExportTemplateJson(const std::string& fileName, const T& obj) {
        WriteFile(Host::Current().DataFolder() / "Game/Resources" / fileName, ObjectToJson(obj));
    }
};
