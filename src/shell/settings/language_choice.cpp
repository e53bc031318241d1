/*
 * Keeps the dropdown's options in the order of Localization::Languages(), so that an option's
 * index is also the language's position there, which Choose relies on.
 */
#include "shell/settings/language_choice.h"

#include "engine/text/localization.h"
#include "engine/ui/dropdown.h"

namespace qm {

QM_REGISTER(LanguageChoice);

void LanguageChoice::Describe(Fields& fields) {
    fields.Require("names", names);
    fields.Operation("Choose", &LanguageChoice::Choose);
}

void LanguageChoice::OnEnable() {
    std::vector<std::string> options;
    int current = 0;
    for (const Language& language : Localization::Languages()) {
        if (language.code == Localization::CurrentLanguage().code) current = Count(options);
        options.push_back(names.at(std::string(language.code)));
    }
    Get<Dropdown>()->SetOptions(std::move(options));
    // Without a notification, so that merely showing the current language does not count as
    // picking it.
    Get<Dropdown>()->SetValueWithoutNotify(current);
}

void LanguageChoice::Choose(int index) {
    const std::string_view code = Localization::Languages()[index].code;
    kChosenLanguage.Set(code);
    Localization::SetLanguage(code);
}

}  // namespace qm
