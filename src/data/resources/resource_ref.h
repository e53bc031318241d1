#pragma once

#include <string>
#include <type_traits>

#include "engine/base/object.h"

namespace qm {

class Source;

// The part of a ResourceRef that does not depend on its type.
class ResourceLink {
public:
    // Takes a resource path, which must exist, or null.
    void Read(const Source& source);

    explicit operator bool() const { return !path.empty() || static_cast<bool>(loaded); }

protected:
    ResourceLink() = default;
    explicit ResourceLink(Ref<Object> resource) : loaded(resource) {}

    Ref<Object> Load() const;

private:
    std::string path;
    mutable Ref<Object> loaded;
};

// A Ref to a template or an asset that is loaded on first use, so that opening the database does not load
// every plane, popup and stage in the game.
template <class T>
class ResourceRef : public ResourceLink {
public:
    ResourceRef() = default;
    ResourceRef(Ref<T> resource) : ResourceLink(resource) {}

    Ref<T> ref() const { return Load().template As<T>(); }
    T* get() const { return ref().get(); }
    T& operator*() const { return *ref(); }
    T* operator->() const { return &*ref(); }

    template <class Base>
    requires std::is_convertible_v<T*, Base*>
    operator Ref<Base>() const { return ref(); }
};

}  // namespace qm
