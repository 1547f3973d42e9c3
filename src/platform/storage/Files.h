#pragma once

#include "platform/storage/Folder.h"

namespace vt {

/// The folders of the open Storage.
class Files {
public:
    /// What must be kept: recorded runs and event states.
    static const WritableFolder& Data();

    /// What can be made again.
    static const WritableFolder& Cache();

    /// What ships with the game.
    static const Folder& Streaming();
};

}  // namespace vt
