#include "platform/core/text/Collation.h"

#include <memory>

#include <unicode/coll.h>

#include "platform/core/text/IcuStatus.h"

namespace vt {

int Collate(std::string_view left, std::string_view right) {
    IcuStatus status;
    static const std::unique_ptr<const icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale::getRoot(), status));
    status.assertSuccess();
    return collator->compareUTF8(left, right, status);
}

}  // namespace vt
