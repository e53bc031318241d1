/*
 * Gives each slot's visual the picture that the current skin, or else the default one, has for the
 * slot's attachment. Dress fills the slot table once from all skins, and the methods that switch
 * attachments or skins call it before they touch the table. They then go through Show, which finds
 * the picture by way of Lookup. Opacity is separate, a factor on remembered alphas.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

#include "engine/tween/visual.h"

namespace qm {
namespace {

constexpr std::string_view kDefault = "default";

}  // namespace

QM_REGISTER(Skeleton);

void Skeleton::Attachments::Read(const Source& source) {
    if (source.IsText()) {
        (*this)[std::string(kDefault)] = source.Text();
    } else {
        source.Into<OrderedMap>(*this);
    }
    // Dress takes the first entry without a check, so an empty list must not get through.
    if (empty()) source.Reject("a slot needs an attachment");
}

void Skeleton::Describe(Fields& fields) {
    ClipPlayer::Describe(fields);
    fields.Add("skins", skins);
    fields.Add("skin", skinName);
    fields.Operation("SetSkin", &Skeleton::SetSkin);
}

void Skeleton::SetSkin(std::string_view name) {
    if (!HasSkin(name)) Fail("'{}' has no skin {}", node->name, name);
    // Stored before Dress, so that a table filled only now already shows the new skin; the loop
    // serves slots that were there before.
    skinName = name;
    Dress();
    for (const auto& [slotName, slot] : slots) Show(slotName, slot);
}

void Skeleton::SetSlotsToSetupPose() {
    Dress();
    for (auto& [name, slot] : slots) {
        slot.attachment = slot.setup;
        Show(name, slot);
    }
}

bool Skeleton::HasSlot(std::string_view slot) const {
    return skins && std::any_of(skins->begin(), skins->end(),
                                [&](const auto& skin) { return skin.second.contains(slot); });
}

bool Skeleton::HasAttachment(std::string_view slot, std::string_view attachment) const {
    return Lookup(slot, attachment) != nullptr;
}

std::string_view Skeleton::AttachmentOf(std::string_view slot) {
    Dress();
    return HasSlot(slot) ? slots.at(slot).attachment : std::string_view();
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const auto* found = Lookup(slot, attachment);
    if (found == nullptr) return false;
    Dress();
    // Keeps a view of the key inside `skins`, not of the caller's text, which may not live as long
    // as the slot.
    slots.at(slot).attachment = found->first;
    Show(slot, slots.at(slot));
    return true;
}

void Skeleton::ClearSlot(std::string_view slot) {
    if (!HasSlot(slot)) return;
    Dress();
    slots.at(slot).attachment = {};
    Show(slot, slots.at(slot));
}

void Skeleton::SetAlpha(float alpha) {
    if (alpha == opacity) return;
    // Remembered before the first change, so that factors don't pile up: a visual at 0.8 goes to
    // 0.4 for an alpha of 0.5, and back to 0.8 for 1.
    if (restAlphas.empty()) {
        for (const Ref<Visual>& visual : node->GetAllInChildren<Visual>(Search::IncludeInactive)) {
            restAlphas.emplace_back(visual, visual->alpha());
        }
    }
    opacity = alpha;
    for (const auto& [visual, restAlpha] : restAlphas) {
        if (visual) visual->SetAlpha(restAlpha * opacity);
    }
}

void Skeleton::Dress() {
    if (!skins || !slots.empty()) return;
    for (const auto& skin : *skins) {
        for (const auto& [name, attachments] : skin.second) {
            // The first skin that lists a slot decides its setup attachment; later skins only add
            // slots not met yet.
            if (slots.contains(name)) continue;
            const Ref<Node> bone = name == node->name ? node : FindBone(name);
            if (!bone || !bone->Get<Visual>())
                Fail("the slot {} of '{}' is no node that draws", name, node->name);
            const std::string_view first = attachments.begin()->first;
            slots[name] = {bone->Get<Visual>(), first, first};
            Show(name, slots[name]);
        }
    }
}

void Skeleton::Show(std::string_view name, const Slot& slot) const {
    const auto* found = Lookup(name, slot.attachment);
    slot.visual->ShowPicture(found ? std::string_view(found->second) : std::string_view());
}

const Skeleton::Attachments::value_type* Skeleton::Lookup(std::string_view slot,
                                                          std::string_view attachment) const {
    // A skin that has the slot but lacks this attachment still falls back to the default skin.
    for (const std::string_view name : {std::string_view(skinName), kDefault}) {
        const Attachments* attachments = HasSkin(name) ? skins->at(name).Find(slot) : nullptr;
        if (attachments == nullptr) continue;
        for (const auto& entry : *attachments) {
            if (entry.first == attachment) return &entry;
        }
    }
    return nullptr;
}

}  // namespace qm
