#include "game/content/ContentLibrary.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "game/content/ContentFile.h"
#include "game/content/ContentLoader.h"
#include "game/content/ContentRules.h"
#include "game/content/JsonFields.h"

namespace {

constexpr const char* kFolder = "(folder)";

// A folder whose files all failed has its problems listed already; only an empty one is news.
void CheckNotEmpty(std::string_view folder, const std::string& what, ContentProblems& problems) {
    if (ContentFile::ListJson(std::string(folder)).empty()) {
        problems.Add(folder, kFolder, "holds no .json file; the game needs at least one " + what);
    }
}

// Names identify weapons (merging) and are what players see: one asset per name. Enemy
// kinds are named by their files, which are unique already.
template <class T>
void CheckUniqueNames(const std::vector<LoadedAsset<T>>& assets, ContentProblems& problems) {
    for (size_t i = 0; i < assets.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (assets[i].asset->Name() == assets[j].asset->Name()) {
                problems.Add(assets[i].file, "Name",
                             "\"" + assets[i].asset->Name() + "\" is already the name of " + assets[j].file);
                break;
            }
        }
    }
}

// "Data/Enemies/Jelly Zip.json" -> "Jelly Zip"
std::string FileStem(const std::string& file) { return std::filesystem::path(file).stem().string(); }

std::string StepProblem(float moveSpeed, float limit, const std::string& target) {
    const float step = moveSpeed * ContentRules::kPhysicsStep;
    return "moves " + JsonFields::FormatNumber(step) + " per physics step (" +
           JsonFields::FormatNumber(ContentRules::kPhysicsStep) + " s), which must stay below " +
           "the bullet radius + " + target + " = " + JsonFields::FormatNumber(limit) +
           ", or bullets skip through it";
}

}  // namespace

ContentLibrary ContentLibrary::Load(ContentProblems& problems) {
    ContentLibrary library;
    library.characters = ContentLoader::LoadCharacters(problems);
    library.weapons = ContentLoader::LoadWeapons(problems);
    library.objects = ContentLoader::LoadObjects(problems);
    library.enemies = ContentLoader::LoadEnemies(problems);
    library.statIcons = ContentLoader::LoadStatIcons(problems);
    library.palette = ContentLoader::LoadPalette(problems);
    library.stage = ContentLoader::LoadStage(problems);
    library.player = ContentLoader::LoadPlayer(problems);
    library.ads = ContentLoader::LoadAds(problems);
    library.CheckAcrossFiles(problems);
    return library;
}

void ContentLibrary::CheckAcrossFiles(ContentProblems& problems) const {
    CheckNotEmpty(ContentLoader::charactersFolder, "character", problems);
    CheckNotEmpty(ContentLoader::weaponsFolder, "weapon", problems);
    CheckNotEmpty(ContentLoader::objectsFolder, "object", problems);
    CheckNotEmpty(ContentLoader::enemiesFolder, "enemy", problems);
    CheckEnemyFileNames(problems);
    CheckUniqueNames(characters, problems);
    CheckUniqueNames(weapons, problems);
    CheckUniqueNames(objects, problems);
    CheckFirstCharacterIsFree(problems);
    CheckRarities(problems);
    CheckWeaponBullets(problems);
    CheckSomeStarterWeapon(problems);
    CheckEnemyBullets(problems);
    CheckWaveEnemies(problems);
}

void ContentLibrary::CheckFirstCharacterIsFree(ContentProblems& problems) const {
    // Only the folder's first file is free; when that file failed, its problems say so already.
    const std::vector<std::string> files = ContentFile::ListJson(std::string(ContentLoader::charactersFolder));
    if (characters.empty() || files.empty() || characters.front().file != files.front()) return;
    const auto& first = characters.front();
    if (first.asset->PurchasePrice() != 0) {
        problems.Add(first.file, "PurchasePrice",
                     "the first character (in file-name order) is unlocked from the start, so its "
                     "price must be 0, got " + std::to_string(first.asset->PurchasePrice()));
    }
}

void ContentLibrary::CheckRarities(ContentProblems& problems) const {
    if (!palette) return;
    const size_t count = std::min(palette->LevelColors().size(), palette->LevelOutlineColors().size());
    for (const auto& loaded : objects) {
        const int rarity = loaded.asset->Rarity();
        if (static_cast<size_t>(rarity) >= count) {
            problems.Add(loaded.file, "Rarity",
                         "the palette colours rarities 0 to " + std::to_string(count - 1) + ", got " +
                             std::to_string(rarity));
        }
    }
}

