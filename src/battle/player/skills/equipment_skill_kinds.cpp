/*
 * Turns a level's number into an effect on the battle and into the text that describes it. A
 * template answers Description and the bonus queries for whatever itemLevel it is handed, while an
 * attached copy acts with its own level, through Perform, or through Activating when the run has
 * to last. Lasting effects sit on host, on a shield or in PlayerPrefsManager, outside the skill,
 * and Deactivate takes them back. The level tables are read with at(), so a level outside them
 * throws std::out_of_range.
 */
#include "battle/player/skills/equipment_skill_kinds.h"

#include "battle/player/buff_indicator.h"
#include "battle/player/player.h"
#include "battle/player/skills/shield.h"
#include "battle/player/skills/timed_skill.h"
#include "data/player_prefs_manager.h"
#include "engine/text/localization.h"

namespace qm {
namespace {

std::string Percent(float fraction) {
    return ToText(fraction, "P0");
}

// Both placeholders are passed whatever the key, so a caller without a time leaves SECONDS at 0.
std::string Sentence(const char* key, const std::string& number, float seconds = 0) {
    return Localize(std::string(DeviceData::kTermFolder) + key, {{"NUMBER", number}, {"SECONDS", seconds}});
}

// Starts with a line break because it is appended to a finished sentence.
std::string CooldownLine(float cooldown) {
    return "\n <color=teal>" + Localize("Equipment and Weapon/cd seconds", cooldown) + "</color>";
}

}  // namespace

QM_REGISTER(EquipmentSkillAtkBonus);

void EquipmentSkillAtkBonus::Describe(Fields& fields) {
    EquipmentSkill::Describe(fields);
    fields.Require("atkBonusLevels", atkBonusLevels);
}

std::string EquipmentSkillAtkBonus::Description(int itemLevel) const {
    return Sentence("equipment skill atk bonus description", Percent(atkBonusLevels.at(itemLevel)));
}

// Adds to what is already there, so items sum: 0.1 and 0.2 make 0.3. It reads only the template's
// table, and no host is needed.
void EquipmentSkillAtkBonus::AddBonuses(PlaneBonuses& bonuses, int itemLevel) const {
    bonuses.atkBonus += atkBonusLevels.at(itemLevel);
}

QM_REGISTER(EquipmentSkillHpBonus);

void EquipmentSkillHpBonus::Describe(Fields& fields) {
    EquipmentSkill::Describe(fields);
    fields.Require("hpBonusLevels", hpBonusLevels);
}

std::string EquipmentSkillHpBonus::Description(int itemLevel) const {
    return Sentence("equipment max hp plane description", Percent(hpBonusLevels.at(itemLevel)));
}

void EquipmentSkillHpBonus::AddBonuses(PlaneBonuses& bonuses, int itemLevel) const {
    bonuses.hpBonus += hpBonusLevels.at(itemLevel);
}

QM_REGISTER(EquipmentSkillDamageReduce);

void EquipmentSkillDamageReduce::Describe(Fields& fields) {
    EquipmentSkill::Describe(fields);
    fields.Require("damageReduceLevels", damageReduceLevels);
}

std::string EquipmentSkillDamageReduce::Description(int itemLevel) const {
    return Sentence("equipment reduce damage description", Percent(damageReduceLevels.at(itemLevel)));
}

void EquipmentSkillDamageReduce::AddBonuses(PlaneBonuses& bonuses, int itemLevel) const {
    bonuses.dmgReduce += damageReduceLevels.at(itemLevel);
}

// This number never goes through AddBonuses; it is read with PetBonus.
QM_REGISTER(EquipmentSkillAtkPet);

void EquipmentSkillAtkPet::Describe(Fields& fields) {
    EquipmentSkill::Describe(fields);
    fields.Require("atkPetLevels", atkPetLevels);
}

std::string EquipmentSkillAtkPet::Description(int itemLevel) const {
    return Sentence("equipment atk for support description", Percent(atkPetLevels.at(itemLevel)));
}

// Like the pet's number, this one stays out of PlaneBonuses and is read with CapacityBonus.
QM_REGISTER(EquipmentSkillCapacity);

void EquipmentSkillCapacity::Describe(Fields& fields) {
    EquipmentSkill::Describe(fields);
    fields.Require("capacityLevels", capacityLevels);
}

std::string EquipmentSkillCapacity::Description(int itemLevel) const {
    return Sentence("equipment max capacity description", Percent(capacityLevels.at(itemLevel)));
}

QM_REGISTER(EquipmentSkillBuffAtk);

void EquipmentSkillBuffAtk::Describe(Fields& fields) {
    EquipmentSkill::Describe(fields);
    // One amount serves all levels; a higher level changes only how long it lasts.
    fields.Add("amount", amount);
    fields.Require("durationLevels", durationLevels);
}

std::string EquipmentSkillBuffAtk::Description(int itemLevel) const {
    return Sentence("equipment atk in seconds description", Percent(amount), durationLevels.at(itemLevel)) +
           CooldownLine(cooldown);
}

Routine EquipmentSkillBuffAtk::Activating() {
    host->UpdateBulletDamage(amount);
    host->upgradeEff->SetActive(true);
    // The wait is what makes the bonus last: ActivateOnce and ActivateChain go on to Deactivate as
    // soon as this routine ends.
    co_await Seconds(durationLevels.at(level));
}

// Has to undo both steps of Activating, the damage and the upgrade effect.
void EquipmentSkillBuffAtk::Deactivate() {
    host->UpdateBulletDamage(0);
    host->upgradeEff->SetActive(false);
}

QM_REGISTER(EquipmentSkillBuffHP);

void EquipmentSkillBuffHP::Describe(Fields& fields) {
    EquipmentSkill::Describe(fields);
    fields.Require("amountLevels", amountLevels);
}

std::string EquipmentSkillBuffHP::Description(int itemLevel) const {
    return Sentence("equipment hp in seconds description", Percent(amountLevels.at(itemLevel))) +
           CooldownLine(cooldown);
}

void EquipmentSkillBuffHP::Perform() {
    // Rounds down: 0.15 of 333 points is 49.95 and heals 49. On a tiny plane 0.1 of 5 gives 0, and
    // HealHost still shows its effect.
    HealHost(FloorToInt(amountLevels.at(level) * host->maxHealthPoint));
}

QM_REGISTER(EquipmentSkillRegen);

void EquipmentSkillRegen::Describe(Fields& fields) {
    EquipmentSkill::Describe(fields);
    fields.Require("amountLevels", amountLevels);
}

std::string EquipmentSkillRegen::Description(int itemLevel) const {
    // The time in the text is reload, the pause of a chain, so it matches the play only when type
    // is PassiveLoop.
    return Sentence("equipment skill regen description", ToText(amountLevels.at(itemLevel)), reload);
}

void EquipmentSkillRegen::Perform() {
    // Goes straight to Heal and not through HealHost, so this code asks for no heal effect and
    // leaves the health indicator alone.
    host->Heal(amountLevels.at(level));
}

QM_REGISTER(EquipmentSkillInvincible);

void EquipmentSkillInvincible::Describe(Fields& fields) {
    EquipmentSkill::Describe(fields);
    fields.Require("durationLevels", durationLevels);
}

std::string EquipmentSkillInvincible::Description(int itemLevel) const {
    return Sentence("equipment skill invincible description", ToText(durationLevels.at(itemLevel))) +
           CooldownLine(cooldown);
}

// Two clocks run here. The spawner counts in whole steps, so with a step of 2 a duration of 5
// would hold its shield for 6 seconds; this routine waits exactly 5, and the Deactivate that
// follows an Active run closes the shield then.
Routine EquipmentSkillInvincible::Activating() {
    host->shieldSpawner->Activate(durationLevels.at(level));
    co_await Seconds(durationLevels.at(level));
}

void EquipmentSkillInvincible::Deactivate() {
    host->shieldSpawner->Deactive();
}

QM_REGISTER(EquipmentSkillShieldOnce);

void EquipmentSkillShieldOnce::Describe(Fields& fields) {
    EquipmentSkill::Describe(fields);
    fields.Require("durationLevels", durationLevels);
    fields.Require("shield", shield);
}

std::string EquipmentSkillShieldOnce::Description(int itemLevel) const {
    return Sentence("equipment skill shield once description", ToText(durationLevels.at(itemLevel)));
}

Routine EquipmentSkillShieldOnce::Activating() {
    shield->node->SetActive(true);
    BuffIndicator::Shield().Show();
    // Shield::Hit deactivates the node when the health runs out, and that is the signal awaited
    // here. Until then the run counts as under way, so another Activate does nothing.
    co_await Until([this] { return !shield->node->IsActiveSelf(); });
    // Counted from the break, not from the start. In a chain the reload comes on top: 8 seconds
    // here and a reload of 2 bring the next barrier about 10 seconds after the break.
    co_await Seconds(durationLevels.at(level));
}

void EquipmentSkillShieldOnce::Deactivate() {
    shield->node->SetActive(false);
}

QM_REGISTER(EquipmentSkillEnemyBulletSpeed);

void EquipmentSkillEnemyBulletSpeed::Describe(Fields& fields) {
    EquipmentSkill::Describe(fields);
    fields.Require("enemyBulletSpeedLevels", enemyBulletSpeedLevels);
}

std::string EquipmentSkillEnemyBulletSpeed::Description(int itemLevel) const {
    // The table holds a negative fraction for a slowdown, and the sign is turned for the text:
    // -0.2 is shown as a reduction of 0.2.
    return Sentence("equipment reduce bullet speed description",
                    Percent(-enemyBulletSpeedLevels.at(itemLevel)));
}

// Sets the factor outright, so runs do not compound: -0.2 gives 0.8 each time. Only Perform is
// overridden, so an Active or PassiveLoop run would be undone a frame later; PassiveOnce keeps the
// change.
void EquipmentSkillEnemyBulletSpeed::Perform() {
    PlayerPrefsManager::enemyBulletSpeed.Set(1 + enemyBulletSpeedLevels.at(level));
}

// Returns to the neutral factor and not to an earlier value. Detach does not call this, so a
// lasting change needs its own Deactivate first.
void EquipmentSkillEnemyBulletSpeed::Deactivate() {
    PlayerPrefsManager::enemyBulletSpeed.Set(1);
}

QM_REGISTER(EquipmentSkillMapSpeed);

void EquipmentSkillMapSpeed::Describe(Fields& fields) {
    EquipmentSkill::Describe(fields);
    fields.Require("mapSpeedLevels", mapSpeedLevels);
}

std::string EquipmentSkillMapSpeed::Description(int itemLevel) const {
    return Sentence("equipment skill map speed description", Percent(mapSpeedLevels.at(itemLevel)));
}

// The same scheme as for enemy bullets, on another shared setting: 0.5 gives a factor of 1.5.
void EquipmentSkillMapSpeed::Perform() {
    PlayerPrefsManager::mapSpeed.Set(1 + mapSpeedLevels.at(level));
}

void EquipmentSkillMapSpeed::Deactivate() {
    PlayerPrefsManager::mapSpeed.Set(1);
}

}  // namespace qm
