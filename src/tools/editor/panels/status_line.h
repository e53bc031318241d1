// The short notes that the editor's panels show after an operation: a text that hides itself again.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace qm {

class Text;

namespace status_line {

inline constexpr float kSeconds = 2;

// Shows the term's text for a while; the owner's end cuts it short.
void Show(Component& owner, const Ref<Text>& text, std::string_view term);
// The same with a text already made.
void ShowText(Component& owner, const Ref<Text>& text, std::string_view shown);

}  // namespace status_line
}  // namespace qm
