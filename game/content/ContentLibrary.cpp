/*
 * Builds one in-memory library from the whole content tree and keeps it in a process-wide slot.
 * Load fills the collections through ContentLoader, runs the sprite, sound and cross-file checks,
 * and then makes the plain pointer lists that the getters hand out. The cross-file checks add
 * problem lines but remove no asset, so acting on a problem is left to the caller. Current loads
 * on demand and logs the problems, while LoadCurrent hands them to its caller; both use the same
 * slot, which Reset empties. The sound library is shared state that is cleared along with it.
 */
#include "game/content/ContentLibrary.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "game/content/ContentFields.h"
#include "game/content/ContentFile.h"
#include "game/content/ContentLoader.h"
#include "game/content/ContentRules.h"
#include "game/content/SoundFileCheck.h"
#include "game/content/SpriteFileCheck.h"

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
    // Each asset is compared with the ones before it, so the later file gets the report. The break
    // keeps it to one line per asset: three assets with one name give two lines, both pointing at
    // the first file.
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

// Words the problem for both bullet checks. limit is the sum of the two radii, already added up by
// the caller; target only names the second one.
std::string StepProblem(float moveSpeed, float limit, const std::string& target) {
    const float step = moveSpeed * ContentRules::kPhysicsStep;
    return "moves " + ContentFields::FormatNumber(step) + " per physics step (" +
           ContentFields::FormatNumber(ContentRules::kPhysicsStep) + " s), which must stay below " +
           "the bullet radius + " + target + " = " + ContentFields::FormatNumber(limit) +
           ", or bullets skip through it";
}

// The process's library; empty until the first load.
std::unique_ptr<const ContentLibrary>& CurrentSlot() {
    // A function-local static is built on first use, so the slot works whatever order the static
    // initialisers run in.
    static std::unique_ptr<const ContentLibrary> current;
    return current;
}

// The process reset (the test harness's) forgets the library with the engine's own state.
[[maybe_unused]] const bool kResetRegistered = engine::ResetHooks::Add(&ContentLibrary::Reset);

}  // namespace

// The order matters at the end: the cross-file checks compare collections with each other, so they
// need them loaded, and the lists point at assets that must already be in place.
ContentLibrary ContentLibrary::Load(ContentProblems& problems) {
    ContentLibrary library;
    library.characters_ = ContentLoader::LoadCharacters(problems);
    // Parsing the weapons also fills animations_, so both must belong to the same library.
    library.weapons_ = ContentLoader::LoadWeapons(problems, library.animations_);
    // Weapons made in play from other data still find their kind's state machine.
    for (const WeaponKind kind : {WeaponKind::Melee, WeaponKind::Range})
        library.animations_.LoadController(kind);
    library.objects_ = ContentLoader::LoadObjects(problems);
    library.enemies_ = ContentLoader::LoadEnemies(problems);
    library.statIcons_ = ContentLoader::LoadStatIcons(problems);
    library.palette_ = ContentLoader::LoadPalette(problems);
    library.stage_ = ContentLoader::LoadStage(problems);
    library.player_ = ContentLoader::LoadPlayer(problems);
    library.ads_ = ContentLoader::LoadAds(problems);
    SpriteFileCheck::Check(problems);
    SoundFileCheck::Check(problems);  // after the weapons, whose sounds are checked already
    library.CheckAcrossFiles(problems);
    // The assets live on the heap behind their own pointers, so the addresses listed here stay
    // valid when the library is moved out to the caller.
    library.ListAssets();
    return library;
}

const ContentLibrary& ContentLibrary::Current() {
    // Only an empty slot triggers a load. A library that loaded with problems still counts as
    // loaded and is not tried again on the next read.
    if (!CurrentSlot()) {
        ContentProblems problems;
        LoadCurrent(problems);
        for (const std::string& line : problems.lines()) engine::Log::Error(line);
    }
    return *CurrentSlot();
}

const ContentLibrary& ContentLibrary::LoadCurrent(ContentProblems& problems) {
    // Sounds come from the same tree: none of another tree may stay behind under its name.
    engine::SoundLibrary::Clear();
    // Load finishes before the assignment, so the earlier library lives until the new one is
    // complete and is destroyed then. Sounds have to be cleared before this line, because reading
    // the weapons puts the new ones into the sound library.
    CurrentSlot() = std::make_unique<const ContentLibrary>(Load(problems));
    return *CurrentSlot();
}

// After this IsLoaded is false, and the next call of Current loads the tree again.
void ContentLibrary::Reset() {
    CurrentSlot().reset();
    engine::SoundLibrary::Clear();
}

