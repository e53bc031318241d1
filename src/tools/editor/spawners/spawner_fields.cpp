/*
 * Describes the gun form as a table and gives the form its access to a live gun. Each row ties a
 * name and a sub-panel to a pointer to a member of the gun, and the functions that read, write and
 * switch values work through that pointer, so an ordinary new setting needs a row and no new code.
 * Other functions decide which sub-panels suit a bullet and a move. Loading a preset uses the same
 * table to keep the gun's settings for moves the preset does not use.
 */
#include "tools/editor/spawners/spawner_fields.h"

#include <array>
#include <vector>

#include "engine/base/format.h"

namespace qm::spawner_form {

namespace {

using S = BulletSpawner;

// The kind must agree with the member's type: Toggle with bool, Integer with int, Decimal with
// float. The form picks the control by kind, while reading and writing go by the type, so a
// mismatched row would get a control that cannot change the gun. The name need not equal the
// member's (bulletDamaLevel writes bulletDamageLevel), but it also makes the row's text key, as in
// "gun_delay". The last value, where given, is the highest number accepted.
constexpr Field kFields[] = {
    {"delay", Kind::Decimal, Panel::Bullet, &S::delay},
    {"fireMaxDeltaTime", Kind::Decimal, Panel::Bullet, &S::fireMaxSpeed},
    {"fireMinDeltaTime", Kind::Decimal, Panel::Bullet, &S::fireMinSpeed},
    {"bulletLevel", Kind::Integer, Panel::Bullet, &S::bulletLevel, kMostAtOnce},
    {"bulletDeltaEuler", Kind::Decimal, Panel::Bullet, &S::bulletDeltaEuler},
    {"concurrentBullet", Kind::Integer, Panel::Bullet, &S::concurrentBullet, kMostAtOnce},
    {"concurrentBulletDelta", Kind::Decimal, Panel::Bullet, &S::concurrentBulletDelta},
    {"concurrentBulletDeltaEuler", Kind::Decimal, Panel::Bullet, &S::concurrentBulletDeltaEuler},
    {"distanceFromCenter", Kind::Decimal, Panel::Bullet, &S::distanceFromCenter},
    {"distanceXFromCenter", Kind::Decimal, Panel::Bullet, &S::distanceXFromCenter},
    {"findTarget", Kind::Toggle, Panel::Bullet, &S::findTarget},
    {"forceDirection", Kind::Toggle, Panel::Bullet, &S::forceDirection},
    {"addRotateEul", Kind::Decimal, Panel::Bullet, &S::addRotateEul},
    {"yoyoStype", Kind::Toggle, Panel::Bullet, &S::yoyoStype},
    {"bulletRandom", Kind::Toggle, Panel::Bullet, &S::bulletRandom},
    {"bulletMaxSpeed", Kind::Decimal, Panel::Bullet, &S::bulletMaxSpeed},
    {"bulletMinSpeed", Kind::Decimal, Panel::Bullet, &S::bulletMinSpeed},
    {"rotationZDelta", Kind::Decimal, Panel::Bullet, &S::rotationZDelta},
    {"bulletHP", Kind::Integer, Panel::Bullet, &S::bulletHP},
    {"bulletDamaLevel", Kind::Decimal, Panel::Bullet, &S::bulletDamageLevel},
    {"canHit", Kind::Toggle, Panel::Bullet, &S::canHit},
    {"stickToGun", Kind::Toggle, Panel::Bullet, &S::stickToGun},
    {"destroyOnhit", Kind::Toggle, Panel::Bullet, &S::destroyOnhit},
    {"bulletSpeed", Kind::Decimal, Panel::Bullet, &S::bulletSpeed},
    {"widthLaser", Kind::Decimal, Panel::Laser, &S::widthLaser},
    {"durationlaser", Kind::Decimal, Panel::Laser, &S::laserDuration},
    {"deltaTimeHit", Kind::Decimal, Panel::Laser, &S::deltaTimeHit},
    {"timeWarn", Kind::Decimal, Panel::Laser, &S::timeWarn},
    {"flyTimeMax", Kind::Decimal, Panel::Shell, &S::flyTimeMax},
    {"flyTimeMin", Kind::Decimal, Panel::Shell, &S::flyTimeMin},
    {"damaPercent", Kind::Decimal, Panel::Shell, &S::damaPercent},
    {"delayFind", Kind::Decimal, Panel::FindTarget, &S::delayFind},
    {"findTime", Kind::Integer, Panel::FindTarget, &S::findTime},
    {"distanceStopFind", Kind::Decimal, Panel::FindTarget, &S::distanceStopFind},
    {"stepSpeedSlowFast", Kind::Decimal, Panel::SlowFast, &S::stepSpeedSlowFast},
    {"faster", Kind::Toggle, Panel::SlowFast, &S::faster},
    {"backAndFaster", Kind::Toggle, Panel::SlowFast, &S::backAndFaster},
    {"delayBeforeFaster", Kind::Decimal, Panel::SlowFast, &S::delayBeforeFaster},
    {"findTargetSlowFast", Kind::Toggle, Panel::SlowFast, &S::findTargetSlowFast},
    {"deltaEuler", Kind::Decimal, Panel::Boomerang, &S::deltaEuler},
    {"deltaEulerMultiply", Kind::Decimal, Panel::Boomerang, &S::deltaEulerMultiply},
    {"rotateSpeed", Kind::Decimal, Panel::Boomerang, &S::rotateSpeed},
    {"rangeZiczac", Kind::Decimal, Panel::Ziczac, &S::rangeZiczac},
};

bool IsMovePanel(Panel panel) {
    return panel == Panel::FindTarget || panel == Panel::SlowFast || panel == Panel::Boomerang ||
           panel == Panel::Ziczac;
}

// The gun's values of the move panels, to be put back after a preset.
struct MoveValues {
    // Each value is stored with its row, whose address stays valid because the table is constant
    // and static.
    std::vector<std::pair<const Field*, std::variant<float, int, bool>>> values;

