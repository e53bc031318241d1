#include "engine/render/first_pictures.h"

#include <nlohmann/json.hpp>

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/assets/source.h"

namespace qm {
namespace {

constexpr std::string_view kOwnKey = "FirstPictures";

}  // namespace

QM_REGISTER(FirstPictures);

void FirstPictures::Describe(Fields& fields) {
    fields.Require("pictures", pictures);
}

std::vector<Picture> FirstPictures::Of(std::string_view scene) {
    const std::string path = "scenes/" + std::string(scene);
    const Json& document = Resources::Document(path);
    std::vector<Picture> named;
    if (const auto own = document.find(kOwnKey); own != document.end() && own->contains("pictures")) {
        Source(own->at("pictures"), {.origin = path}).Into(named);
    }
    return named;
}

void FirstPictures::Preload(std::string_view scene) {
    for (const Picture& picture : Of(scene)) picture.Preload();
}

}  // namespace qm
