#include "bar/HauptForm.h"

#include "platform/screen/Aussehen.h"
#include "platform/screen/Befehlstaste.h"
#include "platform/screen/Twips.h"
#include "platform/screen/Vorzeigen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QColor>
#include <QTextDocument>
#include <limits>
#include <utility>

namespace {

constexpr double kHorizontalBreite = 9555, kHorizontalHoehe = 285;
constexpr double kVertikalBreite = 1560, kTasteBreite = 1545, kTasteHoehe = 375, kZeile = 360;

// Left and width of the horizontal bar's buttons: Programm1 … 6, settings, quit.
constexpr std::array<std::pair<double, double>, 8> kHorizontal = {{
    {0, 1185}, {1170, 1185}, {2340, 1185}, {3510, 1185}, {4680, 1185}, {5850, 1185}, {7020, 1365}, {8370, 1185},
}};

const QColor kWerkzeugFarbe(0, 0, 192);
const QColor kEinstellungFarbe(0, 128, 0);
const QColor kBeendenFarbe(255, 0, 0);

}

HauptForm::HauptForm(int nummer)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , nummer_(nummer)
{
    setObjectName(QStringLiteral("HauptForm%1").arg(nummer));
    setWindowTitle(QStringLiteral("Flinko V1.0"));
    setWindowIcon(Aussehen::ProgrammSymbol());
    setFont(Aussehen::Schrift());
    setPalette(Aussehen::HelleFlaeche());
    setFixedSize(Twips::ZuPixel(Breite()), Twips::ZuPixel(Hoehe()));

    const auto taste = [this](const QString &name, const QString &text) {
        auto *t = new Befehlstaste(text, this);
        t->setObjectName(name);
        t->setAutoDefault(false);
        return t;
    };
    // Created in tab order, so the focus chain is the tab order: quit first,
    // then the slots, with the settings button between slot 3 and 4 on the
    // bars without tools and after the tools on the others.
    beenden_ = taste(QStringLiteral("TasteBeenden"), QStringLiteral("Beenden"));
    // The bar's focus from the start, for when the user first comes to it,
    // not only once it is shown active.
    beenden_->setFocus();
    const bool einstellungMitten = nummer <= 2;
    for (int n = 1; n <= 6; ++n) {
        programm_[n - 1] = taste(QStringLiteral("Programm%1").arg(n), QStringLiteral("Programm %1").arg(n));
        if (n == 3 && einstellungMitten)
            einstellung_ = taste(QStringLiteral("TasteEinstellung"), QStringLiteral("Einstellungen"));
    }
    for (int n = 7; n < 7 + WerkzeugAnzahl(); ++n)
        programm_[n - 1] = taste(QStringLiteral("Programm%1").arg(n), QStringLiteral("Programm %1").arg(n));
    if (!einstellungMitten)
        einstellung_ = taste(QStringLiteral("TasteEinstellung"), QStringLiteral("Einstellungen"));

    const QIcon symbol = Aussehen::ProgrammSymbol();
    for (QPushButton *t : {programm_[0], programm_[1], programm_[2], programm_[3], programm_[4], programm_[5], einstellung_, beenden_}) {
        t->setIcon(symbol);
        t->setIconSize(QSize(12, 12));
    }
    for (int n = 7; n < 7 + WerkzeugAnzahl(); ++n)
        Aussehen::Textfarbe(programm_[n - 1], kWerkzeugFarbe);
    Aussehen::Textfarbe(einstellung_, kEinstellungFarbe);
    Aussehen::Textfarbe(beenden_, kBeendenFarbe);

    if (nummer == 1) {
        for (int n = 1; n <= 6; ++n)
            programm_[n - 1]->setGeometry(Aussehen::Rechteck(kHorizontal[n - 1].first, 0, kHorizontal[n - 1].second, kHorizontalHoehe));
        einstellung_->setGeometry(Aussehen::Rechteck(kHorizontal[6].first, 0, kHorizontal[6].second, kHorizontalHoehe));
        beenden_->setGeometry(Aussehen::Rechteck(kHorizontal[7].first, 0, kHorizontal[7].second, kHorizontalHoehe));
    } else {
        int zeile = 0;
        for (int n = 1; n < 7 + WerkzeugAnzahl(); ++n)
            programm_[n - 1]->setGeometry(Aussehen::Rechteck(0, kZeile * zeile++, kTasteBreite, kTasteHoehe));
        einstellung_->setGeometry(Aussehen::Rechteck(0, kZeile * zeile++, kTasteBreite, kTasteHoehe));
        beenden_->setGeometry(Aussehen::Rechteck(0, kZeile * zeile, kTasteBreite, kTasteHoehe));
    }

    // Qt shows tooltips only in the active window unless asked; the user
    // points at the bar while working in another program. A tooltip stays
    // until the pointer leaves its button, not just a few seconds.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    for (int n = 1; n <= 6; ++n) {
        connect(programm_[n - 1], &QPushButton::clicked, this, [this, n] { emit ProgrammGeklickt(n); });
        programm_[n - 1]->setAcceptDrops(true);
        programm_[n - 1]->setToolTipDuration(std::numeric_limits<int>::max());
    }
    for (int n = 7; n < 7 + WerkzeugAnzahl(); ++n) {
        QPushButton *t = programm_[n - 1];
        connect(t, &QPushButton::clicked, this, [this, t] { emit WerkzeugGeklickt(t); });
    }
    // A disabled widget gets no mouse events in its handlers, and a disabled
    // button keeps them from its form; its filters see them all the same.
    // The filter also takes each click's time, for the launch it makes.
    installEventFilter(this);
    for (QPushButton *t : findChildren<QPushButton *>())
        t->installEventFilter(this);
    connect(einstellung_, &QPushButton::clicked, this, &HauptForm::EinstellungGeklickt);
    connect(beenden_, &QPushButton::clicked, this, &HauptForm::BeendenGeklickt);

    Bewegen();
}

