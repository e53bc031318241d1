/*
 * Answers Device::AppVersion with QUILLMERE_VERSION, which must convert to a std::string.
 */
#include "platform/device.h"

namespace qm {

std::string Device::AppVersion() {
    return QUILLMERE_VERSION;
}

}  // namespace qm
