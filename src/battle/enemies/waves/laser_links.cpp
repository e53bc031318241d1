/*
 * Turns a wave's link texts into pairs of plane numbers, lights a pair's beam when its later plane
 * is sent, and puts it out when either plane goes. Light has to be called after each plane is sent
 * and before the next, since it looks only at links that end in the newest one.
 */
#include "battle/enemies/waves/laser_links.h"

#include "battle/player/guns/laser_bullet.h"
#include "battle/player/units/airplane.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"

namespace qm {

void LaserLinks::Reset(std::span<const std::string> texts) {
    links.clear();
    for (const std::string& text : texts) {
        const std::vector<std::string> parts = Split(text, ',', EmptyParts::Drop);
        if (parts.size() != 2) continue;
        const std::optional<int> a = ParseInt(parts[0]);
        const std::optional<int> b = ParseInt(parts[1]);
        if (!a || !b || *a == *b || *a < 0 || *b < 0) continue;

        // Sorting the pair makes "3,1" and "1,3" the same link, and keeps earlier in range
        // whenever later is.
        const Link link{std::min(*a, *b), std::max(*a, *b), nullptr, nullptr};
        std::erase_if(links,
                      [&](const Link& l) { return l.earlier == link.earlier && l.later == link.later; });
        links.push_back(link);
    }
}

void LaserLinks::Light(std::span<const Ref<Airplane>> planes, Ref<LaserBullet> prefab) {
    for (Link& link : links) {
        // With planes 0, 1 and 2 sent, only links whose later number is 2 pass.
        if (link.later != Count(planes) - 1) continue;
        const Ref<Airplane> source = planes[link.later];
        const Ref<Airplane> target = planes[link.earlier];
        if (!source || !target || !target->node->IsActive()) continue;

        const Vec2 from = source->node->Position();
        const float heading = AngleOf(target->node->Position() - from);
        link.carrier = source;
        link.beam = prefab->GetPooledInstance<LaserBullet>(from, heading, source->node, false);
        link.beam->tailPos = target->node;
        link.beam->node->SetActive(true);
    }
}

void LaserLinks::Cut(int plane) {
    for (Link& link : links) {
        if (!link.beam || (link.earlier != plane && link.later != plane)) continue;
        // Emptied before the check below, so a later Cut does not touch a beam this link no longer
        // holds.
        const Ref<LaserBullet> beam = std::exchange(link.beam, nullptr);
        // One that went out by itself may be serving another link by now.
        if (!link.carrier || beam->node->Parent() != link.carrier->node) continue;
        beam->tailPos = nullptr;
        beam->Recall();
    }
}

}  // namespace qm
