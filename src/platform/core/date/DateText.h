#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date/DateTime.h"

namespace vt {

// A date pattern is made of these fields, and any other character stands for itself:
//
//   yyyy year    M month    d day    H hour    h hour from 1 to 12    m minute    s second
//
// A doubled letter always has two digits ("yy" is the year within its century); a single one has one or two.

/// `FormatDate(now, "yyyy-MM-dd HH:mm:ss")`
std::string FormatDate(DateTime date, std::string_view pattern);

/// The general form, "05/01/2024 18:30:00", which ParseDate reads back.
std::string FormatDate(DateTime date);

/// Reads a text that has exactly the pattern's form, and marks it as `kind` without converting it.
std::optional<DateTime> ParseDateExact(std::string_view text, std::string_view pattern, DateKind kind);

/// Reads a date written in ISO 8601 or the US-English way, with or without a time and a zone: "2024/5/1 0:0:0",
/// "2024-05-01T18:30:00.25+08:00", "5/1/2024 6:30 PM", "May 1, 2024", "Wed, 01 May 2024 18:30:00 GMT".
/// The result is universal, and so is a text that names no zone.
std::optional<DateTime> ParseDate(std::string_view text);

}  // namespace vt
