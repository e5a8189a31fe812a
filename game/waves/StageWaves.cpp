/*
 * Copies each authored wave and its segments, in order, into the form WaveManager runs, looking up
 * each segment's enemy in ContentLibrary to get a template and a boss flag.
 */
#include "game/waves/StageWaves.h"

#include "game/content/ContentLibrary.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/stats/EnemyData.h"
#include "game/stats/StageData.h"

std::vector<Wave> StageWaves::Build(const StageData& stage) {
    std::vector<Wave> waves;
    waves.reserve(stage.waves.size());
    for (const WaveData& data : stage.waves) {
        Wave wave{data.name, {}};
        for (const WaveSegmentData& s : data.segments) {
            WaveSegment segment;
            // Both ends stay percentages of the wave here; WaveManager turns them into seconds.
            segment.tStartEnd = s.tStartEnd;
            segment.spawnFrequency = s.spawnFrequency;
            segment.spawnOnce = s.spawnOnce;
            // An unknown name still yields a segment, so positions match the authored list.
            if (const EnemyData* kind = ContentLibrary::Current().FindEnemy(s.prefab)) {
                segment.prefab = EnemyTemplates::Make(*kind);
                segment.boss = kind->kind == EnemyKind::Boss;
            }
            wave.segments.push_back(std::move(segment));
        }
        waves.push_back(std::move(wave));
    }
    return waves;
}