    // Copies the gun's move settings except those of one panel. With an empty exception no panel
    // compares equal, so all of them are copied.
    static MoveValues Of(const BulletSpawner& gun, const std::optional<Panel>& except) {
        MoveValues kept;
        for (const Field& field : kFields) {
            if (!IsMovePanel(field.panel) || field.panel == except) continue;
            std::visit([&](auto member) { kept.values.emplace_back(&field, gun.*member); }, field.member);
        }
        return kept;
    }
    void RestoreTo(BulletSpawner& gun) const {
        for (const auto& [field, value] : values) {
            std::visit(
                [&](auto member) {
                    using Value = std::remove_reference_t<decltype(gun.*member)>;
                    // The get cannot meet the wrong type: the value was stored through this same
                    // row's member, so both have the same type.
                    gun.*member = std::get<Value>(value);
                },
                field->member);
        }
    }
};

}  // namespace

std::span<const Field> Fields() {
    return kFields;
}

// The name must match exactly, capitals included; an unknown one gives null.
const Field* Find(std::string_view name) {
    for (const Field& field : kFields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

std::string Text(const BulletSpawner& gun, const Field& field) {
    return std::visit([&](auto member) { return ToText(gun.*member); }, field.member);
}

bool IsOn(const BulletSpawner& gun, const Field& field) {
    // get_if gives a pointer to the stored member pointer, hence the double star when it is
    // applied to the gun. A row of another type gives null and counts as off.
    const auto* member = std::get_if<bool BulletSpawner::*>(&field.member);
    return member != nullptr && gun.**member;
}

// Returns true when the gun was changed. Text that does not parse, or a bool row, leaves it
// untouched.
bool Write(BulletSpawner& gun, const Field& field, std::string_view text) {
    if (auto* member = std::get_if<float BulletSpawner::*>(&field.member)) {
        const std::optional<float> value = ParseFloat(text);
        if (!value) return false;
        gun.**member = *value;
        return true;
    }
    if (auto* member = std::get_if<int BulletSpawner::*>(&field.member)) {
        const std::optional<int> value = ParseInt(text);
        // A number above the limit is refused, not cut down to it. A limit of 0 means there is
        // none.
        if (!value || (field.most > 0 && *value > field.most)) return false;
        gun.**member = *value;
        return true;
    }
    return false;
}

void SetToggle(BulletSpawner& gun, const Field& field, bool on) {
    if (auto* member = std::get_if<bool BulletSpawner::*>(&field.member)) gun.**member = on;
}

// Moves without settings of their own fall to the default and give an empty value.
std::optional<Panel> MovePanel(BulletMoveType type) {
    switch (type) {
        case BulletMoveType::FindTarget: return Panel::FindTarget;
        case BulletMoveType::SlowFastForward: return Panel::SlowFast;
        case BulletMoveType::Boomerang: return Panel::Boomerang;
        case BulletMoveType::Ziczac: return Panel::Ziczac;
        default: return std::nullopt;
    }
}

// Bullet and shell settings exclude each other, but a laser shows its own panel beside the bullet
// one. The move's panel is added whatever the bullet: a laser with Boomerang gives Laser, Bullet
// and Boomerang, a shell with Ziczac gives Shell and Ziczac.
std::array<bool, kPanelCount> VisiblePanels(bool laser, bool shell, BulletMoveType type) {
    std::array<bool, kPanelCount> visible{};
    visible[static_cast<int>(Panel::Laser)] = laser;
    visible[static_cast<int>(Panel::Bullet)] = !shell;
    visible[static_cast<int>(Panel::Shell)] = shell;
    if (const std::optional<Panel> move = MovePanel(type)) visible[static_cast<int>(*move)] = true;
    return visible;
}

void ApplyPreset(BulletSpawner& gun, const BulletSpawnerData& preset, bool laser) {
    // Must be copied before UpdateData runs, as that changes the gun. A preset moving by
    // FindTarget leaves delayFind, findTime and distanceStopFind out of the copy, so they stay as
    // UpdateData sets them, while a rangeZiczac of 2 in the gun is put back as 2. For a laser, the
    // settings of all four moves are put back. The move type itself is not in the table and so is
    // not restored.
    const MoveValues kept = MoveValues::Of(gun, laser ? std::nullopt : MovePanel(preset.typeMove));
    gun.UpdateData(preset, -1, -1, nullptr);
    kept.RestoreTo(gun);
}

}  // namespace qm::spawner_form
