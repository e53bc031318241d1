#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"

// What a player could read and tap at this moment, for tests and their driver. See also HitTest.
namespace qm::Probe {

struct Target {
    Ref<Node> node;
    std::string name;
    std::string text;  // The texts on it, joined by blanks.
    Vec2 point;        // In screen space: its middle or, if that is covered, another point that reaches it.
};

// From back to front, without markup, and in the case in which they were set.
std::vector<std::string> Texts();
// Every node that a tap would reach and that would react, from back to front.
std::vector<Target> Buttons();
// One line for each visible text that is cut short, shrunk beyond reading, off the screen or on top of
// another.
std::vector<std::string> TextProblems();

}  // namespace qm::Probe
