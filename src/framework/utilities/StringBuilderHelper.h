#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/json/Json.h"
#include "platform/core/text/Format.h"

namespace vt {

/// Puts texts together in one buffer per thread, which keeps its room from call to call.
class StringBuilderHelper {
public:
    static constexpr size_t DefaultCapacity = 2048;
    static constexpr size_t MaxCapacity = 4096;

    static std::string& Get();
    static void ForceClear() { Get().clear(); }

    /// Texts and numbers are joined as they read, and records as their JSON.
    template <class... Pieces>
    static std::string Append(const Pieces&... pieces) {
        const size_t start = Reserve();
        (AppendPiece(pieces), ...);
        return Get().substr(start);
    }

    template <class... Arguments>
    static std::string AppendFormat(std::string_view format, const Arguments&... arguments) {
        return Append(Format(format, arguments...));
    }

private:
    /// Returns where the next text will start.
    static size_t Reserve();

    template <class Piece>
    static void AppendPiece(const Piece& piece) {
        if constexpr (std::is_convertible_v<Piece, FormatArgument>) {
            Get() += FormatArgument(piece).Write({});
        } else {
            Get() += Json::Write(piece);
        }
    }
};

}  // namespace vt
