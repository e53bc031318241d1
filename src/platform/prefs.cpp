/*
 * Passes calls on to the running Platform's PreferenceStore and keeps no state here, so a call
 * made while no Platform runs raises. Reads look in the store's memory; writes change it at once
 * and queue the change for the store's next commit.
 */
#include "platform/prefs.h"

#include "platform/credential_store.h"
#include "platform/platform.h"
#include "platform/preference_store.h"

namespace qm::Prefs {
namespace {

PreferenceStore& Store() {
    return *Platform::Current().prefs;
}

// Null when the key is absent or holds another kind.
template <class T>
const T* Find(std::string_view key) {
    // A null from the store passes through get_if as null. Kinds are not converted: after
    // SetInt("a", 3), GetFloat("a", 1) gives 1.
    return std::get_if<T>(Store().Find(key));
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Store().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

Kind KindOf(std::string_view key) {
    if (Find<int>(key)) return Kind::Int;
    if (Find<float>(key)) return Kind::Float;
    // Text is what remains once int and float are ruled out.
    return Has(key) ? Kind::Text : Kind::Absent;
}

bool Has(std::string_view key) {
    return Store().Find(key) != nullptr;
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Store().values()) keys.push_back(key);
    return keys;
}

void Delete(std::string_view key) {
    Store().Delete(key);
}

void DeleteAll() {
    // Credentials go first, because the store's wipe emits Wiped before it returns, and listeners
    // should find both empty.
    Platform::Current().credentials->DeleteAll();
    Store().DeleteAll();
}

Signal<>& Wiped() {
    return Store().wiped;
}

int Generation() {
    return Store().wipeCount();
}

Signal<>& WriteRefused() {
    // A refusal while nobody listens is not used up: a later one still emits.
    return Store().writeRefused;
}

Recovery StartRecovery() {
    return Store().recovery();
}

}  // namespace qm::Prefs
