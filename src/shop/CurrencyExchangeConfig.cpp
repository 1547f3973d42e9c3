/*
 * Lists the fields of an exchange offer for reflection.
 */
#include "shop/CurrencyExchangeConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(CurrencyExchangeConfig, Asset, Reward, Cost, Limit);

}  // namespace vt
