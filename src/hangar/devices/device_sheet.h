// The widgets that show one device: its cell, a row of its stats, and the whole sheet of them.
#pragma once

#include <string>
#include <string_view>

#include "data/devices/plane_load.h"
#include "engine/scene/component.h"

namespace qm {

class GameItemHasStar;
class Image;
class Text;

inline constexpr Color kOverweightColor{1, 0, 0, 1};

// A text from the devices' folder of terms.
std::string DeviceText(std::string_view term);
// "+2"; nothing for none.
std::string SubIndexCountText(int count);

void ShowDevice(GameItemHasStar& cell, const OwnedDevice& device);
void ShowNoDevice(GameItemHasStar& cell);

// One stat: its icon, title and value.
class Index : public Component {
public:
    void Describe(Fields& fields) override;

    // A value that rules the device out is red.
    void ShowIndex(IndexType type, std::string_view value, bool canSelect = true);

private:
    Ref<Image> iconImage;
    Ref<Text> titleText;
    Ref<Text> valueText;
};

// A device's cell, main stats, description and sub-indexes.
class DeviceSheet : public Component {
public:
    void Describe(Fields& fields) override;

    void DisplayDevice(const OwnedDevice& device, bool weightFits = true);

private:
    Ref<GameItemHasStar> selectedItem;
    Ref<Index> mainIndexPrefab;
    Ref<Index> subIndexPrefab;
    Ref<Node> mainIndexContainer;
    Ref<Node> subIndexContainer;
    Ref<Text> descriptionText;

    // A sheet may do without these.
    Ref<Text> nameText;
    Ref<Image> skillIcon;
    Ref<Node> emptySubIndexPrefab;  // Stands for a roll that is still to come.
};

}  // namespace qm
