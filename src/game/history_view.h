#pragma once
// A call history window and its caller window, as each sees the other.
#include <QWidget>
#include <cstdint>
#include <span>

namespace tallyhall {

class HistoryView {
public:
    virtual ~HistoryView() = default;
    // Rows 1..count get their captions from `order` (1-based) and show.
    virtual void fillRows(int count, std::span<const std::int16_t> order) = 0;
    virtual void clearRows(int count) = 0;
    // Row i goes (a call taken back leaves one row fewer).
    virtual void hideRow(int i) = 0;
    // The list back at its top, as a reset leaves it.
    virtual void scrollToTop() = 0;
    // The dock box is ticked: the window keeps beside its owner.
    virtual bool docked() const = 0;
    virtual void stopFollowing() = 0;
    // Shown, beside its owner when docked.
    virtual void showList() = 0;
};

class HistoryOwner {
public:
    virtual ~HistoryOwner() = default;
    virtual QWidget *ownerWindow() = 0;
    // A new history window closes the owner's option list.
    virtual void hidePopups() = 0;
    // The show step (the dock box was clicked): rebuilt beside the owner
    // when docked, rows refilled, shown.
    virtual void showHistory() = 0;
};

}  // namespace tallyhall
