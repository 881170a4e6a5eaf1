/*
 * Checks the Json value: sharing, order of keys, typed reads, text in and out, the place named by
 * errors, and freezing. A Json is a handle, so copies see one another's writes even through const,
 * and Clone gives a separate value.
 */
#include "support/Frames.h"

TEST(Json, ACopyAliasesAndOnlyACloneCopies) {
    const Json save = Json::Parse(R"({"bag": {"gold": 1}})");
    const Json alias = save["bag"];
    const Json clone = save.Clone();
    alias.Set("gold", 2);
    EXPECT_EQ(save["bag"]["gold"].ToInt(), 2);
    EXPECT_EQ(clone["bag"]["gold"].ToInt(), 1);
}

TEST(Json, ObjectsKeepTheirOrderAndReadByPosition) {
    const Json object = Json::Parse(R"({"z": 1, "a": 2, "m": 3})");
    object.Set("z", 9);
    // Overwriting z keeps its place, while a key that is removed and set again goes to the end.
    object.Remove("a");
    object.Set("a", 4);
    EXPECT_EQ(object.ToJson(), R"({"z":9,"m":3,"a":4})");
    EXPECT_EQ(object[1].ToInt(), 3);
    EXPECT_EQ(object.GetKeyByIndex(3), "");
    EXPECT_THROW(object["missing"], Error);
    EXPECT_THROW(object[3], Error);
}

TEST(Json, AFreshValueTakesTheKindOfItsFirstWrite) {
    const Json list, map;
    list.Add(1);
    map.Set("a", 1);
    EXPECT_TRUE(list.IsArray() && map.IsObject());
    EXPECT_THROW(list.Set("a", 1), Error);
}

TEST(Json, TypedReadsGoThroughTheTextForm) {
    EXPECT_EQ(Json(3.0).ToInt(), 3);
    EXPECT_EQ(Json("12").ToInt(), 12);
    EXPECT_TRUE(Json("true").ToBool());
    EXPECT_EQ(Json(0.1f).ToString(), "0.1");
    // None of these has a text form that is a 32-bit integer; 1 << 31 is one more than the
    // largest.
    for (const Json& notAnInt : {Json(3.5), Json(true), Json(nullptr), Json(int64_t{1} << 31)}) {
        EXPECT_THROW(notAnInt.ToInt(), Error) << notAnInt.ToJson();
    }
    EXPECT_THROW(Json(1).ToBool(), Error);
}

TEST(Json, WhatIsWrittenReadsBackTheSame) {
    // The tick count is above 2^53, so a detour through a double would lose its last digit.
    const Json value =
        Json::Object({{"ticks", int64_t{639'028'656'000'000'001}}, {"whole", 2.0}, {"text", "战\"\\\n\x01"}});
    EXPECT_EQ(Json::Parse(value.ToJson()), value);
    EXPECT_EQ(Json::Parse(value.ToPrettyJson()), value);
    // A lone 0xFF is not valid UTF-8 and comes back as the replacement character.
    EXPECT_EQ(Json::Parse(Json("a\xff").ToJson()).ToString(), "a\uFFFD");
    EXPECT_THROW(Json(std::nanf("")), Error);
}

TEST(Json, MalformedOrBottomlessTextNamesFileAndLine) {
    const std::string bottomless = "\n" + std::string(100'000, '[');
    EXPECT_TRUE(ErrorOf([] { Json::Parse("{\n\"a\": 1,\n\"b\": }", "A.json"); }).starts_with("A.json:3:"));
    EXPECT_TRUE(ErrorOf([&] { Json::Parse(bottomless, "B.json"); }).starts_with("B.json:2:"));
    EXPECT_TRUE(ErrorOf([] { Json::ParseYaml("a: 1\nb: c: d", "C.yaml"); }).starts_with("C.yaml:2:"));
    EXPECT_TRUE(ErrorOf([&] { Json::ParseYaml(bottomless, "D.yaml"); }).starts_with("D.yaml:2:"));
    EXPECT_TRUE(ErrorOf([] { Json::ParseYaml("a: 1\na: 2", "E.yaml"); }).starts_with("E.yaml:2:"));
}

TEST(Json, AFrozenValueRefusesEveryWriteAndNamesItsLine) {
    const Json table = Json::Parse("{\n\"steps\": [\n{\"text\": \"a\"}\n]\n}", "T.json");
    table.Freeze();
    // Only the table was frozen by name, yet the values inside it refuse writes too. Each error
    // names the line where the value written to begins: 3 for step, 2 for steps, 1 for table.
    const Json steps = table["steps"], step = steps[0];
    const std::vector<std::pair<std::function<void()>, std::string>> writes = {
        {[&] { step.Set("text", "b"); }, "T.json:3:"}, {[&] { step.Set("new", 1); }, "T.json:3:"},
        {[&] { step.Clear(); }, "T.json:3:"},          {[&] { steps.Add(1); }, "T.json:2:"},
        {[&] { steps.Set(0, 1); }, "T.json:2:"},       {[&] { steps.RemoveAt(0); }, "T.json:2:"},
        {[&] { table.Remove("steps"); }, "T.json:1:"},
    };
    for (const auto& [write, line] : writes) EXPECT_TRUE(ErrorOf(write).starts_with(line)) << ErrorOf(write);
    EXPECT_EQ(table.ToJson(), R"({"steps":[{"text":"a"}]})");

    const Json copy = step.Clone();
    copy.Set("text", "b");
    EXPECT_EQ(copy["text"].ToString(), "b");
    EXPECT_EQ(step["text"].ToString(), "a");
}
