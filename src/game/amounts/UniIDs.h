#pragma once

namespace vt {

/// The ids that amounts carry. Each currency id is the name of the GamePlayer counter that it addresses.
struct UniIDs {
    static constexpr char SoftCurrency[] = "SoftCurrency";
    static constexpr char HardCurrency[] = "HardCurrency";
    static constexpr char LvlUpMatStreet[] = "LvlUpMatStreet";
    static constexpr char LvlUpMatMuscle[] = "LvlUpMatMuscle";
    static constexpr char LvlUpMatOffroad[] = "LvlUpMatOffroad";
    static constexpr char LvlUpMatSuper[] = "LvlUpMatSuper";
    static constexpr char TalentStreet[] = "TalentStreet";
    static constexpr char TalentMuscle[] = "TalentMuscle";
    static constexpr char TalentOffroad[] = "TalentOffroad";
    static constexpr char TalentSuper[] = "TalentSuper";
    static constexpr char CouponCar[] = "CouponCar";
    static constexpr char CouponSCar[] = "CouponSCar";
    static constexpr char CouponPart[] = "CouponPart";
    static constexpr char Energy[] = "Energy";
    static constexpr char TrophyHuntTokens[] = "TrophyHuntTokens";
    static constexpr char Trophies[] = "Trophies";
    static constexpr char FWTokens[] = "FWTokens";
    static constexpr char SpeedHunterTicket[] = "SpeedHunterTicket";
    static constexpr char Snippet[] = "Snippet";
    static constexpr char Event1[] = "Event1";
    static constexpr char Event2[] = "Event2";
    static constexpr char Event3[] = "Event3";
    static constexpr char Event4[] = "Event4";
    static constexpr char RefundToken[] = "RefundToken";

    // What the four material ids, and the four talent ids, begin with.
    static constexpr char LvlMatPrefix[] = "LvlUpMat";
    static constexpr char TalentPrefix[] = "Talent";

    // The ids of EXPANDTO amounts.
    static constexpr char Materials[] = "Materials";
    static constexpr char Talents[] = "Talents";
};

}  // namespace vt
