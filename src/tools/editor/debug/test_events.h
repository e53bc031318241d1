// A button for trying out events that outlive any one object, and a logger that listens to them and reports
// how far its targets are. Developers place them in test scenes; nothing in the editor's pages uses them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace qm {

class OLVButtonClick : public Component {
public:
    using MrRuskButtonClick = Signal<>;
    using MrRuskHandler = Signal<Ref<Object>, std::string>;

    static MrRuskButtonClick& OnMrRuskClick();
    static MrRuskHandler& OnMrRuskHandler();
    static inline std::function<void()> acHandler;

    void Describe(Fields& fields) override;
    // Raises both events and the action, then opens the first scene of the build.
    void MyClick();
};

struct MySort {
    Ref<Node> g;
    float distance = 0;
};

class MyText : public Component {
public:
    static constexpr int kNearest = 4;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    // The nearest targets, nearest first, as "name: distance" joined by " vs "; fewer when there are fewer.
    std::string NearestLine() const;

    std::vector<Ref<Node>> gEnemy;
    std::vector<Ref<Node>> lstT;
    std::vector<MySort> lstM;
    std::string text;

private:
    void Measure();
};

}  // namespace qm
