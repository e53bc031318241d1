#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/ordered_map.h"
#include "engine/render/picture.h"

namespace qm {

QM_ENUM(ADS_TYPE, BANNER = 2, INTERESTITIAL = 4, ICON = 16, MOREGAME = 32);

// One of the maker's other games.
struct HouseAd {
    int id = 0;
    std::string title = {};
    std::string uri = {};
    std::string imageUrl = {};
};

// What the house ads share for the run: who reports to the cross-promotion server, and what there is to show.
struct OLVData {
    static OLVData& Current();
    static bool HasImageCache();

    // Posts JSON to a path under the server's "/api/v2/apps/", and only logs the outcome. Without a server
    // nothing is sent, and a body that holds a secret goes over https only, or to this machine.
    enum class Body { Plain, Secret };
    void Post(std::string_view path, std::string_view json, Body body = Body::Plain) const;
    void ReportAds(std::string_view path, const std::vector<int>& adIds) const;
    std::string ClickPath() const { return gameID + "/ads/click"; }
    std::string ImpressionPath() const { return gameID + "/ads/impression"; }

    std::string gameID = "0";
    std::string GamePackage;
    std::string deviceID;
    bool isPortrait = false;
    bool isShowBannerBottom = false;

    std::vector<HouseAd> lstIcon;
    std::vector<HouseAd> lstMoreGame;
    std::vector<int> lstMoreGameID;
    OrderedMap<int, Picture> dicSpr;  // By the ad's id.
};

}  // namespace qm
