#pragma once

// Small procedures every calculation sheet runs the same way.

#include <QString>

#include <functional>
#include <initializer_list>

class QLineEdit;
class QWidget;

// Runs an estimation started from a box (a double-click, a label, a list) as
// RunHandler runs a handler: a failure is shown as the calculate button shows
// it, its text and "データを見直してください。".
void RunEstimation(const std::function<void()> &estimation);

// Enter in a text box or list of the sheet (SheetTextBox, TagNoBox,
// SheetComboBox) calls moveOn with that control; the sheet decides where the
// focus goes.
void ConnectEnterChain(QWidget *sheet, const std::function<void(QWidget *from)> &moveOn);

// A box a calculation cannot do without, and the name its message gives it.
// A box only some calculations need (one phase, one mode, one kind of
// element) is listed in its place with `needed` false for the others, so
// that every sheet keeps one list in the order of its boxes. Its number must
// be greater than `above` (0 for most; 1 for an isentropic exponent the
// calculation divides by κ − 1).
struct RequiredBox {
    QLineEdit *box;
    QString name;
    bool needed = true;
    double above = 0.0;
};

// Before a calculation: the first of the needed boxes, in the order given,
// that is empty gets the message "<name>を入力してください。", one that holds
// no number greater than its bound "<name>は0より大きい値を入力してください。"
// (or 1); the box takes the focus and the result is false (the calculation
// does not start). A number beyond range passes: the calculation reports it.
bool CheckRequiredBoxes(std::initializer_list<RequiredBox> boxes);

// A box whose entry the calculation refuses: message as a warning, the focus
// in box. Gives false, for the caller to stop with.
bool RefuseBox(QLineEdit *box, const QString &message);
