/*
 * Hands out the folders of the open Storage by reference; a call throws std::logic_error while
 * none is open.
 */
#include "platform/storage/Files.h"

#include "platform/storage/Storage.h"

namespace vt {

const WritableFolder& Files::Data() {
    return Storage::Current().data;
}

const WritableFolder& Files::Cache() {
    return Storage::Current().cache;
}

const Folder& Files::Streaming() {
    return Storage::Current().streaming;
}

}  // namespace vt
