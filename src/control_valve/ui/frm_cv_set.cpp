#include "control_valve/ui/frm_cv_set.h"

#include "control_valve/ui/cv_table_target.h"
#include "control_valve/valve_catalogue.h"
#include "sheet_kit/handler_guard.h"
#include "shell/ui/print_target.h"
#include "shell/window_geometry.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

FrmCvSet::FrmCvSet(QWidget *owner, CvTableTarget *target)
    : QWidget(owner, Qt::Tool)
    , m_target(target)
{
    setObjectName(QStringLiteral("frmCvSet"));
    setWindowTitle(QStringLiteral("Cv Table"));
    setAttribute(Qt::WA_DeleteOnClose);

    lblModel = new QLabel(this);
    lblModel->setObjectName(QStringLiteral("lblModel"));
    Label1 = new QLabel(QStringLiteral(" Size "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label20 = new QLabel(QStringLiteral(" Cv "), this);
    Label20->setObjectName(QStringLiteral("Label20"));
    lstCv = new QListWidget(this);
    lstCv->setObjectName(QStringLiteral("lstCv"));
    // Fixed pitch, so the blanks after the trim sizes line the Cv up.
    lstCv->setFont(SheetFont(kGothicFontName, 10));
    lstCv->installEventFilter(this);
    cmdCvSet = new QPushButton(QStringLiteral("決定"), this);
    cmdCvSet->setObjectName(QStringLiteral("cmdCvSet"));
    cmdCvSet->setToolTip(QStringLiteral("内弁サイズの決定"));
    cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(lblModel, 0, 0, 1, 2);
    layout->addWidget(Label1, 1, 0);
    layout->addWidget(Label20, 1, 1);
    layout->addWidget(lstCv, 2, 0, 1, 2);
    layout->addWidget(cmdCvSet, 3, 0);
    layout->addWidget(cmdCancel, 3, 1);

    ConnectHandler(cmdCvSet, &QPushButton::clicked, this, &FrmCvSet::cmdCvSet_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmCvSet::cmdCancel_Click);
    ConnectHandler(lstCv, &QListWidget::itemDoubleClicked, this, &FrmCvSet::cmdCvSet_Click);
}

void FrmCvSet::fill(int maker, int model, const QString &modelText)
{
    m_maker = maker;
    m_model = model;
    lblModel->setText(modelText);
    lstCv->clear();
    if (maker >= 0 && model >= 0)
        lstCv->addItems(CvTableRows(maker, model));
}

void FrmCvSet::clearRows()
{
    m_maker = -1;
    m_model = -1;
    lstCv->clear();
}

void FrmCvSet::showBesideOwner()
{
    if (lstCv->count() > 0)
        lstCv->setCurrentRow(0);
    if (QWidget *owner = parentWidget()) {
        const int offset = WindowGeometry::toPixels(kOffsetTwips);
        move(owner->frameGeometry().topLeft() + QPoint(offset, offset));
    }
    show();
    raise();
    activateWindow();
}

void FrmCvSet::cmdCvSet_Click()
{
    const int row = lstCv->currentRow();
    if (row < 0 || m_maker < 0 || m_model < 0 || !m_target)
        return;
    const CvTableChoice choice = ChooseCvTableRow(m_maker, m_model, row);
    m_target->setTrimSize(choice.trimSize);
    m_target->setRatedCv(choice.ratedCv);
    m_target->setRangeability(choice.rangeability);
    if (choice.characteristic)
        m_target->setCharacteristic(*choice.characteristic);
    close();
}

void FrmCvSet::cmdCancel_Click()
{
    close();
}

bool FrmCvSet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstCv && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunHandler([this] { cmdCvSet_Click(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
