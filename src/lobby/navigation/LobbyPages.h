#pragma once

#include <string_view>

/// The names by which the main swiper knows the lobby's pages.
namespace vt::LobbyPages {

inline constexpr std::string_view kShop = "ShopPage";
inline constexpr std::string_view kDeck = "DeckPage";
inline constexpr std::string_view kMain = "MainPage";
inline constexpr std::string_view kChallenge = "ChallengePage";
inline constexpr std::string_view kSocial = "SocialPage";

}  // namespace vt::LobbyPages
