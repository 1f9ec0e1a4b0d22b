#include "control_valve/ui/cv_factor_dialogs.h"

#include "shell/ui/print_target.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

CvFactorDialog::CvFactorDialog(QWidget *owner, const QString &formName, const QString &caption,
                               const std::vector<Value> &values)
    : QDialog(owner)
{
    setObjectName(formName);
    setWindowTitle(caption);
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    const QFont gothic = SheetFont(kGothicFontName, 11);
    for (const Value &value : values) {
        auto *frame = new QGroupBox(value.caption, this);
        auto *frameLayout = new QVBoxLayout(frame);
        auto *label = new QLabel(frame);
        label->setObjectName(value.labelName);
        label->setFont(gothic);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(140);
        frameLayout->addWidget(label);
        layout->addWidget(frame);
    }
}

QLabel *CvFactorDialog::valueLabel(const QString &labelName) const
{
    return findChild<QLabel *>(labelName);
}

void CvFactorDialog::setValue(const QString &labelName, const QString &text)
{
    if (QLabel *label = valueLabel(labelName))
        label->setText(text);
}

CvFactorDialog *NewCvStageFactorDialog(QWidget *owner, const QString &yText)
{
    auto *dialog = new CvFactorDialog(owner, QStringLiteral("frmCv計算補正"), QStringLiteral("ISA サイジング補正係数"),
                                      {{QStringLiteral("lblY"), QStringLiteral("圧縮性流体の膨張係数(Y)")}});
    dialog->setValue(QStringLiteral("lblY"), yText);
    return dialog;
}

CvFactorDialog *NewSizingFactorDialog(QWidget *owner, const SizingFactorTexts &texts)
{
    CvFactorDialog *dialog = nullptr;
    switch (texts.dialog) {
    case SizingFactorDialog::Maker丁社:
        dialog = new CvFactorDialog(owner, QStringLiteral("frm丁社微少弁"), QStringLiteral("丁社微少弁補正係数"),
                                    {{QStringLiteral("lbl丁社S"), QStringLiteral("粘性パラメータ（Ｓ）")},
                                     {QStringLiteral("lbl丁社f"), QStringLiteral("粘性補正係数(ｆ)")},
                                     {QStringLiteral("lblY"), QStringLiteral("膨張係数(Y)")},
                                     {QStringLiteral("lblFLp"), QStringLiteral("臨界条件時の係数(FLp)")},
                                     {QStringLiteral("lblFp"), QStringLiteral("配管補正係数(Fp)")}});
        dialog->setValue(QStringLiteral("lbl丁社S"), texts.s);
        dialog->setValue(QStringLiteral("lbl丁社f"), texts.f);
        break;
    case SizingFactorDialog::Maker戊社:
        dialog = new CvFactorDialog(owner, QStringLiteral("frm戊社微少弁"), QStringLiteral("戊社微少弁補正係数"),
                                    {{QStringLiteral("lblFr"), QStringLiteral("レイノルズ補正係数(Fr)")},
                                     {QStringLiteral("lblRe"), QStringLiteral("レイノルズ数（Re）")},
                                     {QStringLiteral("lblY"), QStringLiteral("膨張係数(Y)")},
                                     {QStringLiteral("lblFp"), QStringLiteral("配管補正係数(Fp)")},
                                     {QStringLiteral("lblFLp"), QStringLiteral("臨界条件時の係数(FLp)")}});
        break;
    case SizingFactorDialog::General:
        dialog = new CvFactorDialog(owner, QStringLiteral("frmCv補正データ"), QStringLiteral("Cv計算補正係数"),
                                    {{QStringLiteral("lblFLp"), QStringLiteral("臨界条件時の係数(FLp)")},
                                     {QStringLiteral("lblFp"), QStringLiteral("配管補正係数(Fp)")},
                                     {QStringLiteral("lblY"), QStringLiteral("膨張係数(Y)")},
                                     {QStringLiteral("lblFr"), QStringLiteral("レイノルズ補正係数(Fr)")},
                                     {QStringLiteral("lblRe"), QStringLiteral("レイノルズ数(Re)")}});
        break;
    }
    dialog->setValue(QStringLiteral("lblFp"), texts.fp);
    dialog->setValue(QStringLiteral("lblFLp"), texts.flp);
    dialog->setValue(QStringLiteral("lblY"), texts.y);
    dialog->setValue(QStringLiteral("lblFr"), texts.fr);
    dialog->setValue(QStringLiteral("lblRe"), texts.re);
    return dialog;
}
