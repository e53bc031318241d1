#pragma once

#include "services/backend/rest_client.h"

namespace qm {

// The query by which the backend picks the settings for this player and version.
RestClient::Query PlayerQuery();

}  // namespace qm
