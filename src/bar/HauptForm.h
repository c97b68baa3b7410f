#pragma once

#include <QPushButton>
#include <QWidget>
#include <array>

// One of the five bar forms: number 1 is the horizontal top bar, 2 to 5 the
// vertical bars with none to three tool buttons. Position and size are kept
// in twips; the window only moves when its pixel position really changes.
class HauptForm : public QWidget {
    Q_OBJECT
public:
    explicit HauptForm(int nummer);

    int Nummer() const { return nummer_; }
    int Werkzeuge() const { return Werkzeuge(nummer_); }

    // Programm1 … Programm9 (n = 1 … 9); nullptr where the form has none.
    QPushButton *Programm(int n) const;
    QPushButton *TasteEinstellung() const { return einstellung_; }
    QPushButton *TasteBeenden() const { return beenden_; }

    double Breite() const { return Breite(nummer_); }  // twips
    double Hoehe() const { return Hoehe(nummer_); }
    // The size of form k, built or not.
    static double Breite(int nummer);
    static double Hoehe(int nummer);
    static int Werkzeuge(int nummer);  // tool buttons: 0 … 3
    double Top() const { return top_; }
    double Left() const { return left_; }
    // Top, then Left, in one move of the window.
    void SetzePosition(double top, double left);

    // Sets a program or tool button's caption if it differs.
    void SetzeBeschriftung(int n, const QString &text);

signals:
    void ProgrammGeklickt(int slot);          // 1 … 6
    void WerkzeugGeklickt(QPushButton *taste); // Programm7 … 9
    void EinstellungGeklickt();
    void BeendenGeklickt();
    // The window manager asked to close the bar (Alt+F4, the task bar's
    // "close"). The bar itself stays; what the request means is the
    // program's to decide.
    void SchliessenVerlangt();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Bewegen();

    int nummer_;
    std::array<QPushButton *, 9> programm_{};
    QPushButton *einstellung_ = nullptr;
    QPushButton *beenden_ = nullptr;
    double top_ = 345;
    double left_ = 60;
};
