#include "shell/ui/frm_duct_list.h"

#include "shell/ui/print_target.h"

#include <QListWidget>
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
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lstDuct);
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
