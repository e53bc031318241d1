/*
 * Maps names to the TypeInfo of each registered type; a name registered twice ends the program.
 */
#include "engine/assets/type_registry.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/base/error.h"

namespace qm {
namespace {

std::map<std::string_view, const TypeInfo*>& Types() {
    // Made on first use, so registrations during static initialisation find it ready in whatever
    // order the source files run.
    static std::map<std::string_view, const TypeInfo*> types;
    return types;
}

}  // namespace

bool RegisterType(std::string_view name, const TypeInfo& type) {
    if (!Types().emplace(name, &type).second) {
        fmt::print(stderr, "two types are registered as \"{}\"\n", name);
        std::abort();
    }
    return true;
}

const TypeInfo* FindType(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : found->second;
}

}  // namespace qm
