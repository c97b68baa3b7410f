#include "bar/Leisten.h"

Leisten::Leisten()
{
    for (int k = 1; k <= 5; ++k)
        formen_[k - 1] = std::make_unique<HauptForm>(k);
}

HauptForm *Leisten::Benannt(const QString &leistenNummer) const
{
    for (int k = 1; k <= 5; ++k)
        if (leistenNummer == QString::number(k))
            return formen_[k - 1].get();
    return nullptr;
}
