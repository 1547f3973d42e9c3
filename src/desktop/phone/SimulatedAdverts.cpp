/*
 * Lets whoever sits at the desktop decide how an advert ended. Load hands over a video object or
 * an error, and the object's Show asks a dialog whose buttons call the listener's handlers.
 * Answers of Start and Load go through MainThread::Post, so they do not run inside the call that
 * asked for them.
 */
#include "desktop/phone/SimulatedAdverts.h"

#include <utility>

#include "platform/core/async/MainThread.h"

namespace vt {
namespace {

class SimulatedVideo final : public RewardedVideo {
public:
    explicit SimulatedVideo(PhoneDialogs& dialogs) : dialogs(dialogs) {}

    void Show(Listener listener, Listener again) override {
        const auto watchTwice = [=](const std::string&) {
            WatchToEnd(listener, true);
            WatchToEnd(again, true);
        };
        dialogs.Ask({.app = "Advert",
                     .title = "Rewarded video",
                     .text = "A phone would play an advert here.",
                     .choices = {{"Watch the bonus too", watchTwice}}},
                    {.goAhead = "Watch to the end",
                     .succeed = [=](const std::string&) { WatchToEnd(listener, true); },
                     .fail = [=] { WatchToEnd(listener, false); },
                     .cancel = listener.onClosed});
    }

private:
    // The reward is reported before the closing, even for a failed watch, which passes false.
    // Cancelling skips this method and reports only the closing.
    static void WatchToEnd(const Listener& listener, bool isVerified) {
        listener.onReward(isVerified);
        listener.onClosed();
    }

    PhoneDialogs& dialogs;
};

}  // namespace

void SimulatedAdverts::Start(const Options& options, std::function<void(bool, const std::string&)> done) {
    const bool isKnown = !options.appId.empty();
    MainThread::Post(std::bind_front(done, isKnown, isKnown ? "started" : "no app id"));
}

void SimulatedAdverts::Load(const Slot&, LoadListener listener) {
    // A lasting loadError leaves firstLoadError unspent. With 3 and 5 set, loads fail with 3 until
    // loadError is cleared, then one fails with 5.
    if (const std::optional<int> error = loadError ? loadError : std::exchange(firstLoadError, std::nullopt)) {
        return MainThread::Post(std::bind_front(listener.onError, *error, "no video"));
    }

    MainThread::Post([listener, video = std::make_shared<SimulatedVideo>(dialogs)] {
        listener.onLoaded(video);
        listener.onCached(video);
    });
}

}  // namespace vt
