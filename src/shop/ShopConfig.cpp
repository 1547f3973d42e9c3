#include "shop/ShopConfig.h"

#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Strings.h"
#include "shop/CurrencyExchangeConfig.h"

namespace vt {

VT_RECORD(ShopConfig::HC, Count, FirstTimeAdditional, BonusAdditional, IosId, AndroidId, RMBPrice, RMBTitle);
VT_CLASS(ShopConfig, Asset, SCs, HCs);

std::string ShopConfig::HC::CNReplace(std::string_view id) {
    return Replace(id, ".velotrax.", ".velotraxcn.");
}

}  // namespace vt
