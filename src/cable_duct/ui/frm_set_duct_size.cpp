#include "cable_duct/ui/frm_set_duct_size.h"

#include "cable_duct/duct_size_lists.h"
#include "cable_duct/ui/cable_sheet_controls.h"
#include "cable_duct/ui/frm_cable.h"
#include "sheet_kit/handler_guard.h"
#include "shell/ui/print_target.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrmSetDuctSize::FrmSetDuctSize(FrmCable &sheet, QWidget *parent)
    : QDialog(parent)
    , m_sheet(&sheet)
{
    setObjectName(QStringLiteral("frmSetDuctSize"));
    setWindowTitle(QStringLiteral("Cableduct Size Set"));
    setFont(SheetFont(kGothicFontName, 9.0));
    auto list = [this](const QString &name, const QStringList &entries) {
        auto *combo = new QComboBox(this);
        combo->setObjectName(name);
        combo->setEditable(false);
        combo->addItems(entries);
        combo->setMinimumWidth(80);
        return combo;
    };
    cboWidth = list(QStringLiteral("cboWidth"), DuctWidthEntries());
    cboHeight = list(QStringLiteral("cboHeight"), DuctDepthEntries());
    cbo折込 = list(QStringLiteral("cbo折込"), DuctFoldEntries());
    cboThickness = list(QStringLiteral("cboThickness"), DuctThicknessEntries());
    cmdOK = new QPushButton(QStringLiteral("決定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *grid = new QGridLayout;
    const std::pair<const char16_t *, QComboBox *> columns[] = {
        {u"幅", cboWidth}, {u"深さ", cboHeight}, {u"折込", cbo折込}, {u"板厚", cboThickness}};
    int column = 0;
    for (const auto &[heading, combo] : columns) {
        grid->addWidget(new QLabel(QString::fromUtf16(heading), this), 0, column);
        grid->addWidget(combo, 1, column);
        ++column;
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addLayout(buttons);
    page->activate();

    // The sheet checks the duct at every size written.
    ConnectHandler(cmdOK, &QPushButton::clicked, this, &FrmSetDuctSize::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmSetDuctSize::cmdCancel_Click);
    preselect();
}

void FrmSetDuctSize::preselect()
{
    if (!m_sheet)
        return;
    const std::pair<QComboBox *, QLineEdit *> pairs[] = {
        {cboWidth, m_sheet->txtWidth},
        {cboHeight, m_sheet->txtHeight},
        {cbo折込, m_sheet->txt折込},
        {cboThickness, m_sheet->txtThickness},
    };
    for (const auto &[combo, box] : pairs) {
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        combo->setCurrentIndex(PreselectedEntry(entries, box->text()));
    }
}

void FrmSetDuctSize::cmdOK_Click()
{
    // Width, depth, fold, thickness in this order, each as typing would (the
    // sheet checks the duct at every one). A list without a selection keeps
    // its box.
    const std::pair<QComboBox *, QPointer<QLineEdit>> pairs[] = {
        {cboWidth, m_sheet ? m_sheet->txtWidth : nullptr},
        {cboHeight, m_sheet ? m_sheet->txtHeight : nullptr},
        {cbo折込, m_sheet ? m_sheet->txt折込 : nullptr},
        {cboThickness, m_sheet ? m_sheet->txtThickness : nullptr},
    };
    for (const auto &[combo, box] : pairs)
        if (box && combo->currentIndex() >= 0)
            box->setText(combo->currentText());
    close();
}

void FrmSetDuctSize::cmdCancel_Click()
{
    close();
}
