#include "platform/launch/Startbeobachtung.h"

#include "platform/launch/Startkanal.h"
#include "platform/launch/Startmeldung.h"
#include "platform/screen/Xcb.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kZeigerFrist = 10000; // ms: the bar's busy pointer
constexpr int kMeldungFrist = 15000; // ms: the sequence's own end
constexpr int kNachDerKarte = 500;   // ms: the program's own end after its first map

// A reply whose error, if any, is dropped here rather than handed to the
// toolkit, which would print it: a window of another program may be gone.
template <typename Antwort>
Antwort *Ohne(Antwort *antwort, xcb_generic_error_t *fehler)
{
    free(fehler);
    return antwort;
}

}

struct Startbeobachtung::Start {
    pid_t pid = 0;
    std::unique_ptr<Startmeldung> meldung;
    std::function<void()> fertig;
    QDeadlineTimer zeigerFrist;
    QDeadlineTimer meldungFrist;
};

struct Startbeobachtung::X11 : Startkanal {
    uint32_t wurzelMaske = 0; // what the toolkit itself selects on the root
    uint32_t eigeneBasis = 0, eigeneMaske = 0; // the ids of our own windows
    xcb_atom_t pid = 0;

    bool Eigenes(xcb_window_t fenster) const { return (fenster & ~eigeneMaske) == eigeneBasis; }
    // Selected without an error event the toolkit would print: the window
    // may be gone already.
    void Waehlen(xcb_window_t fenster, uint32_t maske) const
    {
        X().xcb_discard_reply(c, X().xcb_change_window_attributes_checked(c, fenster, XCB_CW_EVENT_MASK, &maske).sequence);
    }
};

Startbeobachtung::Startbeobachtung()
{
    uhr_.setSingleShot(true);
    uhr_.callOnTimeout([this] { Fristen(); });
    const Startkanal *kanal = StartkanalHolen();
    if (!kanal)
        return;
    x_ = std::make_unique<X11>();
    static_cast<Startkanal &>(*x_) = *kanal;
    const xcb_setup_t *setup = X().xcb_get_setup(x_->c);
    x_->eigeneBasis = setup->resource_id_base;
    x_->eigeneMaske = setup->resource_id_mask;
    x_->pid = XcbAtom(X(), "_NET_WM_PID");
}

Startbeobachtung::~Startbeobachtung()
{
    if (aktiv_)
        Aufhoeren();
}

void Startbeobachtung::Vorbereiten()
{
    if (x_ && !aktiv_)
        Beginnen();
}

void Startbeobachtung::Abbrechen()
{
    Fristen();
}

void Startbeobachtung::Verfolgen(pid_t pid, std::unique_ptr<Startmeldung> meldung, std::function<void()> fertig)
{
    if (!aktiv_) {
        if (meldung)
            meldung->Beenden();
        if (fertig)
            fertig();
        return;
    }
    Start start;
    start.pid = pid;
    start.meldung = std::move(meldung);
    start.fertig = std::move(fertig);
    start.zeigerFrist = QDeadlineTimer(kZeigerFrist);
    start.meldungFrist = QDeadlineTimer(kMeldungFrist);
    starts_.push_back(std::move(start));
    Fristen();
}

void Startbeobachtung::Beginnen()
{
    xcb_get_window_attributes_reply_t *attribute =
        X().xcb_get_window_attributes_reply(x_->c, X().xcb_get_window_attributes(x_->c, x_->wurzel), nullptr);
    if (!attribute)
        return;
    x_->wurzelMaske = attribute->your_event_mask;
    free(attribute);
    // New windows, their maps and the sequences' messages (sent with
    // PropertyChange to the root) reach the bar only now.
    x_->Waehlen(x_->wurzel, x_->wurzelMaske | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE);
    X().xcb_flush(x_->c);
    QCoreApplication::instance()->installNativeEventFilter(this);
    aktiv_ = true;
}

void Startbeobachtung::Aufhoeren()
{
    aktiv_ = false;
    uhr_.stop();
    QCoreApplication::instance()->removeNativeEventFilter(this);
    x_->Waehlen(x_->wurzel, x_->wurzelMaske);
    // Other programs' windows would go on waking the bar with each change.
    for (const quint32 fenster : std::as_const(fenster_))
        x_->Waehlen(fenster, XCB_EVENT_MASK_NO_EVENT);
    fenster_.clear();
    X().xcb_flush(x_->c);
    // Texts begun now will not be ended: their next pieces go unseen until
    // the next watch, and any sender may have begun them to fill the bar.
    zusammensetzer_.Leeren();
}

