// A word-wrapped label that remembers its height for the last few widths: the nested layouts
// of a window ask about the same widths many times while it is shown, and QLabel lays its
// text out again for each question.
#pragma once

#include <QLabel>

#include <utility>
#include <vector>

class TWrappedLabel : public QLabel {
public:
    explicit TWrappedLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;

private:
    mutable QString text_;                             // the text the heights are for
    mutable std::vector<std::pair<int, int>> heights_; // width, height
};
