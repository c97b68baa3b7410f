#include "bar/Leisten.h"

Leisten::Leisten()
{
    for (int k = 1; k <= 5; ++k)
        formen_[k - 1] = std::make_unique<HauptForm>(k);
}

HauptForm *Leisten::Benannt(const QString &leistenNummer) const
{
    // Runs on every refresh tick: compared without building a string.
    if (leistenNummer.size() != 1)
        return nullptr;
    const int k = leistenNummer.at(0).unicode() - u'0';
    return k >= 1 && k <= 5 ? formen_[k - 1].get() : nullptr;
}
