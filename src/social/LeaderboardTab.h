#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Text;

/// The tab of a board that the server adds, such as "local" or "prevseasons", bound to the board's name.
class LeaderboardTab : public MPBehaviourOf<std::string> {
public:
    Ref<Node> Highlight;
    Ref<Text> Label;

    /// The short names of the provinces, by the region codes of the China edition.
    static const std::map<std::string, std::string, std::less<>> Provinces;

    /// What the tab of this board reads.
    static std::string LabelFor(std::string_view board);

    void Assign(std::string board) override;
    void OnClick();

private:
    Routine AskForLocation();
    void Open() const;
};

}  // namespace vt
