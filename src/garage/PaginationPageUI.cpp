#include "garage/PaginationPageUI.h"

#include <cmath>

#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "lobby/toolkit/TabEnds.h"
#include "lobby/toolkit/UIHighlightable.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
namespace {

/// The selected tab takes this many shares of the strip more than the others.
constexpr float kSelectedExtraShares = 1.5f;

}  // namespace

VT_RECORD(PaginationPage, Page, LocalizationKey, Badged, Idx, Image, ImageHL);
VT_CLASS(PaginationPageUI, MPBehaviour, Width, BGLeft, BGMiddle, BGRight, BGLeftSelected, BGMiddleSelected,
         BGRightSelected, Icon, IconHL, DeckBadge, UpgradeBadge, Hightlight, TitleText, SelectedGroup, ArrowGroup,
         ArrowLeft, ArrowRight, IconAnimSlide, IconAnimSlideY, HSnapSwiping);
VT_METHODS(PaginationPageUI, OnTap);

void PaginationPageUI::OnWake() {
    MPBehaviour::OnWake();
    ImageOrigAPos = Icon->GetRect().AnchoredPosition();
}

void PaginationPageUI::Assign(PaginationPage page) {
    MPBehaviourOf::Assign(page);

    ShowEnds(page.Idx);
    SetActiveIfNeeded(DeckBadge, page.Badged);
    Hightlight->SetEnabled(page.Badged);
    Icon->SetSprite(page.Image);
    IconHL->SetSprite(page.ImageHL);
    if (TitleText && Game::localization) {
        SetText(TitleText, Game::localization->Get(page.LocalizationKey));
    }
    if (Width <= 0) {
        Width = GetNode().Parent()->Get<Rect>()->Width();
    }
}

void PaginationPageUI::ShowEnds(int32_t idx) const {
    // Besides the tabs, their parent holds only the template.
    const auto siblings = static_cast<int32_t>(GetNode().Parent()->Children().size());
    const bool isFirst = idx == 0;
    const bool isLast = !isFirst && siblings == idx + 2;

    TabEnds{BGLeft, BGMiddle, BGRight, BGLeftSelected, BGMiddleSelected, BGRightSelected, ArrowLeft, ArrowRight}.Show(
        isFirst, isLast);
}

float PaginationPageUI::SetSelected(float amount, int count) const {
    const float share = Width / (static_cast<float>(count) + 0.5f);
    const float width = share + std::max(0.0f, amount * kSelectedExtraShares * share);
    GetNode().Get<Rect>()->SetWidth(width);

    // The selected look arrives late, so that two tabs never wear it at once.
    const float arrival = std::pow(amount, 4.0f);
    if (SelectedGroup) {
        SelectedGroup->alpha = arrival;
    }
    ArrowGroup->alpha = arrival;
    Icon->GetRect().SetAnchoredPosition(ImageOrigAPos + Vec2(IconAnimSlide, IconAnimSlideY) * arrival);
    Icon->SetColor(kWhite.WithAlpha(amount));
    IconHL->SetColor(kWhite.WithAlpha(1 - amount));
    return width;
}

void PaginationPageUI::OnTap() const {
    HSnapSwiping->ScrollTo(AssignedTo().Page->GetNode().Name(), vt::HSnapSwiping::kDefaultTime, /*scrollToTop=*/true);
}

void PaginationPageUI::SetUpgradeBadge(Ref<Sprite> sprite) const {
    if (!UpgradeBadge) {
        return;
    }
    SetActiveIfNeeded(Ref<Node>(UpgradeBadge), static_cast<bool>(sprite));
    if (const Ref<Image> image = UpgradeBadge->Get<Image>(); image && sprite) {
        image->SetSprite(sprite);
    }
}

}  // namespace vt
