#pragma once

#include "addons/ScanReport.h"
#include "view/View.h"

namespace zr9 {

// The scans' report as the start-up shows it: on the splash, and its messages in boxes that
// the splash never hides.
class SplashReport final : public ScanReport {
  public:
    explicit SplashReport(View& view) : view_(view) {}

    void Phase(const std::string& text) override { view_.SetScanPhase(text); }
    void Item(const std::string& text) override { view_.SetScanItem(text); }
    void ItemsDone() override { view_.HideScanItem(); }
    void Message(const std::string& text, const std::string& caption) override {
        view_.ShowScanMessage(text, caption);
    }

  private:
    View& view_;
};

}  // namespace zr9