bool Startbeobachtung::nativeEventFilter(const QByteArray &typ, void *nachricht, qintptr *)
{
    if (!aktiv_ || typ != "xcb_generic_event_t")
        return false;
    const auto *ereignis = static_cast<const xcb_generic_event_t *>(nachricht);
    switch (ereignis->response_type & 0x7f) {
    case XCB_CREATE_NOTIFY: {
        const auto *e = reinterpret_cast<const xcb_create_notify_event_t *>(ereignis);
        if (e->parent == x_->wurzel && !e->override_redirect && !x_->Eigenes(e->window))
            NeuesFenster(e->window);
        break;
    }
    case XCB_MAP_NOTIFY: {
        const auto *e = reinterpret_cast<const xcb_map_notify_event_t *>(ereignis);
        if (fenster_.contains(e->window))
            FensterPruefen(e->window);
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto *e = reinterpret_cast<const xcb_property_notify_event_t *>(ereignis);
        if (e->atom == x_->pid && fenster_.contains(e->window))
            FensterPruefen(e->window);
        break;
    }
    case XCB_DESTROY_NOTIFY:
        fenster_.remove(reinterpret_cast<const xcb_destroy_notify_event_t *>(ereignis)->window);
        break;
    case XCB_CLIENT_MESSAGE: {
        const auto *e = reinterpret_cast<const xcb_client_message_event_t *>(ereignis);
        if (e->format != 8 || (e->type != x_->beginn && e->type != x_->weiter))
            break;
        const auto text = zusammensetzer_.Teil(e->window, e->type == x_->beginn, reinterpret_cast<const char *>(e->data.data8));
        if (text)
            NachrichtGelesen(*text);
        break;
    }
    default:
        break;
    }
    // The toolkit sees every event as before.
    return false;
}

void Startbeobachtung::NeuesFenster(quint32 fenster)
{
    fenster_.insert(fenster);
    x_->Waehlen(fenster, XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE);
    // Mapped before the selection took effect: no event will tell.
    FensterPruefen(fenster);
}

void Startbeobachtung::FensterPruefen(quint32 fenster)
{
    xcb_generic_error_t *fehler = nullptr;
    xcb_get_window_attributes_reply_t *attribute =
        Ohne(X().xcb_get_window_attributes_reply(x_->c, X().xcb_get_window_attributes(x_->c, fenster), &fehler), fehler);
    const bool abgebildet = attribute && attribute->map_state != XCB_MAP_STATE_UNMAPPED;
    free(attribute);
    if (!abgebildet)
        return;
    fehler = nullptr;
    xcb_get_property_reply_t *eigenschaft =
        Ohne(X().xcb_get_property_reply(x_->c, X().xcb_get_property(x_->c, 0, fenster, x_->pid, XCB_ATOM_CARDINAL, 0, 1), &fehler), fehler);
    const bool hatPid = eigenschaft && eigenschaft->format == 32 && X().xcb_get_property_value_length(eigenschaft) == 4;
    const uint32_t pid = hatPid ? *static_cast<const uint32_t *>(X().xcb_get_property_value(eigenschaft)) : 0;
    free(eigenschaft);
    if (!hatPid)
        return;
    for (Start &start : starts_) {
        if (uint32_t(start.pid) == pid) {
            // The program is on the screen: the bar's pointer is done. Its
            // sequence is the program's to end first: toolkits end it just
            // after their first map, and the bar's own end would come twice.
            start.meldungFrist = std::min(start.meldungFrist, QDeadlineTimer(kNachDerKarte));
            // Last: what the bar does when told may start another program,
            // and start would then refer to a list that moved.
            if (start.fertig)
                std::exchange(start.fertig, nullptr)();
            Fristen();
            return;
        }
    }
}

void Startbeobachtung::NachrichtGelesen(const QByteArray &text)
{
    const auto nachricht = Startnachricht::Lesen(text);
    if (!nachricht || nachricht->art != "remove")
        return;
    const QByteArray id = nachricht->werte.value("ID");
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        if (starts_[i].meldung && starts_[i].meldung->Id() == id) {
            starts_[i].meldung->VomProgrammBeendet();
            Abschliessen(i);
            Fristen();
            return;
        }
    }
}

void Startbeobachtung::Abschliessen(std::size_t i)
{
    Start start = std::move(starts_[i]);
    starts_.erase(starts_.begin() + std::ptrdiff_t(i));
    if (start.meldung)
        start.meldung->Beenden();
    if (start.fertig)
        start.fertig();
}

void Startbeobachtung::Fristen()
{
    for (std::size_t i = 0; i < starts_.size();) {
        Start &start = starts_[i];
        std::function<void()> fertig;
        if (start.fertig && start.zeigerFrist.hasExpired())
            fertig = std::exchange(start.fertig, nullptr);
        const bool vorbei = !start.fertig
            && !(start.meldung && start.meldung->Offen() && !start.meldungFrist.hasExpired());
        // Told after start was read: what the bar does then may start
        // another program and move the list.
        if (fertig)
            fertig();
        if (vorbei) {
            Abschliessen(i);
            continue;
        }
        ++i;
    }
    if (starts_.empty()) {
        if (aktiv_)
            Aufhoeren();
        return;
    }
    QDeadlineTimer naechste = QDeadlineTimer::Forever;
    for (const Start &start : starts_)
        naechste = std::min(naechste, start.fertig ? start.zeigerFrist : start.meldungFrist);
    uhr_.start(std::max<qint64>(0, naechste.remainingTime()));
}
