#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

/// A persistent list of objects and templates that a scene has given names to.
class ResourceRegistry : public Behaviour {
public:
    struct ResourcesStruct {
        std::string key;
        Ref<SceneObject> value;

        void Describe(Fields& fields);
    };
    struct ResourcesStructMulti {
        std::string key;
        std::vector<Ref<SceneObject>> value;

        void Describe(Fields& fields);
    };

    std::vector<ResourcesStruct> sLib;
    std::vector<ResourcesStructMulti> sLib_multi;

    static Ref<ResourceRegistry> instance();
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// An unknown name gives none, or an empty list. The first two also log the request.
    static Ref<SceneObject> Load(std::string_view path);
    static std::vector<Ref<SceneObject>> LoadAll(std::string_view path);
    Ref<SceneObject> GetObjectByName(std::string_view name) const;
    std::vector<Ref<SceneObject>> GetMultiObjectByName(std::string_view name) const;

private:
    static inline Ref<ResourceRegistry> stored;
};
