#include "platform/screen/Fenstersuche.h"

#include "platform/screen/Fensterverwaltung.h"
#include "platform/screen/Xcb.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <unistd.h>
#include <vector>

using namespace Fensterverwaltung;

namespace {

// The 32-bit values of a property's reply, which it frees.
std::vector<quint32> ZahlenAus(const Xcb &x, xcb_get_property_reply_t *antwort)
{
    std::vector<quint32> werte = Zahlen(x, antwort);
    std::free(antwort);
    return werte;
}

// The windows the user sees as programs, bottom first: the window manager's
// list while one runs (the window it names as its own still names itself:
// a killed one leaves its lists on the root window), else the root's mapped
// children. Asked in two waves, each sent whole before its answers are
// read: the key that looks for a window waits for the server twice here.
std::vector<quint32> Fenster(const Xcb &x)
{
    const xcb_atom_t pruefung = XcbAtom(x, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t liste = XcbAtom(x, "_NET_CLIENT_LIST_STACKING");
    const auto eigenschaft = [&x](xcb_window_t f, xcb_atom_t a) {
        return x.xcb_get_property(x.c, 0, f, a, XCB_ATOM_WINDOW, 0, 1024);
    };
    const auto pruefFrage = eigenschaft(x.wurzel, pruefung);
    const auto listenFrage = eigenschaft(x.wurzel, liste);
    const auto baumFrage = x.xcb_query_tree(x.c, x.wurzel);
    const std::vector<quint32> verwalter = ZahlenAus(x, x.xcb_get_property_reply(x.c, pruefFrage, nullptr));
    std::vector<quint32> verwaltet = ZahlenAus(x, x.xcb_get_property_reply(x.c, listenFrage, nullptr));
    xcb_query_tree_reply_t *baum = x.xcb_query_tree_reply(x.c, baumFrage, nullptr);

    const xcb_window_t *kinder = baum ? x.xcb_query_tree_children(baum) : nullptr;
    const int anzahl = baum ? x.xcb_query_tree_children_length(baum) : 0;
    std::optional<xcb_get_property_cookie_t> selbstFrage;
    if (!verwalter.empty())
        selbstFrage = eigenschaft(verwalter.front(), pruefung);
    std::vector<xcb_get_window_attributes_cookie_t> fragen;
    for (int i = 0; i < anzahl; ++i)
        fragen.push_back(x.xcb_get_window_attributes(x.c, kinder[i]));
    const bool verwalterDa = selbstFrage && ZahlenAus(x, x.xcb_get_property_reply(x.c, *selbstFrage, nullptr)) == verwalter;
    std::vector<quint32> fenster;
    for (int i = 0; i < anzahl; ++i) {
        if (verwalterDa) {
            x.xcb_discard_reply(x.c, fragen[size_t(i)].sequence);
            continue;
        }
        xcb_get_window_attributes_reply_t *a = x.xcb_get_window_attributes_reply(x.c, fragen[size_t(i)], nullptr);
        if (a && a->map_state == XCB_MAP_STATE_VIEWABLE && !a->override_redirect)
            fenster.push_back(kinder[i]);
        std::free(a);
    }
    std::free(baum);
    return verwalterDa ? verwaltet : fenster;
}

// Whether a window manager runs now, as above; for the way a window is
// brought back.
bool FensterverwaltungDa(const Xcb &x)
{
    const std::vector<quint32> pruef = Werte(x, x.wurzel, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    return !pruef.empty() && Werte(x, pruef.front(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW) == pruef;
}

QByteArray Rechnername()
{
    char name[256] = {};
    return ::gethostname(name, sizeof name - 1) == 0 ? QByteArray(name) : QByteArray();
}

// What a window says of itself, in the properties that tell programs apart.
struct Angaben {
    std::vector<quint32> typ, pid;
    QByteArray rechner, startId, klasse;
};

// Every window's properties, asked all at once and then read: a handful of
// requests for each window, and one wait for the server in all.
std::vector<Angaben> AngabenVon(const Xcb &x, const std::vector<quint32> &fenster)
{
    const xcb_atom_t typ = XcbAtom(x, "_NET_WM_WINDOW_TYPE"), pid = XcbAtom(x, "_NET_WM_PID"),
                     startId = XcbAtom(x, "_NET_STARTUP_ID");
    const std::array<xcb_atom_t, 5> namen{typ, pid, XCB_ATOM_WM_CLIENT_MACHINE, startId, XCB_ATOM_WM_CLASS};
    std::vector<xcb_get_property_cookie_t> fragen;
    for (const quint32 f : fenster)
        for (const xcb_atom_t name : namen)
            fragen.push_back(x.xcb_get_property(x.c, 0, f, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024));
    std::vector<Angaben> angaben(fenster.size());
    for (std::size_t i = 0; i < fragen.size(); ++i) {
        xcb_get_property_reply_t *antwort = x.xcb_get_property_reply(x.c, fragen[i], nullptr);
        Angaben &a = angaben[i / namen.size()];
        if (antwort && antwort->type != XCB_ATOM_NONE) {
            const auto *wert = static_cast<const char *>(x.xcb_get_property_value(antwort));
            const int laenge = x.xcb_get_property_value_length(antwort);
            const QByteArray text = antwort->format == 8 ? QByteArray(wert, laenge) : QByteArray();
            switch (i % namen.size()) {
            case 0: a.typ = Zahlen(x, antwort); break;
            case 1: a.pid = Zahlen(x, antwort); break;
            case 2: a.rechner = text; break;
            case 3: a.startId = text; break;
            default: a.klasse = text; break;
            }
        }
        std::free(antwort);
    }
    return angaben;
}

// How strongly a window matches: 1 by its startup id … 4 by its class as
// the file's name, 0 not at all.
int Rang(const Angaben &a, const Fenstermerkmale &m, const QByteArray &rechner, xcb_atom_t normal)
{
    if (!a.typ.empty() && a.typ.front() != normal)
        return 0;
    const bool hier = a.rechner == rechner;
    // Our own windows are never a slot's program.
    if (hier && !a.pid.empty() && a.pid.front() == quint32(::getpid()))
        return 0;
    // A program that does not take its startup id for itself hands it on
    // to what it starts (a terminal to the editor opened in it): the id
    // counts only for a window of a process the bar started, or of none
    // it names.
    if (!a.startId.isEmpty() && m.startIds.contains(a.startId)
        && (a.pid.empty() || (hier && m.prozesse.contains(qint64(a.pid.front())))))
        return 1;
    // WM_CLASS: the instance's name and the class's, each ended by a zero byte.
    const QList<QByteArray> klasse = a.klasse.split('\0');
    const auto klasseIst = [&klasse](const QString &name) {
        return !name.isEmpty() && (klasse.value(0) == name.toUtf8() || klasse.value(1) == name.toUtf8());
    };
    if (klasseIst(m.fensterklasse))
        return 2;
    if (hier && !a.pid.empty() && m.prozesse.contains(qint64(a.pid.front())))
        return 3;
    if (klasseIst(m.dateiname))
        return 4;
    return 0;
}

}

quint32 FensterSuchen(const Fenstermerkmale &merkmale)
{
    const Xcb *x = XcbVerbindung();
    if (!x)
        return 0;
    const QByteArray rechner = Rechnername();
    const xcb_atom_t normal = XcbAtom(*x, "_NET_WM_WINDOW_TYPE_NORMAL");
    const std::vector<quint32> fenster = Fenster(*x);
    const std::vector<Angaben> angaben = AngabenVon(*x, fenster);
    quint32 bestes = 0;
    int besterRang = 5;
    // Topmost first: of equal rank the first one found stays.
    for (std::size_t i = fenster.size(); i-- > 0;) {
        const int rang = Rang(angaben[i], merkmale, rechner, normal);
        if (rang && rang < besterRang) {
            bestes = fenster[i];
            besterRang = rang;
        }
    }
    return bestes;
}

void FensterHolen(quint32 fenster, quint32 zeit)
{
    const Xcb *x = XcbVerbindung();
    if (!x || !fenster)
        return;
    if (!FensterverwaltungDa(*x) || !Versteht(*x, "_NET_ACTIVE_WINDOW")) {
        const quint32 oben = XCB_STACK_MODE_ABOVE;
        x->xcb_configure_window(x->c, fenster, XCB_CONFIG_WINDOW_STACK_MODE, &oben);
        x->xcb_set_input_focus(x->c, XCB_INPUT_FOCUS_POINTER_ROOT, fenster, zeit);
        x->xcb_flush(x->c);
        return;
    }
    const std::vector<quint32> seinDesktop = Werte(*x, fenster, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL);
    const std::vector<quint32> jetzt = Werte(*x, x->wurzel, "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL);
    // 0xFFFFFFFF: on every desktop.
    if (!seinDesktop.empty() && seinDesktop.front() != 0xFFFFFFFF && !jetzt.empty() && seinDesktop.front() != jetzt.front())
        Nachricht(*x, x->wurzel, "_NET_CURRENT_DESKTOP", {seinDesktop.front(), zeit, 0, 0, 0});
    // A window manager restores a minimised window it is asked to activate.
    Nachricht(*x, fenster, "_NET_ACTIVE_WINDOW", {kWieEinPager, zeit, 0, 0, 0});
}
