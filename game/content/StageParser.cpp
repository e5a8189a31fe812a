/*
 * Turns the fields of a waves file into StageData, working down from the stage to its waves and
 * their segments. A value that cannot be read is replaced by a fallback and reading goes on, so
 * one pass can report problems in several places. Parse therefore returns a stage even after
 * problems; the recorded problems, not the optional, tell whether it is usable.
 */
#include "game/content/StageParser.h"

namespace {

using Bounds = ContentFields::Bounds;

std::optional<engine::Vector2> ParseWindow(ContentFields& segment) {
    const std::optional<std::vector<float>> window = segment.NumberList("tStartEnd", 2);
    if (!window) return std::nullopt;
    const float start = (*window)[0];
    const float end = (*window)[1];
    // Equal ends pass: [40, 40] is accepted, while [60, 40] and [90, 110] are refused.
    const bool ok = 0.f <= start && start <= end && end <= 100.f;
    if (!segment.Check(ok, "tStartEnd",
                       "expected 0 <= start <= end <= 100 (percent of the wave), got [" +
                           ContentFields::FormatNumber(start) + ", " + ContentFields::FormatNumber(end) +
                           "]")) {
        return std::nullopt;
    }
    return engine::Vector2(start, end);
}

WaveSegmentData ParseSegment(ContentFields& segment) {
    WaveSegmentData data;
    // A refused window leaves the default window of WaveSegmentData in place.
    data.tStartEnd = ParseWindow(segment).value_or(data.tStartEnd);
    data.spawnFrequency = segment.Number("spawnFrequency", Bounds::Between(0, 20)).value_or(0.f);
    data.prefab = segment.String("prefab").value_or("");
    if (segment.Has("spawnOnce")) {
        data.spawnOnce = segment.Bool("spawnOnce").value_or(false);
    } else {
        segment.Ignore("spawnOnce");
    }
    segment.RejectUnknown();
    return data;
}

WaveData ParseWave(ContentFields& wave) {
    WaveData data;
    data.name = wave.String("name").value_or("");
    if (auto segments = wave.ObjectList("segments", 32)) {
        for (ContentFields& segment : *segments) data.segments.push_back(ParseSegment(segment));
    }
    wave.RejectUnknown();
    return data;
}

}  // namespace

std::optional<StageData> StageParser::Parse(ContentFields& fields) {
    StageData stage;
    stage.waveDuration = fields.Number("waveDuration", Bounds::AboveUpTo(0, 600)).value_or(0.f);
    if (auto waves = fields.ObjectList("waves", 100)) {
        // An empty list is reported, but the stage is still returned, with no waves.
        fields.Check(!waves->empty(), "waves", "must hold at least one wave");
        for (ContentFields& wave : *waves) stage.waves.push_back(ParseWave(wave));
    }
    return stage;
}
