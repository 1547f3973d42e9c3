#include "progress/DailyStarsBaseData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(DailyStarsBaseData, ID, FakeEndTime);

std::string DailyStarsBaseData::GetHash() const {
    return "daily";
}

}  // namespace vt
