#pragma once

#include <cstdint>
#include <string>

namespace vt {

/// A sender's name and plate as one chat line carries them.
struct NamePlateSerialization {
    std::string Name;
    std::string Plate;  ///< a plate string

    NamePlateSerialization() = default;
    NamePlateSerialization(std::string name, std::string plate) : Name(std::move(name)), Plate(std::move(plate)) {}

    std::string ToSerialized() const;
    /// Throws for text that is no such object.
    static NamePlateSerialization FromSerialized(std::string_view json);
};

/// One line of a challenge's chat.
struct ChatData {
    NamePlateSerialization NamePlate;
    std::string Message;  ///< as received; filtered only when drawn
    int32_t Id = 0;       ///< the server's, from 1
    bool Right = false;   ///< the player's own
    bool Debug = false;   ///< a diagnostic line of a debug build, which is never a repeat
    bool IsFirst = true;  ///< the first of a sender's run of lines, which shows the sender's plate
    std::string ownerID;  ///< the sender's account

    ChatData() = default;
    ChatData(int32_t id, std::string_view namePlate, std::string message);

    /// The same sender's plate and the same text.
    bool IsSame(const ChatData& other) const;
};

}  // namespace vt