void ContentLibrary::CheckSomeStarterWeapon(ContentProblems& problems) const {
    // Without one, the starting cards are empty and every run begins unarmed. Weapon files
    // that failed to load have their own problems listed; judge only when all loaded.
    const size_t files = ContentFile::ListJson(std::string(ContentLoader::weaponsFolder)).size();
    if (weapons.empty() || weapons.size() != files) return;
    const bool anyStarter = std::any_of(weapons.begin(), weapons.end(),
                                        [](const auto& loaded) { return loaded.asset->IsStarter(); });
    if (!anyStarter) {
        problems.Add(ContentLoader::weaponsFolder, kFolder,
                     "no weapon is marked \"starter\": true, so a run would start without a weapon");
    }
}

void ContentLibrary::CheckWeaponBullets(ContentProblems& problems) const {
    if (enemies.empty()) return;
    float smallest = std::numeric_limits<float>::max();
    for (const auto& loaded : enemies) smallest = std::min(smallest, loaded.asset->colliderRadius);
    for (const auto& loaded : weapons) {
        const WeaponTemplate& prefab = loaded.asset->Prefab();
        if (prefab.kind != WeaponKind::Range) continue;
        const float limit = prefab.bullet.radius + smallest;
        if (prefab.bullet.moveSpeed * ContentRules::kPhysicsStep >= limit) {
            problems.Add(loaded.file, "bullet.moveSpeed",
                         StepProblem(prefab.bullet.moveSpeed, limit, "smallest enemy radius"));
        }
    }
}

void ContentLibrary::CheckEnemyBullets(ContentProblems& problems) const {
    if (!player) return;
    for (const auto& loaded : enemies) {
        const EnemyData& enemy = *loaded.asset;
        if (enemy.kind == EnemyKind::Melee) continue;
        const float limit = enemy.bullet.radius + player->colliderRadius;
        if (enemy.bullet.moveSpeed * ContentRules::kPhysicsStep >= limit) {
            problems.Add(loaded.file, "bullet.moveSpeed",
                         StepProblem(enemy.bullet.moveSpeed, limit, "player radius"));
        }
    }
}

void ContentLibrary::CheckEnemyFileNames(ContentProblems& problems) const {
    for (const auto& loaded : enemies) {
        const std::string stem = FileStem(loaded.file);
        if (loaded.asset->Name != stem) {
            problems.Add(loaded.file, "Name",
                         "must equal the file name \"" + stem + "\" (waves name enemies by file), got \"" +
                             loaded.asset->Name + "\"");
        }
    }
}

void ContentLibrary::CheckWaveEnemies(ContentProblems& problems) const {
    if (!stage) return;
    // Known by file, so an enemy whose file has problems of its own is not reported again here.
    std::vector<std::string> names;
    std::string known;
    for (const std::string& file : ContentFile::ListJson(std::string(ContentLoader::enemiesFolder))) {
        names.push_back(FileStem(file));
        known += (known.empty() ? "" : ", ") + names.back();
    }
    for (size_t w = 0; w < stage->waves.size(); ++w) {
        const auto& segments = stage->waves[w].segments;
        for (size_t s = 0; s < segments.size(); ++s) {
            if (std::find(names.begin(), names.end(), segments[s].prefab) != names.end()) continue;
            problems.Add(ContentLoader::wavesFile,
                         "waves[" + std::to_string(w) + "].segments[" + std::to_string(s) + "].prefab",
                         "unknown enemy \"" + segments[s].prefab + "\" (known: " + known + ")");
        }
    }
}

const EnemyData* ContentLibrary::FindEnemy(const std::string& name) const {
    for (const auto& loaded : enemies) {
        if (loaded.asset->Name == name) return loaded.asset.get();
    }
    return nullptr;
}

std::string ContentLibrary::Summary() const {
    const size_t icons = statIcons ? statIcons->StatIcons().size() : 0;
    const size_t waves = stage ? stage->waves.size() : 0;
    return std::to_string(characters.size()) + " characters, " + std::to_string(weapons.size()) +
           " weapons, " + std::to_string(objects.size()) + " objects, " + std::to_string(icons) +
           " stat icons, " + std::to_string(enemies.size()) + " enemies, " + std::to_string(waves) +
           " waves";
}
