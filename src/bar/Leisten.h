#pragma once

#include "bar/HauptForm.h"

#include <QObject>
#include <array>
#include <memory>
#include <optional>
#include <utility>

// The five bar forms, HauptForm1 … HauptForm5; at most one of them is
// visible. A form is built at its first use and then kept to the end: a user
// who keeps one bar never needs the other four, and a hidden form would hold
// its memory for the bar's whole life. What the program sets on all five
// (their places, whether they take clicks) is kept here for the forms not
// built yet.
class Leisten : public QObject {
    Q_OBJECT
public:
    Leisten();
    ~Leisten() override;

    HauptForm &Form(int k);  // k = 1 … 5, built if need be
    // The form k if it is built, else nullptr: for walks over the bars that
    // have nothing to do on a form nobody has seen.
    HauptForm *Gebaut(int k) const { return formen_.at(k - 1).get(); }
    // The form that LeistenNummer names, built if it is not yet; nullptr for
    // any other text.
    HauptForm *HolenOderBauen(const QString &leistenNummer);

    // f runs on every form built so far and on each one built later.
    template <typename F>
    void FuerJedeForm(const QObject *kontext, F f)
    {
        for (const auto &form : formen_)
            if (form)
                f(form.get());
        connect(this, &Leisten::Angelegt, kontext, f);
    }

    // Top and left of form k in twips.
    void SetzePosition(int k, double top, double left);
    // The screen has changed: every form asks for its place again at the
    // next placement.
    void SchirmGewechselt();
    // Whether the bars take clicks; a form already in that state is left alone.
    void SetzeBedienbar(bool bedienbar);

signals:
    void Angelegt(HauptForm *form);

private:
    std::array<std::unique_ptr<HauptForm>, 5> formen_;
    std::array<std::optional<std::pair<double, double>>, 5> positionen_;
    bool bedienbar_ = true;
};
