#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"

namespace qm {

class Visual;

// A cut-out figure. Its bones are the nodes below it; a slot is a bone that draws, and shows one of the
// pictures (attachments) that the skin, or else the skin "default", has for it.
class Skeleton : public ClipPlayer {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { Dress(); }

    // Empty when there is none.
    Ref<Node> FindBone(std::string_view name) const { return node->Find(name); }

    const std::string& skin() const { return skinName; }
    bool HasSkin(std::string_view name) const { return skins && skins->contains(name); }
    // Slots keep their attachments, in the new skin's pictures. Raises for an unknown skin.
    void SetSkin(std::string_view name);
    // Each slot goes back to the first attachment listed for it.
    void SetSlotsToSetupPose();

    bool HasSlot(std::string_view slot) const;
    bool HasAttachment(std::string_view slot, std::string_view attachment) const;
    // Empty for an empty slot.
    std::string_view AttachmentOf(std::string_view slot);
    // False, and no change, when the slot or the attachment is missing.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    void ClearSlot(std::string_view slot);

    // The opacity of the whole figure.
    float alpha() const { return opacity; }
    void SetAlpha(float alpha);

private:
    // Pictures by attachment name. In content a lone picture stands for {"default": picture}.
    struct Attachments : OrderedMap<std::string, std::string> {
        void Read(const Source& source);
    };
    using Skin = OrderedMap<std::string, Attachments>;

    struct Slot {
        Ref<Visual> visual;
        std::string_view setup;
        std::string_view attachment;
    };

    // Finds the slots and shows them, the first time.
    void Dress();
    void Show(std::string_view name, const Slot& slot) const;
    const Attachments::value_type* Lookup(std::string_view slot, std::string_view attachment) const;

    std::shared_ptr<OrderedMap<std::string, Skin>> skins;
    std::string skinName = "default";

    OrderedMap<std::string_view, Slot> slots;
    std::vector<std::pair<Ref<Visual>, float>> restAlphas;
    float opacity = 1;
};

}  // namespace qm
