#include "properties/ui/frm_move.h"

#include "shell/window_geometry.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

frmMove::frmMove(UnitOrderEdit::Kind kind, int selected, const QString &caption, const QString &comment,
                 QWidget *tool)
    : QDialog(tool)
    , m_order(kind, selected)
{
    setObjectName(QStringLiteral("frmMove"));
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);

    lstMove = new QListWidget(this);
    lstMove->setObjectName(QStringLiteral("lstMove"));
    lstMove->installEventFilter(this);
    lblMoveComment = new QLabel(comment, this);
    lblMoveComment->setObjectName(QStringLiteral("lblMoveComment"));
    lblMoveComment->setWordWrap(true);
    cmdUp = new QToolButton(this);
    cmdUp->setObjectName(QStringLiteral("cmdUp"));
    cmdUp->setArrowType(Qt::UpArrow);
    cmdDown = new QToolButton(this);
    cmdDown->setObjectName(QStringLiteral("cmdDown"));
    cmdDown->setArrowType(Qt::DownArrow);
    cmdOK = new QPushButton(QStringLiteral("決定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(cmdUp);
    arrows->addWidget(cmdDown);
    arrows->addStretch();
    auto *list = new QHBoxLayout;
    list->addWidget(lstMove, 1);
    list->addLayout(arrows);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblMoveComment);
    layout->addLayout(list, 1);
    layout->addLayout(buttons);
    resize(240, 300);

    connect(cmdUp, &QToolButton::clicked, this, &frmMove::cmdUp_Click);
    connect(cmdDown, &QToolButton::clicked, this, &frmMove::cmdDown_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmMove::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMove::cmdCancel_Click);

    showEntries(selected);
    if (tool)
        move(tool->frameGeometry().topLeft()
             + QPoint(WindowGeometry::toPixels(kLeftOffsetTwips), WindowGeometry::toPixels(kTopOffsetTwips)));
}

void frmMove::showEntries(int selected)
{
    lstMove->clear();
    lstMove->addItems(m_order.entries());
    lstMove->setCurrentRow(selected);
}

void frmMove::cmdUp_Click()
{
    showEntries(m_order.moveUp(lstMove->currentRow()));
}

void frmMove::cmdDown_Click()
{
    showEntries(m_order.moveDown(lstMove->currentRow()));
}

void frmMove::cmdOK_Click()
{
    const bool changed = m_order.apply();
    emit reordered(changed);
    accept();
}

void frmMove::cmdCancel_Click()
{
    reject();
}

bool frmMove::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstMove && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up) {
            cmdUp_Click();
            return true;
        }
        if (key == Qt::Key_Down) {
            cmdDown_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
