#pragma once

#include <string>

#include "race/record/CarRecordSave.h"

namespace vt {

/// A run in the first race of the first league, straight ahead from the origin at ten metres a sample.
/// The driver's name and account id are both `driver`.
CarRecordSave SampleRun(const std::string& driver, int32_t slot, float seconds, int samples = 200);

}  // namespace vt