int HauptForm::WerkzeugAnzahl(int nummer)
{
    return nummer <= 2 ? 0 : nummer - 2;
}

QPushButton *HauptForm::Programm(int n) const
{
    return n >= 1 && n <= 9 ? programm_[n - 1] : nullptr;
}

double HauptForm::Breite(int nummer)
{
    return nummer == 1 ? kHorizontalBreite : kVertikalBreite;
}

double HauptForm::Hoehe(int nummer)
{
    // Six slot rows, the tools, settings and quit, and a 15-twip strip below.
    return nummer == 1 ? kHorizontalHoehe : kZeile * (8 + WerkzeugAnzahl(nummer)) - kZeile + kTasteHoehe + 15;
}

void HauptForm::SetzePosition(double top, double left)
{
    top_ = top;
    left_ = left;
    Bewegen();
}

void HauptForm::Zeigen()
{
    OhneFokusraubZeigen(*this);
}

void HauptForm::Bewegen()
{
    const QPoint ziel(Twips::ZuPixel(left_), Twips::ZuPixel(top_));
    if (ziel_ == ziel)
        return;
    ziel_ = ziel;
    move(ziel);
}

void HauptForm::closeEvent(QCloseEvent *event)
{
    // Left to itself the window would only hide, and the refresh would show
    // it again: the program decides what a close request means.
    event->ignore();
    emit SchliessenVerlangt();
}

void HauptForm::SetzeBeschriftung(int n, const QString &text)
{
    QPushButton *t = Programm(n);
    if (t && t->text() != text)
        t->setText(text);
}

int HauptForm::SlotVon(const QObject *taste) const
{
    for (int n = 1; n <= 6; ++n)
        if (programm_[n - 1] == taste)
            return n;
    return 0;
}

bool HauptForm::TasteWieKlick()
{
    // A message box of ours blocks every click on the bar; while the bar is
    // disabled for the dialog, a click only calls the dialog back.
    if (QApplication::activeModalWidget())
        return false;
    if (!isEnabled()) {
        emit GesperrtGeklickt();
        return false;
    }
    return true;
}

void HauptForm::SlotTaste(int n, quint32 zeit, Tastenwunsch wunsch)
{
    if (!TasteWieKlick())
        return;
    klickZeit_ = zeit;
    if (wunsch == Tastenwunsch::Starten)
        emit ProgrammGeklickt(n);
    else
        emit ProgrammGetastet(n);
}

void HauptForm::FokusTaste()
{
    if (!TasteWieKlick())
        return;
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    // Qt asks with the time of the latest event it saw, the key's: a window
    // manager that guards the focus gives it for that.
    activateWindow();
    programm_[0]->setFocus(Qt::ShortcutFocusReason);
}

void HauptForm::StartBegonnen()
{
    if (startend_++ == 0)
        setCursor(Qt::BusyCursor);
}

void HauptForm::StartBeendet()
{
    if (startend_ > 0 && --startend_ == 0)
        unsetCursor();
}

