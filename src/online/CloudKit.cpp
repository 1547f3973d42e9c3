#include "online/CloudKit.h"

#include <utility>

#include "platform/core/text/Strings.h"
#include "platform/device/Device.h"

namespace vt {

std::string CloudKit::GetVersionDescription() {
    const std::string& version = Device::Current().appVersion;
    return version + "(" + Split(version, ".").back() + ")";
}

std::string CloudKit::GetSchemaUrl() {
    if (std::string link = std::exchange(Device::Current().openingLink, ""); !link.empty()) {
        schemaUrl = std::move(link);
    }
    // TODO(online): read the phone's clipboard.
    return schemaUrl;
}

}  // namespace vt