bool ContentLibrary::IsLoaded() { return CurrentSlot() != nullptr; }

// Appends to the lists without clearing them, so it must run once per library, after the last
// change to the collections.
void ContentLibrary::ListAssets() {
    const auto list = [](const auto& loaded, auto& out) {
        for (const auto& entry : loaded) out.push_back(entry.asset.get());
    };
    list(characters_, characterList_);
    list(weapons_, weaponList_);
    list(objects_, objectList_);
    list(enemies_, enemyList_);
}

void ContentLibrary::CheckAcrossFiles(ContentProblems& problems) const {
    CheckNotEmpty(ContentLoader::charactersFolder, "character", problems);
    CheckNotEmpty(ContentLoader::weaponsFolder, "weapon", problems);
    CheckNotEmpty(ContentLoader::objectsFolder, "object", problems);
    CheckNotEmpty(ContentLoader::enemiesFolder, "enemy", problems);
    CheckEnemyFileNames(problems);
    CheckUniqueNames(characters_, problems);
    CheckUniqueNames(weapons_, problems);
    CheckUniqueNames(objects_, problems);
    CheckFirstCharacterIsFree(problems);
    CheckRarities(problems);
    CheckWeaponBullets(problems);
    CheckSomeStarterWeapon(problems);
    CheckEnemyBullets(problems);
    CheckWaveEnemies(problems);
}

void ContentLibrary::CheckFirstCharacterIsFree(ContentProblems& problems) const {
    // Only the folder's first file is free; when that file failed, its problems say so already.
    const std::vector<std::string> files =
        ContentFile::ListJson(std::string(ContentLoader::charactersFolder));
    // Failed files are missing from characters_, so its front may be the folder's second file.
    // Comparing the file names keeps that one from being held to the rule for the first.
    if (characters_.empty() || files.empty() || characters_.front().file != files.front()) return;
    const auto& first = characters_.front();
    if (first.asset->PurchasePrice() != 0) {
        problems.Add(first.file, "PurchasePrice",
                     "the first character (in file-name order) is unlocked from the start, so its "
                     "price must be 0, got " +
                         std::to_string(first.asset->PurchasePrice()));
    }
}

