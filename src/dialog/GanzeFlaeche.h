#pragma once

#include <QPoint>

// A check box or option button that takes a click anywhere in its rectangle,
// not only on its box and caption: an option whose slot has no name has no
// caption to hit.
template <typename Knopf>
class GanzeFlaeche : public Knopf {
public:
    using Knopf::Knopf;

protected:
    bool hitButton(const QPoint &punkt) const override { return this->rect().contains(punkt); }
};
