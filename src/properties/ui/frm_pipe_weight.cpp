#include "properties/ui/frm_pipe_weight.h"

#include "common/message_box.h"
#include "properties/pipe_weight.h"
#include "properties/reference_tables.h"
#include "sheet_kit/box_values.h"
#include "sheet_kit/sheet_actions.h"
#include "sheet_kit/sheet_controls.h"
#include "shell/window_geometry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kPresetSchedule = 7; // Sch40
constexpr int kScheduleDropRows = 20;

const QStringList &columnHeaders()
{
    static const QStringList headers = {
        QStringLiteral("呼び径"),     QStringLiteral("外径(mm)"),   QStringLiteral("内径(mm)"),
        QStringLiteral("重量(kg/m)"), QStringLiteral("総重量(kg)"),
    };
    return headers;
}

QPointer<frmPipeWeight> &openTable()
{
    static QPointer<frmPipeWeight> table;
    return table;
}

QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

frmPipeWeight::frmPipeWeight(QWidget *owner)
    : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmPipeWeight"));
    setWindowTitle(QStringLiteral("配管重量"));
    setAttribute(Qt::WA_DeleteOnClose);

    lbl配管材質 = new QLabel(QStringLiteral("管   材   質"), this);
    lbl配管材質->setObjectName(QStringLiteral("lbl配管材質"));
    cbo配管材質 = new SheetComboBox(QStringLiteral("cbo配管材質"), SheetComboBox::Keys::Pass, this);
    lblSchedule = new QLabel(QStringLiteral("管スケジュール"), this);
    lblSchedule->setObjectName(QStringLiteral("lblSchedule"));
    cboSchedule = new SheetComboBox(QStringLiteral("cboSchedule"), SheetComboBox::Keys::Pass, this);
    cboSchedule->setMaxVisibleItems(kScheduleDropRows);
    Label1 = new QLabel(QStringLiteral("配   管   長"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtPipeLength = new SheetTextBox(QStringLiteral("txtPipeLength"), KeyFilter::AnyKey, this);
    txtPipeLength->setText(QStringLiteral("100"));
    Label2 = new QLabel(QStringLiteral("ｍ"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    cmdOK = new QPushButton(QStringLiteral("計算"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    MSFlexGrid1 = new QTableWidget(0, int(columnHeaders().size()), this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setHorizontalHeaderLabels(columnHeaders());
    MSFlexGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    MSFlexGrid1->verticalHeader()->setVisible(false);
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(MSFlexGrid1->fontMetrics().height() + 6);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    int tableWidth = 0;
    for (int c = 0; c < int(columnHeaders().size()); ++c) {
        const int width = WindowGeometry::toPixels(kColumnTwips[c]);
        MSFlexGrid1->setColumnWidth(c, width);
        tableWidth += width;
    }
    MSFlexGrid1->setMinimumWidth(tableWidth + MSFlexGrid1->verticalScrollBar()->sizeHint().width() + 4);

    auto *inputs = new QGridLayout;
    inputs->addWidget(lbl配管材質, 0, 0);
    inputs->addWidget(cbo配管材質, 0, 1, 1, 2);
    inputs->addWidget(lblSchedule, 1, 0);
    inputs->addWidget(cboSchedule, 1, 1, 1, 2);
    inputs->addWidget(Label1, 2, 0);
    inputs->addWidget(txtPipeLength, 2, 1);
    inputs->addWidget(Label2, 2, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(MSFlexGrid1, 1);
    layout->addLayout(buttons);
    resize(minimumSizeHint().width(), 520);

    connect(cbo配管材質, &SheetComboBox::clicked, this, &frmPipeWeight::BuildPipeWeightTable);
    connect(cboSchedule, &SheetComboBox::clicked, this, &frmPipeWeight::BuildPipeWeightTable);
    connect(cmdOK, &QPushButton::clicked, this, &frmPipeWeight::BuildPipeWeightTable);
    connect(txtPipeLength, &SheetTextBox::enterPressed, this, &frmPipeWeight::BuildPipeWeightTable);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPipeWeight::cmdCancel_Click);

    cbo配管材質->setItems(ListItems(gMaterialName));
    cbo配管材質->select(0);
    cboSchedule->setItems(ListItems(gScheduleNames));
    cboSchedule->select(kPresetSchedule);
}

void frmPipeWeight::clearTable()
{
    MSFlexGrid1->clearContents();
    MSFlexGrid1->setRowCount(0);
}

void frmPipeWeight::BuildPipeWeightTable()
{
    clearTable();
    if (cbo配管材質->currentText().isEmpty() || cboSchedule->currentIndex() < 0)
        return;
    RunEstimation([this] {
        const PipeWeightTable table =
            PipeWeightRows(cboSchedule->currentIndex(), cbo配管材質->currentIndex(), txtPipeLength->text());
        MSFlexGrid1->setRowCount(int(table.rows.size()));
        for (int i = 0; i < int(table.rows.size()); ++i) {
            const PipeWeightRow &row = table.rows[std::size_t(i)];
            MSFlexGrid1->setItem(i, 0, cell(row.size, Qt::AlignHCenter));
            MSFlexGrid1->setItem(i, 1, cell(row.outer, Qt::AlignRight));
            MSFlexGrid1->setItem(i, 2, cell(row.inner, Qt::AlignRight));
            MSFlexGrid1->setItem(i, 3, cell(row.weight, Qt::AlignRight));
            MSFlexGrid1->setItem(i, 4, cell(row.total, Qt::AlignRight));
        }
        if (table.noWeight)
            ShowMessage(kPipeWeightNoDensity, kPipeWeightTitle);
    });
}

void frmPipeWeight::cmdCancel_Click()
{
    close();
}

frmPipeWeight *PipeWeightWindow(QWidget *mainWindow)
{
    if (frmPipeWeight *open = openTable().data(); open && open->isVisible())
        return open;
    auto *table = new frmPipeWeight(mainWindow);
    openTable() = table;
    return table;
}
