#include "bar/Leisten.h"

Leisten::Leisten() = default;

Leisten::~Leisten() = default;

HauptForm &Leisten::Form(int k)
{
    std::unique_ptr<HauptForm> &form = formen_.at(k - 1);
    if (!form) {
        form = std::make_unique<HauptForm>(k);
        if (const auto &p = positionen_[k - 1])
            form->SetzePosition(p->first, p->second);
        if (!bedienbar_)
            form->setEnabled(false);
        emit Angelegt(form.get());
    }
    return *form;
}

HauptForm *Leisten::HolenOderBauen(const QString &leistenNummer)
{
    // Runs on every refresh tick: compared without building a string.
    if (leistenNummer.size() != 1)
        return nullptr;
    const int k = leistenNummer.at(0).unicode() - u'0';
    return k >= 1 && k <= 5 ? &Form(k) : nullptr;
}

void Leisten::SetzePosition(int k, double top, double left)
{
    positionen_.at(k - 1) = std::make_pair(top, left);
    if (HauptForm *form = Gebaut(k))
        form->SetzePosition(top, left);
}

void Leisten::SchirmGewechselt()
{
    for (const auto &form : formen_)
        if (form)
            form->ZielVergessen();
}

void Leisten::SetzeBedienbar(bool bedienbar)
{
    bedienbar_ = bedienbar;
    for (const auto &form : formen_)
        if (form && form->isEnabled() != bedienbar)
            form->setEnabled(bedienbar);
}
