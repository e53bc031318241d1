#pragma once

#include "data/prefs/pref_key.h"
#include "engine/scene/component.h"

namespace qm {

class Dropdown;

// The code of the language that the player has picked. Until then the game follows the system.
inline constexpr TextKey kChosenLanguage{"settings_language"};

// Fills its node's dropdown with the languages, each in its own words, and switches to the one picked.
class LanguageChoice : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Choose(int index);

private:
    OrderedMap<std::string, std::string> names;  // By code.
};

}  // namespace qm
