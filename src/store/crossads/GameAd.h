#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

class Sprite;

/// An advertised game's update notice.
struct GameConfig {
    int version = 0;
    bool forceUpdate = false;
    std::string message, url;
};

/// One game of the publisher's catalogue. These records describe its answers; the game itself never asks for one.
struct GameAd {
    std::string _id, gameName, smallImageUrl, bigImageUrl, icon, url, gPlus;
    GameConfig gameConfig;
    bool adStatus = false, isMoregame = false, status = false;
    Ref<Sprite> textureAdSmall, textureAdFull;
};

struct GameAdData {
    bool status = false;
    std::vector<GameAd> data;
};

struct GameInfoData {
    bool status = false;
    GameAd data;
};
