// The boss editor: for a phase boss chosen in the plane edit panel it loads the entry's gun patterns and
// health shares into the live boss, walks its phases and guns, edits each gun's share of the boss's health,
// and shows the boss's total attack and health for the entry's stat set.
#pragma once

#include <optional>
#include <vector>

#include "data/stage/stage_wave.h"
#include "tools/editor/hub/editor_panel.h"

namespace qm {

class AirplaneEditPanel;
class BossGun;
class BossNew;
class BulletSpawnerItem;
class Dropdown;
class Image;
class InputField;
class Text;

class EditBossPanel;

// One gun of the shown phase: its share of the boss's health in percent, and the button that picks it.
class InputHpBossGunItem : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    Ref<InputHpBossGunItem> Initialize(float hpLevel);
    void UpdateGunHP(const std::string& text);
    void Select();
    void Mark(bool chosen);

    Ref<EditBossPanel> owner;
    int GunIndex = 0;

private:
    Ref<InputField> HPPercentField;
    Ref<Image> imgbutton;
};

class EditBossPanel : public EditorPanel {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    // Edits the plane edit panel's boss for its entry.
    void BeginEdit();
    // Edits a boss for an entry that the caller keeps. The completed patterns are written into that entry,
    // and into nothing else.
    void BeginEdit(Ref<BossNew> boss, int id, StageEnemy* entry);
    void UpdatePhase(int phase);
    void SelectGun(int gun);
    void UpdateSum();
    void UpdateGunHP(int gun, const std::string& text);

    Ref<BossNew> EditingBoss;
    // The plane panel whose boss this is; the enemy page's when none has claimed this editor.
    Ref<AirplaneEditPanel> planes;

private:
    Ref<AirplaneEditPanel> Planes() const;
    Ref<BossGun> GunOf(int phase, int gun) const;
    void HideAllGuns() const;

    Ref<Dropdown> PhaseDropdown;
    std::vector<Ref<BulletSpawnerItem>> BulletSpawnerItems;
    std::vector<Ref<InputHpBossGunItem>> GunHPItems;
    Ref<Text> SumATKText;
    Ref<Text> SumHPText;

    int entryId = -1;
    int entrySetIndex = -1;
};

}  // namespace qm
