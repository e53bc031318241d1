#pragma once

#include <string_view>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace qm {

// The pictures that a scene shows as it arrives, one of each sheet, named on the scene's root. They are read
// from the scene's document without building it, so that their sheets can be made before the scene comes:
// while the scene before it waits, or, for the first scene, while the window opens. A picture left off costs
// the scene's first drawing its sheet; one too many, a sheet made and dropped.
class FirstPictures : public Component {
public:
    void Describe(Fields& fields) override;

    // What the document of the scene names; none when it names none. Expands the document, which the scene's
    // building then finds done. The sheets of the sprites' pictures keep their masks.
    static std::vector<Picture> Of(std::string_view scene);
    // Has their sheets made with the next frames, as a preload, kept while the scene that is shown lasts and
    // by the one that comes if it draws them at once. Without a window nothing is preloaded.
    static void Preload(std::string_view scene);

    std::vector<Picture> pictures;
    // Those that sprites which cast a shadow or flash when hit show, whose sheets are made with the masks.
    std::vector<Picture> sprites;
};

}  // namespace qm
