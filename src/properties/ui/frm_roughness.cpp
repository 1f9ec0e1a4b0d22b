#include "properties/ui/frm_roughness.h"

#include "common/number_text.h"
#include "properties/reference_tables.h"
#include "sheet_kit/handler_guard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPresetKind = 1; // the commercial steel pipe of the shipped data

} // namespace

frmRoughness::frmRoughness(const PickerRequest &request, QWidget *owner)
    : PickerWindow(request, owner, Qt::ApplicationModal)
{
    setObjectName(QStringLiteral("frmRoughness"));
    setWindowTitle(QStringLiteral("配管種類"));

    Label1 = new QLabel(QStringLiteral("配管の種類を選んで下さい"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lst配管種類 = new QListWidget(this);
    lst配管種類->setObjectName(QStringLiteral("lst配管種類"));
    cmdRoughness = new QPushButton(QStringLiteral("決定"), this);
    cmdRoughness->setObjectName(QStringLiteral("cmdRoughness"));
    cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdRoughness);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(lst配管種類);
    layout->addLayout(buttons);
    resize(260, 200);

    for (int k = gPipeKind.lower(0); k <= gPipeKind.upper(0); ++k)
        lst配管種類->addItem(gPipeKind(k, 0));
    lst配管種類->setCurrentRow(kPresetKind);

    // A roughness beyond range in the data file is shown, not taken.
    ConnectHandler(cmdRoughness, &QPushButton::clicked, this, &frmRoughness::cmdRoughness_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmRoughness::cmdCancel_Click);
    ConnectHandler(lst配管種類, &QListWidget::itemDoubleClicked, this, &frmRoughness::cmdRoughness_Click);
}

void frmRoughness::cmdRoughness_Click()
{
    const int k = lst配管種類->currentRow();
    if (k < 0 || !lst配管種類->item(k)->isSelected())
        return;
    writeBoxesAndClose({{PickedBox::kPipeRoughness, PlainNumberText(LeadingNumber(gPipeKind(k, 1)))}});
}

void frmRoughness::cmdCancel_Click()
{
    close();
}

void OpenRoughnessPicker(const PickerRequest &request)
{
    auto *picker = new frmRoughness(request, PickerOwnerWindow());
    picker->show();
}
