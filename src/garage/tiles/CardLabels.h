#pragma once

#include <string>
#include <string_view>

#include "framework/settings/MetaGame.h"
#include "platform/scene/Ref.h"

namespace vt {

class Image;
class SpriteSet;

/// What every picture of a car is labelled with, in the current language and art. Empty handles are ignored.
class CardLabels {
public:
    static std::string NameText(MetaGame::ECard car);
    static std::string TypeText(MetaGame::Type type);
    /// The name of a skin, by the name that the settings know it by.
    static std::string SkinText(std::string_view skinName);
    static std::string LevelText(int level);
    /// "Rank: Epic", the rank with its heading.
    static std::string RankLine(MetaGame::Rank rank);
    /// "Class: Street", the type with its heading.
    static std::string TypeLine(MetaGame::Type type);

    static void ShowType(Ref<Image> icon, MetaGame::ECard car);
    /// From one of the sets that have a sprite for each rank.
    static void ShowRank(Ref<Image> image, Ref<SpriteSet> set, MetaGame::Rank rank);
};

}  // namespace vt
