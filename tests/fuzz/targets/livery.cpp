#include "livery/LiveryDataOperation.h"
#include "livery/LiverySetup.h"
#include "tests/fuzz/FuzzWorld.h"

// A livery as a message carries it, and in the text forms that the profile and older copies keep.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using vt::LiveryDataOperation;
    vt::FuzzWorld::Get();
    const vt::ByteView bytes = vt::InputOf(data, size);
    const std::string text = vt::ToText(bytes);

    vt::Refused([&] { vt::LiverySetup::Deserialize(bytes); });
    vt::Refused([&] { vt::LiverySetup::IsOwnLiveryOrSameAsOwnLivery(bytes); });
    vt::Refused([&] { LiveryDataOperation::GamePlayerLivery_Deserialize_Two(text); });
    vt::Refused([&] { LiveryDataOperation::Deserialize(text); });
    vt::Refused([&] { LiveryDataOperation::IsValidLiveryBase64(text); });
    vt::Refused([&] { LiveryDataOperation::GetLiveryBase64(text); });
    vt::Refused([&] { LiveryDataOperation::IsCarMatchSkin(text); });
    return 0;
}
