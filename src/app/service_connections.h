#pragma once

namespace qm {

// Joins the backend's services to the saved state below them and the features above.
void ConnectServices();

}  // namespace qm
