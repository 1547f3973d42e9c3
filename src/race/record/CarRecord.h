#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/core/codec/Bytes.h"
#include "platform/core/math/Half.h"
#include "platform/core/math/Types.h"

namespace vt {

/// A racing condition that switched on or off during a run.
struct RecordEvent {
    uint16_t Time = 0;  ///< seconds since the car's start, as a half-precision number
    int8_t Event = 0;   ///< the condition's number, negated when it switched off

    RecordEvent() = default;
    RecordEvent(uint16_t time, int8_t event) : Time(time), Event(event) {}
    RecordEvent(float time, int32_t condition, bool enabled)
        : Time(FloatToHalf(time)), Event(static_cast<int8_t>(enabled ? condition : -condition)) {}

    float T() const { return HalfToFloat(Time); }
    /// A MetaModifierConditioned::Condition.
    int32_t E() const { return std::abs(Event); }
    bool Enabled() const { return Event > 0; }
};

/// A run as it is played back, and its compact form: three bytes a step, scaled by the run's longest step.
struct CarRecord {
    std::vector<Vec3> pos;  ///< of the car's centre, evenly spread over `length`
    std::vector<Vec3> nosePos;
    std::vector<RecordEvent> events;
    float length = 0;  ///< seconds from the start to the last sample

    CarRecord() = default;
    CarRecord(std::vector<Vec3> pos, std::vector<Vec3> nosePos, std::vector<RecordEvent> events, float length);
    /// Throws MalformedDataError.
    explicit CarRecord(ByteView data);

    /// Throws std::logic_error for a run without samples.
    Bytes Encode() const;
    static Vec3 ReadFistPositionFrom(ByteView data);

    /// Whether a ghost can follow it: it lasts, has two samples of each kind, and every number is finite.
    bool IsPlayable() const;

    static uint8_t EncodeDFloat(float realV, float prevV, float maxDiff);
    static float DecodeDFloat(uint8_t v, float maxDiff);

    // Steering headings in degrees, which travel beside a run at one byte each.
    static Bytes EncodeControls(std::span<const float> headings);
    static std::vector<float> DecodeControls(ByteView controls);
};

}  // namespace vt
