#include "shell/ui/frm_duct_list.h"

#include "shell/duct_list_operations.h"
#include "shell/ui/print_target.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmDuctList::frmDuctList(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmDuctList"));
    setWindowTitle(QStringLiteral("Duct List"));
    lstDuct = new QListWidget(this);
    lstDuct->setObjectName(QStringLiteral("lstDuct"));
    lstDuct->setFont(SheetFont(kGothicFontName, 10.5));
    lstDuct->setSelectionMode(QAbstractItemView::SingleSelection);
    lstDuct->setMinimumSize(QSize(220, 260));

    auto button = [this](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    cmdAdd = button(QStringLiteral("cmdAdd"), QStringLiteral("挿入"));
    cmdSend = button(QStringLiteral("cmdSend"), QStringLiteral("呼出"));
    cmdDelete = button(QStringLiteral("cmdDelete"), QStringLiteral("削除"));
    cmdUp = button(QStringLiteral("cmdUp"), QStringLiteral("▲"));
    cmdDown = button(QStringLiteral("cmdDown"), QStringLiteral("▼"));

    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {cmdAdd, cmdSend, cmdDelete})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(cmdUp);
    buttons->addWidget(cmdDown);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(lstDuct, 1);
    layout->addLayout(buttons);

    connect(cmdAdd, &QPushButton::clicked, this, [this] { StoreDuct(*this); });
    connect(cmdSend, &QPushButton::clicked, this, [this] { CallSelectedDuct(*this); });
    connect(lstDuct, &QListWidget::itemDoubleClicked, this, [this] { CallSelectedDuct(*this); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { DeleteSelectedDuct(*this); });
    connect(cmdUp, &QPushButton::clicked, this, [this] { MoveSelectedDuctUp(*this); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { MoveSelectedDuctDown(*this); });
}

void frmDuctList::showDucts(const QStringList &names, int selectedRow, const QString &caption)
{
    lstDuct->clear();
    lstDuct->addItems(names);
    if (selectedRow >= 0 && selectedRow < lstDuct->count())
        lstDuct->setCurrentRow(selectedRow, QItemSelectionModel::ClearAndSelect);
    setWindowTitle(caption);
    show();
    raise();
}

void frmDuctList::showTable(const QString &caption)
{
    setWindowTitle(caption);
    for (int duct = 0; duct < gDuctCount; ++duct) {
        const QString name = gDuctData(duct, 0);
        if (duct < lstDuct->count())
            lstDuct->item(duct)->setText(name);
        else
            lstDuct->addItem(name);
    }
    // Rows of ducts no longer in the table go, so the list never shows a
    // deleted duct.
    while (lstDuct->count() > gDuctCount)
        delete lstDuct->takeItem(lstDuct->count() - 1);
    show();
    raise();
}

void frmDuctList::clearList()
{
    lstDuct->clear();
}

QStringList frmDuctList::rowTexts() const
{
    QStringList texts;
    for (int i = 0; i < lstDuct->count(); ++i)
        texts.append(lstDuct->item(i)->text());
    return texts;
}

int frmDuctList::selectedRow() const
{
    const QList<QListWidgetItem *> selected = lstDuct->selectedItems();
    return selected.isEmpty() ? -1 : lstDuct->row(selected.front());
}

void frmDuctList::selectRow(int row)
{
    if (row >= 0 && row < lstDuct->count()) {
        lstDuct->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    } else {
        lstDuct->clearSelection();
        lstDuct->setCurrentItem(nullptr);
    }
}

void frmDuctList::insertRow(int row, const QString &name)
{
    lstDuct->insertItem(row, name);
}

void frmDuctList::removeRow(int row)
{
    delete lstDuct->takeItem(row);
}

void frmDuctList::setRowText(int row, const QString &name)
{
    if (QListWidgetItem *item = lstDuct->item(row))
        item->setText(name);
}
