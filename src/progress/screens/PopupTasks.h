#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "progress/TaskTypes.h"
#include "progress/screens/BlockablePopup.h"

namespace vt {

class CountdownUI;
class ScrollArea;
class TaskItemUI;
class TaskTabItem;
struct Tasks;

/// The daily and the career tasks, on two tabs. The daily tab counts down to the next reset.
class PopupTasks : public MPBehaviourOf<std::shared_ptr<Tasks>>, public BlockablePopup {
public:
    Singleton<PopupTasks> singleton;
    PopupCapability<PopupTasks> popup;
    Ref<CountdownUI> Countdown;
    Ref<ScrollArea> Scroll;

    std::vector<Ref<TaskTabItem>> tabs;
    std::vector<Ref<TaskItemUI>> items;
    bool BlockedUI = false;

    /// Opens on the daily list, when a profile is loaded.
    static void OpenPopup();

    void Assign(std::shared_ptr<Tasks> list) override;

    /// 0 is the daily list and 1 the career list.
    void SelectTab(int32_t index);
    /// Draws the list of that series; any other series draws the current list again.
    void UpdateTask(ETaskSeries series);
    void OnCollectAll();
    void OnClose();
    void BlockUI(bool blocked) override;

private:
    static constexpr int32_t kDailyTab = 0;
    static constexpr int32_t kMainTab = 1;

    void OnFrame() override;
    ETaskSeries SeriesShown() const;
    void ShowTabs();
    void ScrollToTop() const;

    inline static const std::vector<std::string> kTabLabels = {"_Daily", "_Main"};
};

}  // namespace vt
