#pragma once

// The dialogs that show the correction factors of the control-valve sheet's
// last Cv run or sizing: captioned values in the Gothic stand-in, no
// buttons, closed by the close box. Each is shown modal over the main window
// and leaves it usable again on closing.

#include "control_valve/cv_factor_texts.h"

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;

class CvFactorDialog : public QDialog
{
    Q_OBJECT
public:
    // A value of the dialog: the object name of its label and the caption
    // of the frame around it.
    struct Value {
        QString labelName;
        QString caption;
    };

    CvFactorDialog(QWidget *owner, const QString &formName, const QString &caption, const std::vector<Value> &values);

    // The value label of that name, or nullptr.
    QLabel *valueLabel(const QString &labelName) const;
    void setValue(const QString &labelName, const QString &text);
};

// "ISA サイジング補正係数" (frmCv計算補正) with the Y of the Cv stage.
CvFactorDialog *NewCvStageFactorDialog(QWidget *owner, const QString &yText);
// The sizing's dialog of its kind, filled: frmCv補正データ, frm丁社微少弁 or
// frm戊社微少弁.
CvFactorDialog *NewSizingFactorDialog(QWidget *owner, const SizingFactorTexts &texts);
