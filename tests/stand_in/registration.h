#pragma once

namespace quistrel::stand_in {

// Registers StandInCad.exe as the CAD application's automation server. Throws, having changed
// nothing, anywhere but under Wine and wherever another server is registered.
void RegisterServer();

}  // namespace quistrel::stand_in
