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
    const Source document = Resources::Document(path);
    std::vector<Picture> named;
    if (!document.Has(kOwnKey)) return named;
    const Source own = document.Member(kOwnKey);
    if (own.Has("pictures")) own.Member("pictures").Into(named);
    return named;
}

void FirstPictures::Preload(std::string_view scene) {
    for (const Picture& picture : Of(scene)) picture.Preload();
}

}  // namespace qm
