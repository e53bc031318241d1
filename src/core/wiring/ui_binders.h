#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"

namespace qm {

// A data asset through which other scenes reach a control that one scene has registered.
template <class T>
class ControlHandle : public Asset {
public:
    Ref<T> Value;
};

using ToggleSO = ControlHandle<Toggle>;
using DropdownSO = ControlHandle<Dropdown>;

void InvokeOnChangeCurrent(Dropdown& dropdown);
// Selects an entry, and raises the change event once even when it was selected already.
void SetForceEvent(Dropdown& dropdown, int index);

}  // namespace qm
