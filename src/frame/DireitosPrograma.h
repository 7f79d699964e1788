#pragma once

namespace tulva::platform {
class Connection;
}

namespace tulva::frame {

// Insert, update and delete rights of the current program, as the session package keeps them
// (TULVA.PKG_TULVA get_NO_INSERT, get_NO_UPDATE, get_NO_DELETE): 1 denies, Null counts as 0.
struct DireitosPrograma {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

DireitosPrograma LeDireitosPrograma(platform::Connection& banco);

} // namespace tulva::frame
