#include "properties/ui/frm_pipe_dia.h"

#include "common/checked_math.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "properties/pipe_lookup.h"
#include "properties/reference_tables.h"
#include "sheet_kit/handler_guard.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kThermowell = QStringLiteral("TW");
const QString kControlValve = QStringLiteral("CV");

constexpr int kLargestBodyInTable = 24; // 24in: the last size of the pipe table
constexpr int kDefaultValveRow = 8;     // 2in
constexpr int kDefaultRow = 12;         // 4in
constexpr int kDefaultSchedule = 7;     // Sch40

} // namespace

frmPipeDia::frmPipeDia(const PickerRequest &request, QWidget *owner)
    : PickerWindow(request, owner, Qt::ApplicationModal)
{
    setObjectName(QStringLiteral("frmPipeDia"));
    setWindowTitle(QStringLiteral("Pipe Dia."));

    lstNominal = new QListWidget(this);
    lstNominal->setObjectName(QStringLiteral("lstNominal"));
    lstSchedule = new QListWidget(this);
    lstSchedule->setObjectName(QStringLiteral("lstSchedule"));
    cmdSet = new QPushButton(QStringLiteral("決定"), this);
    cmdSet->setObjectName(QStringLiteral("cmdSet"));
    cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *lists = new QHBoxLayout;
    lists->addWidget(lstNominal);
    lists->addWidget(lstSchedule);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSet);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);
    resize(260, 300);

    for (int i = gNominalSizeNames.lower(); i <= gNominalSizeNames.upper(); ++i)
        lstNominal->addItem(gNominalSizeNames(i) + QStringLiteral("in"));
    for (int j = gScheduleNames.lower(); j <= gScheduleNames.upper(); ++j)
        lstSchedule->addItem(gScheduleNames(j));
    lstNominal->setCurrentRow(presetNominalRow());
    lstSchedule->setCurrentRow(kDefaultSchedule);

    ConnectHandler(cmdSet, &QPushButton::clicked, this, &frmPipeDia::cmdSet_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPipeDia::cmdCancel_Click);
    ConnectHandler(lstNominal, &QListWidget::itemDoubleClicked, this, &frmPipeDia::cmdSet_Click);
    ConnectHandler(lstSchedule, &QListWidget::itemDoubleClicked, this, &frmPipeDia::cmdSet_Click);
}

int frmPipeDia::presetNominalRow() const
{
    if (request().calcType != kControlValve)
        return kDefaultRow;
    const int body = client() ? client()->pickerListIndex(PickedBox::kBodySizeList) : -1;
    return body >= 0 && body <= kLargestBodyInTable ? body : kDefaultValveRow;
}

void frmPipeDia::cmdSet_Click()
{
    const int n = lstNominal->currentRow();
    const int s = lstSchedule->currentRow();
    if (n < 0 || s < 0)
        return;
    const std::optional<PipeDimensions> pipe = LookUpPipe(n, s);
    if (!pipe) {
        ShowMessage(kNoSuchPipeText);
        return;
    }
    const QString &type = request().calcType;
    if (type == kThermowell) {
        const float inner = checked::toFloat(RoundOff(pipe->innerDiameter(), 3));
        writeBoxesAndClose({{PickedBox::kPipeInnerDiameter, PlainNumberText(inner)}});
        return;
    }
    if (type == kControlValve && (request().pipeSide == 1 || request().pipeSide == 2)) {
        const bool upstream = request().pipeSide == 1;
        writeBoxesAndClose({
            {upstream ? PickedBox::kUpstreamOuterDiameter : PickedBox::kDownstreamOuterDiameter,
             PlainNumberText(pipe->outerDiameter)},
            {upstream ? PickedBox::kUpstreamWall : PickedBox::kDownstreamWall, PlainNumberText(pipe->wall)},
        });
        return;
    }
    close();
}

void frmPipeDia::cmdCancel_Click()
{
    close();
}

void OpenPipeDiaPicker(const PickerRequest &request)
{
    auto *picker = new frmPipeDia(request, PickerOwnerWindow());
    picker->show();
}
