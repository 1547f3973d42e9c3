#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "online/messages/GameMessage.h"
#include "online/network/SplitMessage.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/UdpSocket.h"

namespace vt {

/// The client of the game servers. Features queue messages here and are called back from its frame step; it finds a
/// server, resends, splits and joins, and goes over to HTTP when datagrams do not get through. It never troubles the
/// player: whatever fails is logged and tried again.
///
/// Everything runs on the main thread but ReceivedHandler.
class MVNetwork : public MPBehaviour {
public:
    enum class State : int32_t { NONETWORK, DISCOVERING, DISCOVERED };
    using NetworkMode = vt::NetworkMode;

    struct Host {
        std::string name;
        int32_t port = 0;
    };

    static constexpr size_t MAXUDPSIZE = 512;  ///< bytes
    static constexpr bool kUnique = true;

    // The queue (MVNetwork.cpp).

    /// With `uniqueType`, it is dropped when one of its kind is queued already.
    void SendMessage(GameMessage::Ptr message, bool uniqueType = false);
    /// The same through the client, if there is one.
    static void Send(GameMessage::Ptr message, bool uniqueType = false);
    void RemoveMessage(const GameMessage& gm);
    /// Also drops what has been received and not yet processed.
    void ClearMessages();
    bool HasMessageOfType(GameMessage::Type type) const;
    /// Counts only those that have had no reply.
    bool HasActiveMessageOfType(GameMessage::Type type) const;

    /// The clock of the resend rules. It is never 0.
    static int64_t Milliseconds();

    // The connection (MVNetworkConnection.cpp).

    /// Looks for a server afresh. `fromBackground` also gives UDP another chance.
    void Restart(bool fromBackground);
    void Close();
    State NetworkState() const { return state; }

    /// With an empty one the client never connects.
    static std::string ServerAddress();
    static int32_t DiscoveryPort();
    Host GetHost(bool IsDiscovery) const;
    /// Clients with the same key pick the same work server. False when the key is the current one.
    static bool SetWorkChoiceBase(const std::string& hash);
    static void HandleError(const std::string& err);

    static inline NetworkMode Mode = NetworkMode::UDP;
    /// A discovery reply that lay waiting while the app was paused tells a stale time.
    static inline bool SkipTimeCorrection = false;
    static inline std::string WorkChoiceBase;
    int32_t ReconnectCount = 0;  ///< restarts since a server last answered

    // HTTP (MVNetworkHttp.cpp).

    static bool IsHTTPSending();
    /// None for an address that cannot be one segment of a path.
    static std::optional<std::string> GetHTTPServerAddress(const std::string& address, int32_t port);
    /// The messages of a reply's body. Throws MalformedDataError when it ends inside a table of lengths.
    static std::vector<Bytes> ReadHTTPReply(ByteView body);

    // Receiving (MVNetworkReceiving.cpp).

    /// For messages that no request's own handler takes. An empty handler unregisters.
    void RegisterDefaultHandler(GameMessage::Type type, GameMessage::MessageHandler handler);
    void UnRegisterHadler(GameMessage::Type type) { DefaultHandlers.erase(type); }
    /// Takes a datagram as it arrives, on any thread, to be processed in a later frame.
    void ReceivedHandler(ByteView datagram);

    // Diagnostics.

    size_t MessageCount() const { return messages.size(); }
    size_t ProcessCount() const { return processCount; }
    size_t SplitMessageCount() const { return splitMessages.size(); }
    /// The queued types, each followed by a comma.
    std::string MessageListReport() const;

    // Messages processed in this minute, and in the one before.
    static inline int32_t DiagProcessingCounter = 0;
    static inline int32_t DiagProcessingCounterPrev = 0;

    Singleton<MVNetwork> singleton{{.KeepAcrossLoads = true}};

private:
    /// A socket, and the one server that it talks and listens to.
    struct Link {
        RemoteHost server;
        std::unique_ptr<UdpSocket> socket;
    };

    /// A long request whose parts are on their way.
    struct SplitRequest {
        GameMessage::Ptr request;
        std::vector<GameMessage::Ptr> parts;
        RoutineHandle sender;  ///< runs until the parts are queued
    };

    /// A restart that comes sooner after the last one does nothing.
    static constexpr int kRestartGapFrames = 60;

    void OnDestroy() override;
    /// Late, so that a routine sees a message fall due before it is sent again. MultiResponseRequest counts on that.
    void OnLateFrame() override;

    bool IsReachable();
    /// Meanwhile nothing is sent or processed, so that no frame of the race stutters.
    static bool IsRaceRunning();
    void SendDueMessages(bool racing);
    void Transmit(const GameMessage::Ptr& gm);
    void SendDatagram(const GameMessage::Ptr& gm);
    void DropIfUnreliable(const GameMessage::Ptr& sent);
    bool IsQueued(const GameMessage::Ptr& gm) const;

    /// A negative `localPort` stands for the number of the server's own.
    bool Open(std::optional<Link>& link, const Host& host, int32_t localPort);
    void StartReceiving(Link& udp);
    void LoseNetwork(const std::exception& error);
    void DiscoverWorkers();
    bool ProcessDiscoveryResponse(ByteView data);
    void PickWorkServer();

    void HTTPRequest(const GameMessage::Ptr& gm, const Host& host);
    Routine RunHTTPRequest(GameMessage::Ptr gm, std::string url);
    static Routine AwaitHTTPReply(HttpRequest request, std::string typeName);
    Routine ProcessHTTPReply(Bytes body);
    /// Shows that the request's routine is alive.
    static Wait NextFrameInFlight();
    static void CancelHTTPRequest();

    void ProcessLater(Bytes data);
    Routine ProcessMessage(Bytes data);
    void ProcessPendingMessages();
    static void CountProcessedMessage();
    void Dispatch(ByteView data);
    void HandToRequest(GameMessage& request, ByteView reply);

    bool PrepareSplitMessage(const GameMessage::Ptr& gm);
    Routine SendSplitMessages(std::vector<GameMessage::Ptr> parts);
    bool IsBeingSplit(const GameMessage::Ptr& gm) const;
    void AbandonParts(const GameMessage::Ptr& gm);
    void ForgetFinishedSplits();
    void Reassemble(SplitPart part);
    void DropStaleParts();

    State state = State::NONETWORK;
    float lastRestartTime = std::numeric_limits<float>::lowest();
    int lastFrameCount = -kRestartGapFrames;
    float lastReachabilityTest = 0;
    bool reachable = true;

    std::vector<GameMessage::Ptr> messages;
    std::vector<GameMessage::Ptr> messagesToRemove;
    std::vector<SplitRequest> splitMessages;
    std::vector<vt::SplitMessage> splitMessagesRecv;
    std::map<GameMessage::Type, GameMessage::MessageHandler> DefaultHandlers;

    std::vector<WorkServer> workChoices;
    std::string WorkAddress;
    int32_t WorkPort = 0;

    static inline bool IsHTTPSendingValue = false;
    static inline bool cancellingHTTP = false;
    static inline float LastHTTPSending = 0;
    static inline int lastHTTPFrameCount = -10;
    static inline double DiagLastProcessing = 0;

    std::vector<std::shared_ptr<Routine>> messagesToProcess;
    size_t processCount = 0;

    // The sockets' threads hand datagrams over here. The sockets come last, so that they close first.
    std::mutex _sync;
    std::vector<Bytes> arrived;
    std::optional<Link> udpDiscovery;
    std::optional<Link> udpWork;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
