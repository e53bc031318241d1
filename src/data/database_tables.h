// The shapes of the database's smaller tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/sound/sound_type.h"
#include "data/enums.h"
#include "data/resources/resource_ref.h"
#include "engine/audio/sound_clip.h"
#include "engine/base/ordered_map.h"
#include "engine/render/picture.h"

namespace qm {

class Asset;
class IAPData;
class Node;
class StageData;

using CurrencySprite = OrderedMap<GameCurrencyType, Picture>;
using RewardBoxSprite = OrderedMap<RewardBoxType, Picture>;
using PreItemSprite = OrderedMap<PreItemType, Picture>;
using DeviceGradeSprite = OrderedMap<DeviceGrade, Picture>;
using DeviceNoneSprite = OrderedMap<DeviceNone, Picture>;
using IndexSprite = OrderedMap<IndexType, Picture>;
// These three are by plane.
using PilotSprites = OrderedMap<int, Picture>;
using AvatarSprites = OrderedMap<int, Picture>;
using PlaneSprites = OrderedMap<int, Picture>;

using AttackPointIndex = OrderedMap<DeviceGrade, float>;
using ItemFactor = OrderedMap<DeviceGrade, float>;
using FusionUpgradeIndex = OrderedMap<DeviceGrade, int>;
using FusionStockIndex = OrderedMap<DeviceGrade, int>;
using GemFusion = OrderedMap<DeviceGrade, int>;

using DefaultSound = OrderedMap<SoundType, SoundClip>;
using PowerUpData = OrderedMap<PowerUpType, ResourceRef<Node>>;
using WeightedPowerUp = OrderedMap<PowerUpType, int>;
using IAPPack = OrderedMap<IAPPackName, Ref<IAPData>>;
// Marks the tutorial's steps that have a text.
using TutorialTextIndex = OrderedMap<int, std::string>;

// The bullets that stages may give to guns; a bullet's id is its position.
struct ListsBullet {
    std::vector<std::string> bulletLists;

    void Read(const Source& source);
};

struct EndlessData {
    std::vector<ResourceRef<StageData>> bossLevels;  // One for each phase.
    float deltaLevelTime = 2;                        // Seconds for which a phase's banner shows.

    void Describe(Fields& fields);
};

using StageDataDictionary = OrderedMap<std::string, Ref<Asset>>;
using PathsDataDictionary = OrderedMap<std::string, Ref<Node>>;

// The assets and flight paths of the downloaded gameplay bundle, by name.
struct AssetBundleData {
    StageDataDictionary assetsData;
    PathsDataDictionary pathsData;

    // Empty when the bundle has no such asset, or it is no stage.
    Ref<StageData> Stage(std::string_view name) const;
};

// The names of the offers that each screen tries.
struct SuggestScreen {
    std::vector<std::string> Suggesteventhome;
    std::vector<std::string> SuggesteventShop;
    std::vector<std::string> SuggesteventEndGame;

    void Describe(Fields& fields);
};

// Names for players who have not chosen one.
struct PlayerName {
    std::vector<std::string> names;

    void Describe(Fields& fields);
    std::string RandomName() const;
};

}  // namespace qm
