#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/utilities/LHelp.h"
#include "platform/core/async/MainThread.h"
#include "platform/core/json/Json.h"

namespace vt {

/// The files in which one kind of event keeps what is too large for the profile: packed JSON, one file for each id.
class EventStateFiles {
public:
    explicit constexpr EventStateFiles(std::string_view prefix) : prefix(prefix) {}

    /// A name within the data folder. Ids come from the server, so whatever could lead out of the folder is escaped.
    std::string NameOf(std::string_view id) const;

    /// None for a file that is missing or damaged.
    template <class State>
    std::shared_ptr<State> Read(std::string_view id) const {
        try {
            return Json::Read<std::shared_ptr<State>>(LHelp::GetCompressedOrNormalString(NameOf(id)));
        } catch (const std::runtime_error&) {
            return nullptr;
        }
    }

    /// A failure leaves the old file and is logged, and a full device is reported to the player.
    void Write(std::string_view id, std::string_view json) const;
    /// Deletes the files of other ids of this kind. It looks at most once a minute.
    void CleanUp(std::string_view exceptID);

private:
    std::string_view prefix;
    float nextCleanup = 0;    ///< by the real time of the run of the game that set it
    MainThread::Run run = 0;  ///< that run
};

}  // namespace vt