bool HauptForm::eventFilter(QObject *objekt, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && !isEnabled())
        emit GesperrtGeklickt();
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Seen before the button acts on it: the click it makes is this one.
        klickZeit_ = quint32(static_cast<QInputEvent *>(event)->timestamp());
        break;
    default:
        break;
    }
    const int slot = SlotVon(objekt);
    if (!slot)
        return QWidget::eventFilter(objekt, event);
    switch (event->type()) {
    case QEvent::ToolTip:
    case QEvent::FocusIn:
        HinweisSetzen(slot);
        return false;
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
        return MenueTaste(slot, event);
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        return Ablegen(slot, event);
    default:
        return false;
    }
}

void HauptForm::HinweisSetzen(int slot)
{
    // One text for both, so that whatever the hint tells the pointer it
    // tells a screen reader too.
    if (!hinweisgeber_)
        return;
    QPushButton *taste = programm_[slot - 1];
    const QString hinweis = hinweisgeber_(slot);
    if (taste->accessibleDescription() != hinweis) {
        taste->setAccessibleDescription(hinweis);
        // Shown as plain text whatever the path holds: a tooltip that
        // looks like markup would otherwise be drawn as markup.
        taste->setToolTip(Qt::convertFromPlainText(hinweis, Qt::WhiteSpaceNormal));
    }
}

void HauptForm::HinweiseErneuern()
{
    for (int n = 1; n <= 6; ++n)
        HinweisSetzen(n);
}

bool HauptForm::MenueTaste(int slot, QEvent *event)
{
    QPushButton *taste = programm_[slot - 1];
    // By the mouse the menu opens at the pointer, by the keyboard below the
    // button. Whether Qt makes a menu event of the menu key as well differs
    // between its platforms: the key is taken here, and of the menu events
    // only the mouse's, so that one key opens one menu.
    QPoint wo = taste->mapToGlobal(QPoint(0, taste->height()));
    if (event->type() == QEvent::ContextMenu) {
        auto *menue = static_cast<QContextMenuEvent *>(event);
        if (menue->reason() != QContextMenuEvent::Mouse)
            return true;
        wo = menue->globalPos();
    } else {
        const auto *druck = static_cast<QKeyEvent *>(event);
        const bool shiftF10 = druck->key() == Qt::Key_F10 && druck->modifiers() == Qt::ShiftModifier;
        if (druck->key() != Qt::Key_Menu && !shiftF10)
            return false;
    }
    if (isEnabled())
        emit MenueVerlangt(slot, wo);
    return true;
}

namespace {

// Taken as a link or a copy, never as a move: after a move the source may
// delete what it gave, and the bar only wants to know where the program is.
bool NimmAn(QDropEvent *drop)
{
    for (const Qt::DropAction aktion : {Qt::LinkAction, Qt::CopyAction}) {
        if (drop->possibleActions() & aktion) {
            drop->setDropAction(aktion);
            drop->accept();
            return true;
        }
    }
    drop->ignore();
    return false;
}

}

bool HauptForm::Ablegen(int slot, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
        // A disabled bar (the dialog is open) takes no input, drops neither.
        ablage_.reset();
        if (isEnabled() && ablageregel_)
            ablage_ = ablageregel_(*static_cast<QDropEvent *>(event)->mimeData());
        [[fallthrough]];
    case QEvent::DragMove: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (ablage_ && isEnabled())
            NimmAn(drop);
        else
            drop->ignore();
        return true;
    }
    case QEvent::DragLeave:
        ablage_.reset();
        return true;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const std::optional<Ablageinhalt> ablage = std::exchange(ablage_, std::nullopt);
        if (!ablage || !isEnabled() || !NimmAn(drop)) {
            drop->ignore();
            return true;
        }
        // Once the drop is done: the source waits for its end, and a save
        // that fails, or a file refused, shows a message box the user takes
        // time to read.
        if (const auto *programm = std::get_if<Ablage>(&*ablage)) {
            QMetaObject::invokeMethod(this, [this, slot, a = *programm] { emit ProgrammAbgelegt(slot, a); }, Qt::QueuedConnection);
        } else {
            // Refused, with no action taken: a source that reads the answer
            // learns that nothing was taken.
            drop->setDropAction(Qt::IgnoreAction);
            drop->ignore();
            QMetaObject::invokeMethod(this, [this, m = std::get<Meldung>(*ablage)] { emit AblageAbgelehnt(m); }, Qt::QueuedConnection);
        }
        return true;
    }
    default:
        return false;
    }
}
