#include "dialog/Optionsboxen.h"

#include "bar/LeistenwahlSicht.h"
#include "dialog/Steuerelemente.h"
#include "settings/EinstellDaten.h"

const std::array<Optionsbox, 8> &Optionsboxen()
{
    using S = Steuerelemente;
    using D = EinstellDaten;
    static const std::array<Optionsbox, 8> boxen{{
        {&S::Flipper, "Flipper", "Flip", &D::FlipperWert, nullptr, true, 1890, 3420, 645, 195},
        {&S::Zusatz1, "Zusatz1", "m. Explorer", &D::Zusatz1Wert, &LeistenwahlSicht::Zusatz1, false, 2520, 3420, 1275, 195},
        {&S::Zusatz2, "Zusatz2", "m. Defrag", &D::Zusatz2Wert, &LeistenwahlSicht::Zusatz2, false, 3840, 3420, 1185, 195},
        {&S::Zusatz3, "Zusatz3", "m. ScanDisk", &D::Zusatz3Wert, &LeistenwahlSicht::Zusatz3, false, 5040, 3420, 1365, 195},
        {&S::EndCheck, "EndCheck", "Programmstart -> Ende", &D::EndCheckWert, &LeistenwahlSicht::EndCheck, true, 90, 3735, 2265, 285},
        {&S::ExplorerCheck, "ExplorerCheck", "Explorerend", &D::ExplorerCheckWert, &LeistenwahlSicht::ExplorerCheck, false, 2520, 3735, 1275, 285},
        {&S::DefragCheck, "DefragCheck", "Defragend", &D::DefragCheckWert, &LeistenwahlSicht::DefragCheck, false, 3840, 3735, 1185, 285},
        {&S::ScanDiskCheck, "ScanDiskCheck", "ScanDiskend", &D::ScanDiskCheckWert, &LeistenwahlSicht::ScanDiskCheck, false, 5040, 3735, 1365, 285},
    }};
    return boxen;
}
