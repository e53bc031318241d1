/*
 * Gives item cells their shared behaviour: an owned count, overlays that can be switched one by
 * one, and stars with a grade frame for devices. Each overlay setter records its flag and then
 * switches its parts through ShowPart, so the flag holds even where the template lacks the part.
 * The count is refreshed on enabling and whenever a screen calls UpdateNumberItem.
 */
#include "core/widgets/game_item.h"

#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/base/format.h"
#include "engine/ui/ui_rect.h"

namespace qm {
namespace {

std::optional<int> OwnedCount(PreItemType type) {
    switch (type) {
        case PreItemType::Damange: return PlayerPrefsManager::playerPreItemAmmo();
        case PreItemType::Health: return PlayerPrefsManager::playerPreItemHealth();
        case PreItemType::Gold: return PlayerPrefsManager::playerPreItemGold();
        case PreItemType::DropItem: return PlayerPrefsManager::playerPreItemDrop();
        // Other types have no count, and UpdateNumberItem then leaves the text alone.
        default: return std::nullopt;
    }
}

}  // namespace

QM_REGISTER(GameItem);
QM_REGISTER(GameItemHasStar);

void GameItem::Describe(Fields& fields) {
    fields.Add("mainText", mainText);
    fields.Add("itemImage", itemImage);
    fields.Add("contentItem", contentItem);
    fields.Add("boxTransform", boxTransform);
    fields.Add("highlightObject", highlightObject);
    fields.Add("selectedObject", selectedObject);
    fields.Add("unavailableObject", unavailableObject);
    fields.Add("typeItem", typeItem);
    fields.Add("itemNumber", itemNumber);
    fields.Add("uniqueCardText", uniqueCardText);
    fields.Add("cardNumber", cardNumber);
    fields.Add("cardImg", cardImg);
    fields.Add("planeSprite", planeSprite);
    fields.Add("numberCard", numberCard);
    fields.Add("objectHideIncard", objectHideIncard);
}

void GameItem::UpdateNumberItem(int value) {
    const std::optional<int> owned = OwnedCount(typeItem);
    // The sum is for display and is not stored: 3 owned with a value of 2 shows 5, and the next
    // call with 0 shows 3 again.
    if (owned && itemNumber) itemNumber->SetText(ToText(SaturatingAdd(*owned, value)));
}

void GameItem::SetHighlight(bool value) {
    highlighted = value;
    ShowPart(highlightObject, value);
}

void GameItem::SetSelected(bool value) {
    selected = value;
    ShowPart(selectedObject, value);
}

void GameItem::SetUnavailable(bool value) {
    unavailable = value;
    // The card's progress follows the lock, so unlocking hides the number and the picture too.
    for (const Ref<Node>& part : {unavailableObject, cardNumber, cardImg}) ShowPart(part, value);
}

void GameItem::SetgameItemEmtry() {
    for (int i = 1; i < node->ChildCount(); ++i) Destroy(node->Child(i));
}

void GameItem::ShowPart(Ref<Node> part, bool shown) {
    if (part) part->SetActive(shown);
}

void GameItemHasStar::Describe(Fields& fields) {
    GameItem::Describe(fields);
    fields.Add("starObjects", starObjects);
    fields.Add("starBackground", starBackground);
    fields.Add("gradeImage", gradeImage);
    fields.Add("fusionText", fusionText);
}

void GameItemHasStar::DisplayStar(int level, DeviceGrade grade, bool noItem, DeviceNone item) {
    // Star i is lit up to and including the level: level 2 lights three stars, -1 none. Levels
    // past the last star light them all.
    for (int i = 0; i < Count(starObjects); ++i) starObjects[i]->node->SetActive(i <= level);
    // Without a grade image the star background is left untouched as well.
    if (!gradeImage) return;

    gradeImage->node->SetActive(level >= 0);
    if (level >= 0) {
        const DataManager& data = DataManager::Instance();
        // The grade is ignored when noItem is set, and item is ignored otherwise.
        gradeImage->SetPicture(noItem ? data.deviceNoneSprites.at(item) : data.deviceGradeSprites.at(grade));
    }
    if (starBackground) starBackground->node->SetActive(level != -1);
}

void GameItemHasStar::SetNativeImageSize() {
    itemImage->rect().SetAnchor({});
    itemImage->SetNativeSize();
    // The position is zeroed last, after the anchor and the size have been changed.
    itemImage->rect().SetAnchoredPosition({0, 0});
}

}  // namespace qm
