#pragma once

// The two windows that explain the synchronous-vibration judgement of the
// thermowell sheet: the three conditions of JSME S 012, and the natural
// frequency, reduced velocity, reduced damping and verdict of each of the
// first three bending modes of the last calculation.

#include "thermowell/thermowell_calc.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// frmTW判定条件 (its object name): the conditions of JSME S 012.
class FrmTWJudgeConditions : public QDialog
{
    Q_OBJECT
public:
    explicit FrmTWJudgeConditions(QWidget *owner = nullptr);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Command1 = nullptr;
};

// frm振動数判定 (its object name): the modes of the last calculation.
class FrmVibrationJudge : public QDialog
{
    Q_OBJECT
public:
    // The table shows the modes of state as they are now; it is not
    // updated afterwards.
    FrmVibrationJudge(const TwResultState &state, QWidget *owner = nullptr);

    QTableWidget *MSFlexGrid1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *cmdOK = nullptr;
};

// Shows dialog modally over mainWindow, which is disabled while the dialog
// is open and enabled again however the dialog closes ("ＯＫ", the close
// box, Escape).
void ShowOverDisabledWindow(QDialog &dialog, QWidget *mainWindow);
