#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace qm {

class Text;

// A short notice that takes no input and goes away by itself. A new one replaces the one before.
class PopupQuickNotification : public Component {
public:
    static Ref<PopupQuickNotification> Open(std::string_view text);

    void Describe(Fields& fields) override;
    void Init(std::string_view text);

private:
    Routine Linger(float seconds);

    static inline Ref<PopupQuickNotification> current;

    Ref<Node> mainPanel;
    Ref<Text> notiTxt;
};

}  // namespace qm
