/*
 * Fills a parent with stat rows through a single manager, which the static entry point reaches by
 * the reference claimed in Awake. Old rows are cleared before that reference is checked, so a
 * missing manager or template gives a logged error and no new rows. Text sizes are evened out in a
 * second, delayed pass, which may find some rows already gone.
 */
#include "game/widgets/StatContainerManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/content/ResourcesManager.h"
#include "game/stats/Enums.h"
#include "game/utilities/Singleton.h"
#include "game/utilities/TransformExtensions.h"
#include "game/widgets/StatContainer.h"

void StatContainerManager::Awake() { singleton::Claim(instance, *this); }

void StatContainerManager::OnDestroy() { singleton::Release(instance, *this); }

void StatContainerManager::GenerateStatContainers(const StatDictionary& statDictionnary,
                                                  engine::Transform& parent) {
    TransformExtensions::Clear(parent);
    if (!instance) {
        engine::Log::Error("StatContainerManager: no manager in the scene to generate stat rows with");
        return;
    }
    instance->GenerateContainers(statDictionnary, parent);
}

void StatContainerManager::GenerateContainers(const StatDictionary& statDictionnary,
                                              engine::Transform& parent) {
    std::vector<engine::Ref<StatContainer>> statContainers;
    if (!statContainer) {
        engine::Log::Error("StatContainerManager: no row template set");
        return;
    }
    for (const auto& [stat, value] : statDictionnary) {
        StatContainer& row = scene().Instantiate(statContainer, &parent);
        statContainers.emplace_back(row);
        row.Configure(ResourcesManager::GetStatIcon(stat), Enums::FormatStatName(stat), value, false);
    }
    // Automatic sizing settles once the new rows have been laid out: look two frames on.
    const float delay = engine::Time::deltaTime() * 2.f;
    // The list is captured by value because the local one is gone when the call runs; at 60 frames
    // per second the delay is about 0.033 seconds.
    engine::tween::DelayedCall(gameObject(), delay, [statContainers] { ResizeTexts(statContainers); });
}

void StatContainerManager::ResizeTexts(const std::vector<engine::Ref<StatContainer>>& statContainers) {
    // A starting value far above the template's sizes, so the first live row replaces it: names
    // sized 38, 24 and 30 cap all three rows at 24.
    float fontSize = 5000.f;
    for (const auto& row : statContainers) {
        if (row && row->GetFontSize() < fontSize) fontSize = row->GetFontSize();
    }
    for (const auto& row : statContainers) {
        if (row) row->SetFontSize(fontSize);
    }
}
