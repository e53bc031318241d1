/*
 * Checks a resource path while the data is read, but loads the object only at the first Load,
 * which keeps it for later calls.
 */
#include "data/resources/resource_ref.h"

#include "engine/assets/resources.h"
#include "engine/scene/component.h"

namespace qm {

void ResourceLink::Read(const Source& source) {
    // Without this reset, Load would go on returning the object of the path read before.
    loaded = nullptr;
    path = source.IsNull() ? "" : source.Text();
    if (!path.empty() && !Resources::Exists(path)) source.Reject("there is no resource \"" + path + "\"");
}

Ref<Object> ResourceLink::Load() const {
    if (!loaded && !path.empty()) loaded = Resources::Require<Object>(path);
    return loaded;
}

}  // namespace qm
