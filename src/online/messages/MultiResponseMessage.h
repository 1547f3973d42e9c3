#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "online/messages/GameMessage.h"
#include "platform/scene/Routine.h"

namespace vt {

/// One reply to a request that is answered item by item.
template <class T>
struct MRMCid {
    int32_t id = 0;
    int32_t count = 0;  ///< of the whole answer
    std::shared_ptr<T> obj;
};

/// The asking and asking again of a MultiResponseMessage, whatever its items are.
/// Its queued messages keep it alive, so the screen that asked may go.
class MultiResponseRequest : public std::enable_shared_from_this<MultiResponseRequest> {
public:
    /// Runs the request's builder on a new message.
    using Creator = std::function<GameMessage::Ptr(GameMessage& message, const GameMessage::PartIds& missingIds)>;

    virtual ~MultiResponseRequest() = default;

    /// Runs `finished` too, unless it has run.
    void Cancel();
    /// Whether any message of this request's type is queued.
    bool IsActive() const;

protected:
    MultiResponseRequest(GameMessage::Type responseType, Creator creator, std::function<void()> finished)
        : creator(std::move(creator)), finished(std::move(finished)), responseType(responseType) {}

    void Ask(const GameMessage::PartIds& missingIds, bool onlyHTTP);

    /// Keeps the reply's item, and gives the number of items that it announces.
    virtual int32_t Store(ByteView reply) = 0;
    virtual bool HasPart(int32_t id) const = 0;
    virtual int32_t StoredCount() const = 0;

private:
    bool Handler(ByteView reply);
    static Routine AskAgain(std::shared_ptr<MultiResponseRequest> request);
    bool IsSettled() const { return cancelled || StoredCount() >= count; }
    bool IsDue() const;
    GameMessage::PartIds MissingIds() const;
    void Finish();

    Creator creator;
    std::function<void()> finished;
    int32_t count = 0;
    GameMessage::Type responseType;
    std::weak_ptr<GameMessage> gm;  ///< the latest; the client's queue owns it
    GameMessage::Type ownType = GameMessage::Type::Ok;
    bool askingAgain = false;
    bool cancelled = false;
};

/// A request whose answer comes as one reply for each item, such as the rows of a leaderboard. Items that are lost on
/// the way are asked for again by number.
template <class T>
class MultiResponseMessage : public MultiResponseRequest {
public:
    using Processor = std::function<MRMCid<T>(ByteView reply)>;

    /// Asks at once. `finished` runs once: when every item is in, or on Cancel.
    static std::shared_ptr<MultiResponseMessage> Start(GameMessage::Type responseType, Creator creator,
                                                       Processor processor, std::function<void()> finished,
                                                       bool onlyHTTP = false) {
        std::shared_ptr<MultiResponseMessage> request(
            new MultiResponseMessage(responseType, std::move(creator), std::move(processor), std::move(finished)));
        request->Ask({}, onlyHTTP);
        return request;
    }

    std::map<int32_t, std::shared_ptr<T>> resultMap;  ///< by id

private:
    MultiResponseMessage(GameMessage::Type responseType, Creator creator, Processor processor,
                         std::function<void()> finished)
        : MultiResponseRequest(responseType, std::move(creator), std::move(finished)),
          processor(std::move(processor)) {}

    int32_t Store(ByteView reply) override {
        MRMCid<T> part = processor(reply);
        if (part.count > 0) {
            resultMap[part.id] = std::move(part.obj);
        }
        return part.count;
    }

    bool HasPart(int32_t id) const override { return resultMap.contains(id); }
    int32_t StoredCount() const override { return static_cast<int32_t>(resultMap.size()); }

    Processor processor;
};

}  // namespace vt
