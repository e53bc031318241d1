/*
 * Reads the pictures listed in a scene's document, marks those in its sprites list to keep their
 * masks, and preloads both lists.
 */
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
    fields.Add("sprites", sprites);
}

std::vector<Picture> FirstPictures::Of(std::string_view scene) {
    const std::string path = "scenes/" + std::string(scene);
    const Source document = Resources::Document(path);
    std::vector<Picture> named, sprites;
    if (!document.Has(kOwnKey)) return named;
    const Source own = document.Member(kOwnKey);
    // Describe requires this member, so without it the sprites are passed over too.
    if (!own.Has("pictures")) return named;
    own.Member("pictures").Into(named);
    if (own.Has("sprites")) own.Member("sprites").Into(sprites);
    // Masks have to be asked for before Preload requests the textures, so it happens while the
    // list is put together.
    for (const Picture& picture : sprites) picture.KeepMasks();
    named.insert(named.end(), sprites.begin(), sprites.end());
    return named;
}

void FirstPictures::Preload(std::string_view scene) {
    for (const Picture& picture : Of(scene)) picture.Preload();
}

}  // namespace qm
