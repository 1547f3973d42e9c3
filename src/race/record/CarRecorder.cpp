#include "race/record/CarRecorder.h"

namespace vt {

void CarRecorder::OnPhysicsStep() {
    if (recording) {
        Sample();
    }
}

void CarRecorder::OnLateFrame() {
    if (playing) {
        Play();
    }
}

}  // namespace vt
