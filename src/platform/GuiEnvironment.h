#pragma once

namespace tulva::platform {

// Before the application object exists: windows go offscreen where there is no display, and Qt
// gets a private runtime folder when the session has none.
void PrepareGuiEnvironment();

} // namespace tulva::platform
