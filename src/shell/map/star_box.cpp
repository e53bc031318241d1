#include "shell/map/star_box.h"

#include "data/data_manager.h"
#include "data/player_prefs_manager.h"

namespace qm {

StarBoxProgress StarBoxProgress::Of(std::span<const StarBoxGifts> boxes, int boxesOpened, int totalStars) {
    if (boxes.empty()) return {};
    const int next = std::clamp(boxesOpened, 0, Count(boxes) - 1);
    const int start = next > 0 ? boxes[next - 1].starNumber : 0;
    const int needed = boxes[next].starNumber - start;
    if (boxesOpened >= Count(boxes)) return {&boxes[next], needed, needed, false};
    return {&boxes[next], totalStars - start, needed, totalStars >= boxes[next].starNumber};
}

StarBoxProgress StarBoxProgress::Current() {
    return Of(DataManager::Instance().starBoxGifts, PlayerPrefsManager::starBoxProgress(),
              PlayerPrefsManager::PlayerTotalStar());
}

// Stars beyond the box's count go towards the next box, so a box that can be opened reads full, not "8/6".
std::string StarBoxProgress::Label() const {
    return fmt::format("{}/{}", std::min(stars, starsNeeded), starsNeeded);
}

}  // namespace qm
