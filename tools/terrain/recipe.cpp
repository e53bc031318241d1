/*
 * Reads recipes from JSON into named numbers and colour ramps, letting an entry build on an
 * earlier one. Missing keys and malformed colours throw with the offending text, so a mistake
 * surfaces by name.
 */
#include "recipe.h"

#include <algorithm>
#include <fstream>
#include <glm/common.hpp>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace qm::terrain {
namespace {

template <class Map>
const auto& Lookup(const Map& map, const std::string& key) {
    const auto found = map.find(key);
    if (found == map.end()) throw std::runtime_error("'" + key + "' is missing");
    return found->second;
}

Ramp ParseRamp(const std::string& text) {
    Ramp ramp;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word.size() != 7 || word[0] != '#') throw std::runtime_error("'" + word + "' is not #rrggbb");
        const int rgb = std::stoi(word.substr(1), nullptr, 16);
        // Splits the number into bytes: #ff8000 becomes 255, 128, 0 and then about 1, 0.5, 0.
        ramp.stops.push_back(Rgb(rgb >> 16, rgb >> 8 & 255, rgb & 255) / 255.0f);
    }
    if (ramp.stops.empty()) throw std::runtime_error("a list of colours is empty");
    return ramp;
}

}  // namespace

// Stops are evenly spaced, and there must be at least one. With three, t = 0.75 gives position
// 1.5, halfway from the second to the third; at t = 1 the min keeps the upper index in range.
Rgb Ramp::operator()(float t) const {
    const int last = static_cast<int>(stops.size()) - 1;
    const float position = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(last);
    const int index = static_cast<int>(position);
    return glm::mix(stops[index], stops[std::min(index + 1, last)], position - static_cast<float>(index));
}

float Recipe::Number(const std::string& key) const {
    return Lookup(numbers, key);
}

const Ramp& Recipe::Colors(const std::string& key) const {
    return Lookup(ramps, key);
}

std::vector<Recipe> ReadRecipes(const std::string& file) {
    // Keeps the entries in file order, which lets a base be found as long as it stands earlier.
    // Comments are allowed.
    const auto document = nlohmann::ordered_json::parse(std::ifstream(file), nullptr, true, true);
    std::map<std::string, Recipe> known;
    std::vector<Recipe> recipes;
    for (const auto& [name, entry] : document.items()) {
        // Starts from a copy of the base, its kind included, so the entry's own keys override what
        // it inherits.
        Recipe recipe = entry.contains("base") ? Lookup(known, entry["base"]) : Recipe();
        recipe.name = name;
        for (const auto& [key, value] : entry.items()) {
            if (key == "kind") {
                recipe.kind = value;
            } else if (value.is_number()) {
                recipe.numbers[key] = value;
            } else if (key != "base") {
                recipe.ramps[key] = ParseRamp(value);
            }
        }
        known[name] = recipe;
        // An entry without a kind serves only as a base for others.
        if (!recipe.kind.empty()) recipes.push_back(recipe);
    }
    return recipes;
}

}  // namespace qm::terrain
