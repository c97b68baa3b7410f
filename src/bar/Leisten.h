#pragma once

#include "bar/HauptForm.h"

#include <array>
#include <memory>

// The five bar forms, HauptForm1 … HauptForm5, created once and never
// destroyed before the end; at most one of them is visible.
class Leisten {
public:
    Leisten();
    HauptForm &Form(int k) const { return *formen_.at(k - 1); }  // k = 1 … 5
    // The form that LeistenNummer names, or nullptr for any other text.
    HauptForm *Benannt(const QString &leistenNummer) const;

private:
    std::array<std::unique_ptr<HauptForm>, 5> formen_;
};
