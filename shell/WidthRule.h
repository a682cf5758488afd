// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvex {

// Which of the desktop and the Mobile layout a window shows at its width:
// the Mobile one below kMobileWidth, the desktop again only once the window
// is kWidthMargin wider than that, so that a window resized to about the
// threshold does not flip at every pixel. A pinned rule never changes.
class WidthRule {
public:
    static constexpr int kMobileWidth = 600;
    static constexpr int kWidthMargin = 40;

    explicit WidthRule(bool mobile) : mobile_(mobile) {}

    void FollowWidth() { followsWidth_ = true; }
    bool FollowsWidth() const { return followsWidth_; }
    bool Mobile() const { return mobile_; }

    // True when the layout changes at this width.
    bool Follow(int width) {
        if (!followsWidth_)
            return false;
        const bool mobile = mobile_ ? width < kMobileWidth + kWidthMargin : width < kMobileWidth;
        const bool changed = mobile != mobile_;
        mobile_ = mobile;
        return changed;
    }

private:
    bool mobile_;
    bool followsWidth_ = false;
};

} // namespace orvex
