/*
 * Draws one recorded run as a row and lets taps change its paint. A tap goes up to the screen,
 * which answers with Select or NextSkin; both change state first and then call ReAssign to show
 * it. The chosen paint is written into the run's own setup, so it is there when the screen plays
 * that run.
 */
#include "race/pairs/RaceRecordingItem.h"

#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiverySetup.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "race/pairs/RaceRecordingUI.h"
#include "race/record/CarRecordSave.h"
#include "shop/SkinData.h"

namespace vt {

VT_CLASS(RaceRecordingItem, MPBehaviour, Car, Text, Glow);
VT_METHODS(RaceRecordingItem, OnTap);

namespace {

constexpr int kPicturePixels = 256;

struct Paint {
    std::string skin;
    std::shared_ptr<LiverySetup> livery;
};

// Entry 0 is left blank for the stock paint, so the list is never empty. A skin without Livery
// adds one entry; one with it adds an entry per cached livery of its name, or none. One plain skin
// and one livery skin with two liveries give 1 + 1 + 2 = 4 paints.
std::vector<Paint> PaintsFor(MetaGame::ECard car) {
    std::vector<Paint> paints(1);
    for (const auto& skin : Game::settings().Skins()) {
        if (skin->ForCar != car) {
            continue;
        }
        if (!skin->Livery) {
            paints.push_back({skin->SkinName, nullptr});
            continue;
        }
        for (const auto& livery : LiveryDataOperation::LiveriesCache) {
            if (livery->skin == skin->SkinName) {
                paints.push_back({skin->SkinName, livery});
            }
        }
    }
    return paints;
}

}  // namespace

void RaceRecordingItem::Assign(std::shared_ptr<CarRecordSave> run) {
    MPBehaviourOf::Assign(run);
    LiveryConfig::ApplyLivery(Car, kPicturePixels, run->car, run->uad.get(), false);
    SetText(Text, fmt::format("{}\n{}", run->side, LHelp::FormatRaceTime(run->time)));
    SetActiveIfNeeded(Glow, Selected);
}

void RaceRecordingItem::Select(bool selected) {
    Selected = selected;
    ReAssign();
}

void RaceRecordingItem::NextSkin() {
    CarRecordSave& run = *AssignedTo();
    const std::vector<Paint> paints = PaintsFor(run.car);
    // The blank entry keeps the divisor at 1 or more. With four paints the index goes 0, 1, 2, 3,
    // 0.
    selectedSkin = (selectedSkin + 1) % paints.size();

    if (!run.uad) {
        run.uad = std::make_shared<UserAdditionalData>();
    }
    run.uad->skin = paints[selectedSkin].skin;
    run.uad->livery = paints[selectedSkin].livery;
    ReAssign();
}

std::string RaceRecordingItem::Look() const {
    return Card::GetResourceName(AssignedTo()->car, AssignedTo()->uad.get());
}

void RaceRecordingItem::OnTap() {
    GetNode().GetInParents<RaceRecordingUI>()->Tap(*this);
}

}  // namespace vt
