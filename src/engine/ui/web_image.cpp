/*
 * Gets pictures by address and shows them in an image. WebImage::Load puts the image's own picture
 * back, notes the address and asks WebPictures, which answers from its shared store or turns to
 * the fetcher.
 */
#include "engine/ui/web_image.h"

#include <deque>

#include "engine/base/run_state.h"

namespace qm {

QM_REGISTER(WebImage);

namespace {

constexpr size_t kMostKept = 64;

struct Library {
    WebPictures::Fetcher fetcher;
    std::deque<std::pair<std::string, Picture>> kept;
};

}  // namespace

void WebPictures::SetFetcher(Fetcher fetcher) {
    RunState<Library>().fetcher = std::move(fetcher);
}

void WebPictures::Load(const std::string& url, Callback<const Picture&> done) {
    Library& library = RunState<Library>();
    for (const auto& [address, picture] : library.kept) {
        // `done` gets a copy, so it does not depend on the entry staying in `kept`.
        if (address == url) return done(Picture(picture));
    }
    if (url.empty() || !library.fetcher) return done({});
    library.fetcher(url, {WholeRun(), [&library, url, done](const Picture& picture) {
                              if (picture) library.kept.emplace_back(url, picture);
                              // The oldest arrival goes first, however often it was used.
                              if (library.kept.size() > kMostKept) library.kept.pop_front();
                              done(picture);
                          }});
}

void WebImage::Describe(Fields& fields) {
    Image::Describe(fields);
    fields.Add("onLoaded", onLoaded);
    fields.Operation("Load", &WebImage::Load);
}

void WebImage::Load(std::string url) {
    // This is taken on the first call only, since later the image may show a loaded picture.
    if (!standIn) standIn = picture();
    SetPicture(*standIn);
    // This must precede the call below, as a kept picture answers at once and is compared with it.
    wantedUrl = url;
    WebPictures::Load(url, {this, [this, url](const Picture& loaded) {
                                if (url != wantedUrl) return;
                                if (loaded) SetPicture(loaded);
                                onLoaded.Emit(static_cast<bool>(loaded));
                            }});
}

}  // namespace qm
