#pragma once

#include "engine/scene/component.h"

namespace qm {

// A component that gives another component operations which content can wire.
template <class T>
class ExtensionBehaviour : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("BaseComp", BaseComp); }

    // The component that content names, or else the T of this node.
    T& Wrapped() const { return *(BaseComp ? BaseComp : Get<T>()); }

    Ref<T> BaseComp;
};

// A base for checks on what has been entered into a control.
template <class T>
class ClientsideValidator : public ExtensionBehaviour<T> {
public:
    void Describe(Fields& fields) override {
        ExtensionBehaviour<T>::Describe(fields);
        fields.Add("FailureMessage", FailureMessage);
    }
    virtual bool Validate() const { return false; }

    std::string FailureMessage;
};

}  // namespace qm