void ContentLibrary::CheckRarities(ContentProblems& problems) const {
    if (!palette_) return;
    // A rarity needs both a level colour and an outline colour, so the shorter list decides: with
    // 5 level colours and 4 outline colours, rarities 0 to 3 pass and 4 is reported.
    const size_t count = std::min(palette_->LevelColors().size(), palette_->LevelOutlineColors().size());
    for (const auto& loaded : objects_) {
        const int rarity = loaded.asset->Rarity();
        // The cast turns a negative rarity into a huge number, so this one comparison covers both
        // ends of the range.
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
    // The counts are equal only when each weapon file in the folder gave an asset.
    if (weapons_.empty() || weapons_.size() != files) return;
    const bool anyStarter = std::any_of(weapons_.begin(), weapons_.end(),
                                        [](const auto& loaded) { return loaded.asset->IsStarter(); });
    if (!anyStarter) {
        problems.Add(ContentLoader::weaponsFolder, kFolder,
                     "no weapon is marked \"starter\": true, so a run would start without a weapon");
    }
}

void ContentLibrary::CheckWeaponBullets(ContentProblems& problems) const {
    if (enemies_.empty()) return;
    float smallest = std::numeric_limits<float>::max();
    // The smallest enemy is the easiest to skip through, so a bullet that is slow enough for it is
    // slow enough for the larger ones too.
    for (const auto& loaded : enemies_) smallest = std::min(smallest, loaded.asset->colliderRadius);
    for (const auto& loaded : weapons_) {
        const WeaponTemplate& prefab = loaded.asset->Prefab();
        // Melee weapons are left out, as their bullet values are not judged here.
        if (prefab.kind != WeaponKind::Range) continue;
        const float limit = prefab.bullet.radius + smallest;
        // Reaching the limit exactly is already a problem. With a step of 0.02 s, for example,
        // speed 30 covers 0.6; a bullet radius of 0.1 and an enemy radius of 0.4 allow less than
        // 0.5, so it is reported.
        if (prefab.bullet.moveSpeed * ContentRules::kPhysicsStep >= limit) {
            problems.Add(loaded.file, "bullet.moveSpeed",
                         StepProblem(prefab.bullet.moveSpeed, limit, "smallest enemy radius"));
        }
    }
}

void ContentLibrary::CheckEnemyBullets(ContentProblems& problems) const {
    // Without the player's values there is no radius to measure against, so the check is skipped
    // instead of using the defaults that Player() would answer.
    if (!player_) return;
    for (const auto& loaded : enemies_) {
        const EnemyData& enemy = *loaded.asset;
        // Any kind other than Melee is treated as one that shoots, so a new kind is checked here
        // unless it is excluded too.
        if (enemy.kind == EnemyKind::Melee) continue;
        const float limit = enemy.bullet.radius + player_->colliderRadius;
        if (enemy.bullet.moveSpeed * ContentRules::kPhysicsStep >= limit) {
            problems.Add(loaded.file, "bullet.moveSpeed",
                         StepProblem(enemy.bullet.moveSpeed, limit, "player radius"));
        }
    }
}

void ContentLibrary::CheckEnemyFileNames(ContentProblems& problems) const {
    for (const auto& loaded : enemies_) {
        const std::string stem = FileStem(loaded.file);
        // CheckWaveEnemies accepts a wave's enemy by file name, while FindEnemy searches by Name.
        // This equality is what makes an accepted wave entry findable; the comparison is exact,
        // including upper and lower case.
        if (loaded.asset->Name != stem) {
            problems.Add(loaded.file, "Name",
                         "must equal the file name \"" + stem + "\" (waves name enemies by file), got \"" +
                             loaded.asset->Name + "\"");
        }
    }
}

void ContentLibrary::CheckWaveEnemies(ContentProblems& problems) const {
    if (!stage_) return;
    // Known by file, so an enemy whose file has problems of its own is not reported again here.
    std::vector<std::string> names;
    std::string known;
    for (const std::string& file : ContentFile::ListJson(std::string(ContentLoader::enemiesFolder))) {
        names.push_back(FileStem(file));
        known += (known.empty() ? "" : ", ") + names.back();
    }
    // Indices in the reported path start at 0, so the first segment of the third wave is
    // "waves[2].segments[0].prefab". A name used in several segments is reported for each of them.
    for (size_t w = 0; w < stage_->waves.size(); ++w) {
        const auto& segments = stage_->waves[w].segments;
        for (size_t s = 0; s < segments.size(); ++s) {
            if (std::find(names.begin(), names.end(), segments[s].prefab) != names.end()) continue;
            problems.Add(ContentLoader::wavesFile,
                         "waves[" + std::to_string(w) + "].segments[" + std::to_string(s) + "].prefab",
                         "unknown enemy \"" + segments[s].prefab + "\" (known: " + known + ")");
        }
    }
}

// The pointer belongs to the library and lasts as long as it does. An enemy whose file failed to
// load is not found, even though the wave check accepts its name.
const EnemyData* ContentLibrary::FindEnemy(const std::string& name) const {
    for (const auto& loaded : enemies_) {
        if (loaded.asset->Name == name) return loaded.asset.get();
    }
    return nullptr;
}

std::string ContentLibrary::Summary() const {
    // A single file that failed to load counts as 0 here, the same as one with an empty list.
    const size_t icons = statIcons_ ? statIcons_->StatIcons().size() : 0;
    const size_t waves = stage_ ? stage_->waves.size() : 0;
    return std::to_string(characters_.size()) + " characters, " + std::to_string(weapons_.size()) +
           " weapons, " + std::to_string(objects_.size()) + " objects, " + std::to_string(icons) +
           " stat icons, " + std::to_string(enemies_.size()) + " enemies, " + std::to_string(waves) +
           " waves";
}

const std::vector<StatIcon>& ContentLibrary::StatIcons() const {
    // The fallback is static so that the returned reference outlives the call. The getters below
    // do the same with a default-constructed object, so callers need no null check but cannot tell
    // a failed file from its defaults.
    static const std::vector<StatIcon> kNone;
    return statIcons_ ? statIcons_->StatIcons() : kNone;
}

const AdsData& ContentLibrary::Ads() const {
    static const AdsData kDefault;
    return ads_ ? *ads_ : kDefault;
}

const PaletteSO& ContentLibrary::Palette() const {
    static const PaletteSO kEmpty;
    return palette_ ? *palette_ : kEmpty;
}

const StageData& ContentLibrary::Stage() const {
    static const StageData kEmpty;
    return stage_ ? *stage_ : kEmpty;
}

const PlayerData& ContentLibrary::Player() const {
    static const PlayerData kDefaults;
    return player_ ? *player_ : kDefaults;
}
