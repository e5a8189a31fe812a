/*
 * Checks how JsonFields reports faults while a loader reads an object field by field. Each read
 * adds its problem to a shared JsonProblems, which keeps either the first or all of them. A nested
 * reader writes to the same list, so lines come out in reading order with the full path of the
 * field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/JsonFields.h"

namespace {

using engine::JsonFields;
using engine::JsonProblems;

// An object with a fault at the top, one in a nested object and a misspelt field.
const nlohmann::json kBroken = nlohmann::json::parse(R"({
    "speed": "fast", "count": 2.5, "shape": {"radius": -1, "sides": 3}, "colr": 1})");

// Reads every field of kBroken the way a loader would and returns what was reported.
std::vector<std::string> ReadAll(JsonProblems::Keep keep, const std::string& source) {
    JsonProblems problems(keep);
    JsonFields fields(kBroken, "", problems, JsonFields::Wording{}, source);
    float speed = 1.f;
    int count = 0;
    fields.Read("speed", speed);
    // The value 2.5 fails as a whole number, so the lower bound is not what gets reported.
    fields.Read("count", count, JsonFields::Bounds::AtLeast(0));
    if (const nlohmann::json* shape = fields.Child("shape")) {
        JsonFields shapeFields = fields.Nested(*shape, fields.PathOf("shape"));
        float radius = 0.f;
        shapeFields.Read("radius", radius, JsonFields::Bounds::AtLeast(0), JsonFields::Need::Required);
        // Must follow the reads, because a field counts as known once it has been asked for. Here
        // radius was read and sides was not; a field whose read failed, such as speed, still
        // counts as known.
        shapeFields.RejectUnknown();
    }
    fields.Required("name");
    fields.RejectUnknown();
    return problems.lines();
}

TEST(JsonFields, KeepFirstStopsAtTheFirstProblemAndKeepAllListsEveryOneInReadingOrder) {
    const std::vector<std::string> every = {
        "speed: must be a number",
        "count: must be a whole number",
        "shape.radius: must be at least 0",
        "shape.sides: unknown field",
        "name: missing",
        "colr: unknown field",
    };
    EXPECT_EQ(ReadAll(JsonProblems::Keep::First, ""), std::vector<std::string>{every.front()});
    EXPECT_EQ(ReadAll(JsonProblems::Keep::All, ""), every);

    const std::vector<std::string> named = ReadAll(JsonProblems::Keep::All, "Data/Thing.json");
    ASSERT_EQ(named.size(), every.size());
    // A source name goes in front of each line and changes nothing else.
    for (size_t i = 0; i < every.size(); ++i) EXPECT_EQ(named[i], "Data/Thing.json: " + every[i]);
}

TEST(JsonFields, DetailedWordingShowsWhatWasFoundAndAcceptsWholeFloats) {
    const nlohmann::json object = nlohmann::json::parse(R"({"a": 3.0, "b": 3.5, "c": 120, "d": true})");
    for (const bool detailed : {false, true}) {
        SCOPED_TRACE(detailed);
        JsonProblems problems(JsonProblems::Keep::All);
        JsonFields fields(object, "", problems, JsonFields::Wording{.detailed = detailed});
        // The value 3.0 is a whole number written as a float: detailed wording accepts it, so that
        // list has three lines, while plain wording refuses it and has four.
        fields.Integer("a");
        fields.Integer("b");
        fields.Number("c", JsonFields::Bounds::Between(0, 100));
        fields.Number("d");
        const std::vector<std::string> expected =
            detailed ? std::vector<std::string>{"b: expected a whole number, got the number 3.5",
                                                "c: must be between 0 and 100, got 120",
                                                "d: expected a number, got true/false"}
                     : std::vector<std::string>{"a: must be a whole number", "b: must be a whole number",
                                                "c: must be between 0 and 100", "d: must be a number"};
        EXPECT_EQ(problems.lines(), expected);
    }
}

}  // namespace
