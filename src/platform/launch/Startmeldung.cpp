#include "platform/launch/Startmeldung.h"

#include "platform/launch/Startkanal.h"
#include "platform/launch/Startnachricht.h"
#include "platform/screen/Xcb.h"

#include <QFileInfo>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// The connection the messages go out on, the toolkit's own, and the window
// they are sent from: made at the first sequence, kept from then on.
struct Sender : Startkanal {
    xcb_window_t fenster = 0;
};

// nullptr without an X11 connection.
const Sender *Verbinden()
{
    static const Sender *sender = []() -> const Sender * {
        const Startkanal *kanal = StartkanalHolen();
        if (!kanal)
            return nullptr;
        static Sender s;
        static_cast<Startkanal &>(s) = *kanal;
        // A window no one sees, only to send from: the messages name it.
        s.fenster = X().xcb_generate_id(s.c);
        const uint32_t werte[] = {1};
        X().xcb_create_window(s.c, XCB_COPY_FROM_PARENT, s.fenster, s.wurzel, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, werte);
        return &s;
    }();
    return sender;
}

// The text with its zero byte in client messages of 20 bytes to the root
// window, where everyone who listens for PropertyChange there reads them;
// sent at once, before the program starts and before the bar may end.
void Senden(const Sender &s, const QByteArray &text)
{
    const QByteArray mitEnde = text + '\0';
    for (qsizetype ab = 0; ab < mitEnde.size(); ab += 20) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 8;
        e.window = s.fenster;
        e.type = ab == 0 ? s.beginn : s.weiter;
        std::memcpy(e.data.data8, mitEnde.constData() + ab, size_t(std::min<qsizetype>(20, mitEnde.size() - ab)));
        X().xcb_send_event(s.c, 0, s.wurzel, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&e));
    }
    X().xcb_flush(s.c);
}

}

QByteArray Startmeldung::NeueId(const QByteArray &programm, quint32 zeit)
{
    static unsigned folge = 0;
    // The program sends the id back in its own "remove:", often as it came,
    // without quotes: a blank, a quote or a control character in it would
    // end the id early, and the sequence would never be found to end. Only
    // letters, digits, '.', '_' and '-' go in.
    QByteArray name = programm;
    for (char &z : name) {
        const bool erlaubt = (z >= 'a' && z <= 'z') || (z >= 'A' && z <= 'Z') || (z >= '0' && z <= '9') || z == '.' || z == '_'
            || z == '-';
        if (!erlaubt)
            z = '_';
    }
    const QByteArray vorn = name.isEmpty() ? QByteArray("ktflinko-") : "ktflinko/" + name + '/';
    return vorn + QByteArray::number(qint64(::getpid())) + '-' + QByteArray::number(++folge) + "_TIME"
        + QByteArray::number(zeit);
}

std::unique_ptr<Startmeldung> Startmeldung::Beginnen(const Angaben &angaben)
{
    const Sender *s = Verbinden();
    if (!s)
        return nullptr;
    const QByteArray programm = QFileInfo(angaben.programm).fileName().toUtf8();
    const QByteArray id = NeueId(programm, angaben.zeit);
    Startnachricht::Werte werte{
        {"ID", id},
        {"NAME", angaben.name.toUtf8()},
        {"SCREEN", "0"},
        {"BIN", programm},
        {"TIMESTAMP", QByteArray::number(angaben.zeit)},
    };
    if (!angaben.symbol.isEmpty())
        werte.append({"ICON", angaben.symbol.toUtf8()});
    if (!angaben.fensterklasse.isEmpty())
        werte.append({"WMCLASS", angaben.fensterklasse.toUtf8()});
    Senden(*s, Startnachricht::Schreiben("new", werte));
    return std::unique_ptr<Startmeldung>(new Startmeldung(id));
}

void Startmeldung::Beenden()
{
    if (!offen_)
        return;
    offen_ = false;
    if (const Sender *s = Verbinden())
        Senden(*s, Startnachricht::Schreiben("remove", {{"ID", id_}}));
}
