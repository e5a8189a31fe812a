/*
 * Pairs each folder or file of the content tree with the parser that understands it. The reading
 * itself goes through ParseAssetFile, for folders by way of LoadFolder, which adds the listing and
 * the ownership of the results. A file that gives no value is skipped while the rest of its folder
 * still loads, so a returned list can be shorter than the folder. Weapons are the one kind whose
 * parser also writes to a second output, the animation set.
 */
#include "game/content/ContentLoader.h"

#include "game/content/AdsParser.h"
#include "game/content/AssetParse.h"
#include "game/content/CharacterParser.h"
#include "game/content/EnemyParser.h"
#include "game/content/ObjectParser.h"
#include "game/content/PaletteParser.h"
#include "game/content/PlayerParser.h"
#include "game/content/StageParser.h"
#include "game/content/StatIconParser.h"
#include "game/content/WeaponParser.h"

namespace {

// Every .json file of the folder through parse; Asset is built from what parse returns.
template <class Asset, class Parse>
std::vector<LoadedAsset<Asset>> LoadFolder(std::string_view folder, ContentProblems& problems, Parse parse) {
    std::vector<LoadedAsset<Asset>> assets;
    // The listing is in file-name order and assets are appended in turn, so the result keeps that
    // order, with gaps closed where a file failed.
    for (const std::string& file : ContentFile::ListJson(std::string(folder))) {
        if (auto authored = ParseAssetFile(file, problems, parse)) {
            // Each asset gets its own heap object, so its address stays the same while the vector
            // grows or is moved. The file path is kept beside it for later problem lines.
            assets.push_back({file, std::make_unique<const Asset>(std::move(*authored))});
        }
    }
    return assets;
}

}  // namespace

std::vector<LoadedAsset<CharacterDataSO>> ContentLoader::LoadCharacters(ContentProblems& problems) {
    return LoadFolder<CharacterDataSO>(charactersFolder, problems, CharacterParser::Parse);
}

std::vector<LoadedAsset<WeaponDataSO>> ContentLoader::LoadWeapons(ContentProblems& problems,
                                                                  WeaponAnimationSet& animations) {
    // The lambda adds the second argument that LoadFolder does not know about. Capturing by
    // reference is enough because LoadFolder calls it before returning and does not keep it.
    return LoadFolder<WeaponDataSO>(weaponsFolder, problems, [&animations](ContentFields& fields) {
        return WeaponParser::Parse(fields, animations);
    });
}

std::vector<LoadedAsset<ObjectDataSO>> ContentLoader::LoadObjects(ContentProblems& problems) {
    return LoadFolder<ObjectDataSO>(objectsFolder, problems, ObjectParser::Parse);
}

std::vector<LoadedAsset<EnemyData>> ContentLoader::LoadEnemies(ContentProblems& problems) {
    return LoadFolder<EnemyData>(enemiesFolder, problems, EnemyParser::Parse);
}

std::optional<StatIconDataSO> ContentLoader::LoadStatIcons(ContentProblems& problems) {
    // Single files are returned by value; an empty optional means that the file gave no usable
    // value.
    return ParseAssetFile(std::string(statIconsFile), problems, StatIconParser::Parse);
}

std::optional<PaletteSO> ContentLoader::LoadPalette(ContentProblems& problems) {
    return ParseAssetFile(std::string(paletteFile), problems, PaletteParser::Parse);
}

std::optional<StageData> ContentLoader::LoadStage(ContentProblems& problems) {
    return ParseAssetFile(std::string(wavesFile), problems, StageParser::Parse);
}

std::optional<PlayerData> ContentLoader::LoadPlayer(ContentProblems& problems) {
    return ParseAssetFile(std::string(playerFile), problems, PlayerParser::Parse);
}

std::optional<AdsData> ContentLoader::LoadAds(ContentProblems& problems) {
    return ParseAssetFile(std::string(adsFile), problems, AdsParser::Parse);
}
