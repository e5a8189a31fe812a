#pragma once
// The whole content tree in memory: every data asset, the palette, the waves, the player's
// values, the weapon animations and (through the sound library) the weapons' sounds, read
// and checked in one go, with the checks that span several files: unique names, the free
// first character, rarities within the palette, bullets that cannot skip through their
// targets, and waves that name existing enemy kinds. Every sprite file is drawn once and every
// sound and tune file read (SpriteFileCheck, SoundFileCheck), as code names some of them.
//
// The process has one current library. The app loads it once, before the first scene
// (LoadCurrent, which stops the app when it lists a problem); every reader of content
// (ResourcesManager, WeaponAnimations, the scenes' builders) reads that library and never
// the files. A process that reads content without having loaded it, as a test does after the
// process reset, gets the library of the content store's root on that first read. Loading
// again or resetting replaces the whole library at once: pointers into the old one are then
// invalid and must be fetched again.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/content/ContentProblems.h"
#include "game/content/LoadedAsset.h"
#include "game/content/WeaponAnimationSet.h"
#include "game/stats/AdsData.h"
#include "game/stats/CharacterDataSO.h"
#include "game/stats/EnemyData.h"
#include "game/stats/ObjectDataSO.h"
#include "game/stats/PaletteSO.h"
#include "game/stats/PlayerData.h"
#include "game/stats/StageData.h"
#include "game/stats/StatIcon.h"
#include "game/stats/StatIconDataSO.h"
#include "game/stats/WeaponDataSO.h"

class ContentLibrary {
public:
    // Loads everything from the content store's root and runs the cross-file checks. What
    // loaded without a problem is kept; the rest is left out.
    static ContentLibrary Load(ContentProblems& problems);

    // The process's library (loaded on this first read when nothing was loaded yet; its
    // problems are then logged as errors).
    static const ContentLibrary& Current();
    // Loads the tree and makes it the process's library in place of the one before.
    static const ContentLibrary& LoadCurrent(ContentProblems& problems);
    // Forgets the process's library and its sounds (part of the process reset).
    static void Reset();
    static bool IsLoaded();

    // "4 characters, 8 weapons, 16 objects, 12 stat icons, 5 enemies, 20 waves"
    std::string Summary() const;

    // Every asset of the kind, in its folder's file-name order (for characters that order is
    // the selection order). The same list for the life of the library.
    const std::vector<const CharacterDataSO*>& Characters() const { return characterList_; }
    const std::vector<const WeaponDataSO*>& Weapons() const { return weaponList_; }
    const std::vector<const ObjectDataSO*>& Objects() const { return objectList_; }
    const std::vector<const EnemyData*>& Enemies() const { return enemyList_; }
    // The enemy kind of that name, or nullptr.
    const EnemyData* FindEnemy(const std::string& name) const;

    // The single files; a file that failed to load answers its empty default.
    const std::vector<StatIcon>& StatIcons() const;
    const PaletteSO& Palette() const;
    const StageData& Stage() const;
    const PlayerData& Player() const;
    const AdsData& Ads() const;
    const WeaponAnimationSet& Animations() const { return animations_; }

private:
    ContentLibrary() = default;

    void ListAssets();
    void CheckAcrossFiles(ContentProblems& problems) const;
    void CheckEnemyFileNames(ContentProblems& problems) const;
    void CheckFirstCharacterIsFree(ContentProblems& problems) const;
    void CheckRarities(ContentProblems& problems) const;
    void CheckWeaponBullets(ContentProblems& problems) const;
    void CheckSomeStarterWeapon(ContentProblems& problems) const;
    void CheckEnemyBullets(ContentProblems& problems) const;
    void CheckWaveEnemies(ContentProblems& problems) const;

    std::vector<LoadedAsset<CharacterDataSO>> characters_;
    std::vector<LoadedAsset<WeaponDataSO>> weapons_;
    std::vector<LoadedAsset<ObjectDataSO>> objects_;
    std::vector<LoadedAsset<EnemyData>> enemies_;
    std::optional<StatIconDataSO> statIcons_;
    std::optional<PaletteSO> palette_;
    std::optional<StageData> stage_;
    std::optional<PlayerData> player_;
    std::optional<AdsData> ads_;
    WeaponAnimationSet animations_;

    std::vector<const CharacterDataSO*> characterList_;
    std::vector<const WeaponDataSO*> weaponList_;
    std::vector<const ObjectDataSO*> objectList_;
    std::vector<const EnemyData*> enemyList_;
};
