#include "game/amounts/UniAmount.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(UniAmount::Type, CURRENCY, SKIN, EMOJI, SMOKE, PLATE, MAGNETSECONDS, DOUBLESECONDS, EXPANDTO, BLUEPRINT,
        STICKER, CAR, PART);
VT_RECORD(UniAmount, type, id, amount, expiration);

}  // namespace vt
