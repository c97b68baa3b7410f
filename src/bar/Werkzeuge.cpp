#include "bar/Werkzeuge.h"

#include "settings/EinstellDaten.h"

const std::array<Werkzeug, 3> &Werkzeuge()
{
    static const std::array<Werkzeug, 3> werkzeuge = {{
        {QStringLiteral("Explorer"), QStringLiteral("Explorer"), &EinstellDaten::ExplorerCheckWert},
        {QStringLiteral("Defrag"), QStringLiteral("Defrag"), &EinstellDaten::DefragCheckWert},
        {QStringLiteral("ScanDisk"), QStringLiteral("SCANDSKW"), &EinstellDaten::ScanDiskCheckWert},
    }};
    return werkzeuge;
}
