#pragma once

#include <string>

#include "engine/base/callback.h"

namespace qm {

class Picture;

// Fetches a picture from an http(s) address, or from a cache of bounded size in the data folder. The picture
// is empty when it could not be had. This is what WebPictures::SetFetcher takes.
void DownloadPicture(const std::string& url, Callback<const Picture&> done);

}  // namespace qm
