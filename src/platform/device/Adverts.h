#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vt {

/// A video that is ready to be shown once.
class RewardedVideo {
public:
    struct Listener {
        /// Comes before the close, and only for a video that was watched to its end.
        std::function<void(bool isValid)> onReward;
        std::function<void()> onClosed;
    };

    virtual ~RewardedVideo() = default;

    /// `again` hears of the bonus video, which the network may offer after this one.
    virtual void Show(Listener listener, Listener again) = 0;
};

/// The network that supplies rewarded videos.
class Adverts {
public:
    struct Options {
        std::string appId;
        std::string appName;
        bool usesMediation = false;
        bool isDebug = false;
    };

    /// A place for upright videos with sound.
    struct Slot {
        std::string codeId;
        std::string userId;
    };

    struct LoadListener {
        std::function<void(int code, const std::string& message)> onError;
        std::function<void(std::shared_ptr<RewardedVideo>)> onLoaded;
        /// After `onLoaded`, once the video is on the device.
        std::function<void(std::shared_ptr<RewardedVideo>)> onCached;
    };

    virtual void Start(const Options& options, std::function<void(bool started, const std::string& message)> done) = 0;
    virtual void Load(const Slot& slot, LoadListener listener) = 0;

protected:
    ~Adverts() = default;
};

}  // namespace vt
