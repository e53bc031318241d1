#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

namespace qm::terrain {

using Rgb = glm::vec3;

// Colours that blend into one another from 0 to 1.
struct Ramp {
    std::vector<Rgb> stops;

    Rgb operator()(float t) const;
};

// One entry of content/art/terrain.json: a kind of ground, and the numbers and colours that vary it.
// Asking for a value that it lacks raises.
struct Recipe {
    float Number(const std::string& key) const;
    const Ramp& Colors(const std::string& key) const;
    Rgb Color(const std::string& key) const { return Colors(key).stops.front(); }

    std::string name;
    std::string kind;
    std::map<std::string, float> numbers;
    std::map<std::string, Ramp> ramps;
};

// An entry starts as a copy of the earlier one that its "base" names. Those with no kind are only bases.
std::vector<Recipe> ReadRecipes(const std::string& file);

}  // namespace qm::terrain
