#pragma once

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "platform/core/codec/Bytes.h"

namespace vt {

/// Takes the messages that no request waits for: the runs of other players, which it stores for the races to come.
class DefaultHandlers : public MPBehaviour {
public:
    static bool LeagueRaceHandler(ByteView data);

    Singleton<DefaultHandlers> singleton{{.KeepAcrossLoads = true}};

private:
    void OnStart() override;

    static Routine RegisterWithClient();
};

}  // namespace vt
