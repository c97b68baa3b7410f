#pragma once

#include "bar/Ablage.h"

#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QMimeData;

// One of the five bar forms: number 1 is the horizontal top bar, 2 to 5 the
// vertical bars with none to three tool buttons. Position and size are kept
// in twips; the window only moves when the pixel position asked for changes.
class HauptForm : public QWidget {
    Q_OBJECT
public:
    explicit HauptForm(int nummer);

    int WerkzeugAnzahl() const { return WerkzeugAnzahl(nummer_); }

    // Programm1 … Programm9 (n = 1 … 9); nullptr where the form has none.
    QPushButton *Programm(int n) const;
    QPushButton *TasteEinstellung() const { return einstellung_; }
    QPushButton *TasteBeenden() const { return beenden_; }

    double Breite() const { return Breite(nummer_); }  // twips
    double Hoehe() const { return Hoehe(nummer_); }
    // The size of form k, built or not.
    static double Breite(int nummer);
    static double Hoehe(int nummer);
    static int WerkzeugAnzahl(int nummer);  // tool buttons: 0 … 3
    double Top() const { return top_; }
    double Left() const { return left_; }
    // Top, then Left, in one move of the window.
    void SetzePosition(double top, double left);
    // The screen has changed: the next placement asks for its place again,
    // even the one asked for last.
    void ZielVergessen() { ziel_.reset(); }
    // Shows the bar. It takes the focus only from a window of ours, never
    // from the program the user works in: started at log-in or from a
    // terminal, the next Return typed there must not press "Beenden".
    void Zeigen();

    // Sets a program or tool button's caption if it differs.
    void SetzeBeschriftung(int n, const QString &text);

    // The X server time of the last click or key press on one of its
    // buttons (the toolkit gives the server's time to input events): the
    // time of the click that a launch now runs for.
    quint32 KlickZeit() const { return klickZeit_; }
    // What a slot's key asks for: the program back where it runs, else
    // started (the key alone); or started in any case, as the click does
    // (the key with Shift).
    enum class Tastenwunsch { HolenOderStarten, Starten };
    // Slot n's key was pressed at the X server's time zeit, with whatever
    // program active: it goes where a click on the slot's button would go
    // now. While a message box of ours is open a click reaches no bar, and
    // while the dialog is open it only calls the dialog back.
    void SlotTaste(int n, quint32 zeit, Tastenwunsch wunsch);
    // The key that takes the keyboard to the bar: its first slot gets the
    // focus, as far as a click on the bar would reach it now.
    void FokusTaste();
    // A program starts: the pointer over the bar shows that the desktop
    // works in the background, until as many StartBeendet() have come as
    // StartBegonnen().
    void StartBegonnen();
    void StartBeendet();

    // What a drag onto a slot button would drop; without a rule, nothing.
    using Ablageregel = std::function<std::optional<Ablageinhalt>(const QMimeData &)>;
    void SetzeAblageregel(Ablageregel regel) { ablageregel_ = std::move(regel); }
    // The file slot n's launch would start, for its button's tooltip and
    // its description for screen readers. Asked each time the
    // tooltip is about to show or the button gets the focus (and, while a
    // screen reader listens, by HinweiseErneuern), so it follows
    // the settings and the disk without any cost while nobody looks. The
    // tooltip shows also while another program is active, and stays until
    // the pointer leaves the button.
    using Hinweisgeber = std::function<QString(int slot)>;
    void SetzeHinweisgeber(Hinweisgeber geber) { hinweisgeber_ = std::move(geber); }
    // The six slot buttons' descriptions and tooltips set from their hints
    // now: a screen reader reads a description without the button being
    // pointed at or focused. Only for one that listens, as it costs a look
    // at the disk for each slot.
    void HinweiseErneuern();

signals:
    void ProgrammGeklickt(int slot);          // 1 … 6
    // Slot n's key asks for its program: back where it runs, else started.
    void ProgrammGetastet(int slot);
    void WerkzeugGeklickt(QPushButton *taste); // Programm7 … 9
    void EinstellungGeklickt();
    void BeendenGeklickt();
    // The window manager asked to close the bar (Alt+F4, the task bar's
    // "close"). The bar itself stays; what the request means is the
    // program's to decide.
    void SchliessenVerlangt();
    // A click on the bar while it takes no input (the settings dialog is
    // open): the user is looking for the dialog.
    void GesperrtGeklickt();
    // A program dropped on slot button n (1 … 6), taken by the rule; sent
    // once the drop itself has ended.
    void ProgrammAbgelegt(int slot, const Ablage &ablage);
    // A file dropped on a slot button that the slot cannot take, with what
    // the user is told of it; sent once the drop itself has ended.
    void AblageAbgelehnt(const Meldung &meldung);
    // The user asked for slot n's menu (1 … 6): a right click, the menu key
    // or Shift+F10 on its button; wo is where it opens, on the screen. Not
    // while the bar takes no input.
    void MenueVerlangt(int slot, const QPoint &wo);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    void Bewegen();
    // Whether a key goes to the bar as a click on it would now; where it
    // goes to the dialog, it has been sent there.
    bool TasteWieKlick();
    int SlotVon(const QObject *taste) const;
    bool Ablegen(int slot, QEvent *event);
    void HinweisSetzen(int slot);
    bool MenueTaste(int slot, QEvent *event);

    int nummer_;
    std::array<QPushButton *, 9> programm_{};
    QPushButton *einstellung_ = nullptr;
    QPushButton *beenden_ = nullptr;
    double top_ = 345;
    double left_ = 60;
    // The pixel position last asked for, not where the window stands: a
    // window manager may have put it elsewhere (out of a panel's way), and
    // asking again for the same place would only make it jump. Forgotten
    // when the screen changes: a window manager moves a window that a
    // shrinking screen left outside, and leaves it there when the screen
    // grows back.
    std::optional<QPoint> ziel_;
    Ablageregel ablageregel_;
    Hinweisgeber hinweisgeber_;
    // What the drag over a slot button carries, taken when it entered.
    std::optional<Ablageinhalt> ablage_;
    quint32 klickZeit_ = 0;
    int startend_ = 0;
};
