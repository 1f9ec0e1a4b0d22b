#include "cable_duct/ui/frm_duct_draw.h"

#include "cable_duct/duct_size_lists.h"
#include "cable_duct/ui/duct_drawing.h"
#include "shell/ui/print_target.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QLabel *Heading(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

FrmDuctDraw::FrmDuctDraw(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDuctDraw"));
    setWindowTitle(QStringLiteral("ケーブルダクト"));
    setWindowModality(Qt::ApplicationModal);
    setFont(SheetFont(kGothicFontName, 9.0));

    const QList<DuctDimensionRow> rows = DuctDimensionTable();
    tblDuctSize = new QTableWidget(int(rows.size()), 4, this);
    tblDuctSize->setObjectName(QStringLiteral("tblDuctSize"));
    tblDuctSize->setHorizontalHeaderLabels({QStringLiteral("A\n(mm)"), QStringLiteral("B\n(mm)"),
                                            QStringLiteral("C\n(mm)"), QStringLiteral("t\n(mm)")});
    tblDuctSize->verticalHeader()->hide();
    tblDuctSize->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblDuctSize->setSelectionMode(QAbstractItemView::NoSelection);
    tblDuctSize->setFocusPolicy(Qt::NoFocus);
    for (int r = 0; r < rows.size(); ++r) {
        const DuctDimensionRow &row = rows[r];
        const QString cells[] = {row.width, row.depth, row.fold, row.thickness};
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tblDuctSize->setItem(r, c, item);
        }
    }
    tblDuctSize->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblDuctSize->resizeRowsToContents();
    int height = tblDuctSize->horizontalHeader()->sizeHint().height() + 4;
    for (int r = 0; r < tblDuctSize->rowCount(); ++r)
        height += tblDuctSize->rowHeight(r);
    tblDuctSize->setFixedHeight(height);

    auto *note = new QLabel(QStringLiteral(" A + 2Bの値が1,200mm以上になる場合はType-B(ｾﾊﾟﾚｰﾄ型)で計算します"), this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    cmdReturn = new QPushButton(QStringLiteral("戻る"), this);
    cmdReturn->setObjectName(QStringLiteral("cmdReturn"));
    connect(cmdReturn, &QPushButton::clicked, this, &QDialog::accept);

    auto *left = new QVBoxLayout;
    left->addWidget(Heading(QStringLiteral("lblDrawHeading"), QStringLiteral("ケーブルダクト構造図"), this));
    left->addWidget(new DuctDrawing(this));
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(Heading(QStringLiteral("lblTableHeading"), QStringLiteral("ケーブルダクト寸法表"), this));
    right->addWidget(tblDuctSize);
    right->addWidget(note);
    right->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdReturn);
    right->addLayout(buttons);
    auto *page = new QHBoxLayout(this);
    page->addLayout(left);
    page->addLayout(right, 1);
    page->activate();
    resize(620, 430);
}
