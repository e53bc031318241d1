#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/image.h"

namespace qm {

// Pictures by address. The platform supplies the fetching; without it nothing loads.
namespace WebPictures {

// Answers with the picture, which is empty when it could not be had.
using Fetcher = std::function<void(const std::string& url, Callback<const Picture&> done)>;

void SetFetcher(Fetcher fetcher);
// The latest pictures are kept in memory, and for those `done` runs at once.
void Load(const std::string& url, Callback<const Picture&> done);

}  // namespace WebPictures

// An image that shows the picture at an address, and its own picture until that arrives or if it never does.
class WebImage : public Image {
public:
    void Describe(Fields& fields) override;

    // An answer to an earlier call is dropped, so a reused list cell never shows another's picture.
    void Load(std::string url);

    // Raised with whether the picture could be had.
    Signal<bool> onLoaded;

private:
    std::string wantedUrl;
    std::optional<Picture> standIn;
};

}  // namespace qm
