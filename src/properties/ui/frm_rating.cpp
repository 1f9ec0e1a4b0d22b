#include "properties/ui/frm_rating.h"

#include "common/message_box.h"
#include "common/number_text.h"
#include "properties/reference_tables.h"
#include "sheet_kit/handler_guard.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kNoRatingChosen = QStringLiteral("フランジ規格が選択されていません。");
const QString kNoBodySize = QStringLiteral("指定の弁サイズはﾃﾞｰﾀﾍﾞｰｽに登録されていません。");
const QString kValveBoreTitle = QStringLiteral("調節弁口径");

QPointer<frmRating> &openPicker()
{
    static QPointer<frmRating> picker;
    return picker;
}

} // namespace

const QStringList &frmRating::Ratings()
{
    static const QStringList ratings = {
        QStringLiteral(" JIS 2K"),   QStringLiteral(" JIS 5K"),    QStringLiteral(" JIS 10K"),
        QStringLiteral(" JIS 16K"),  QStringLiteral(" JIS 20K"),   QStringLiteral(" JIS 30K"),
        QStringLiteral(" JIS 40K"),  QStringLiteral(" JIS 63K"),   QStringLiteral(" JPI 125#"),
        QStringLiteral(" JPI 150#"), QStringLiteral(" JPI 300#"),  QStringLiteral(" JPI 400#"),
        QStringLiteral(" JPI 600#"), QStringLiteral(" JPI 900#"),  QStringLiteral(" JPI 1500#"),
        QStringLiteral(" JPI 2500#"),
    };
    return ratings;
}

frmRating::frmRating(const PickerRequest &request, QWidget *owner)
    : PickerWindow(request, owner, Qt::NonModal)
{
    setObjectName(QStringLiteral("frmRating"));
    setWindowTitle(QStringLiteral("フランジ規格"));

    lstRating = new QListWidget(this);
    lstRating->setObjectName(QStringLiteral("lstRating"));
    cmdOK = new QPushButton(QStringLiteral("決定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lstRating);
    layout->addLayout(buttons);
    resize(200, 320);

    lstRating->addItems(Ratings());
    const QString kept = client() ? client()->flangeRatingText() : QString();
    lstRating->setCurrentRow(kept.isEmpty() ? -1 : int(Ratings().indexOf(kept)));

    ConnectHandler(cmdOK, &QPushButton::clicked, this, &frmRating::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmRating::cmdCancel_Click);
    ConnectHandler(lstRating, &QListWidget::itemDoubleClicked, this, &frmRating::cmdOK_Click);
}

void frmRating::cmdOK_Click()
{
    const int r = lstRating->currentRow();
    if (r < 0) {
        ShowMessage(kNoRatingChosen, QString(), MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    const int body = client() ? client()->pickerListIndex(PickedBox::kBodySizeList) : -1;
    if (!client() || !gValveBore.contains({r, body})) {
        ShowMessage(kNoBodySize, kValveBoreTitle);
        return;
    }
    const QString rating = Ratings().at(r);
    const QPointer<frmRating> self(this);
    writeBox(PickedBox::kValveBore, PlainNumberText(gValveBore(r, body)));
    if (!self)
        return;
    if (PickerClient *sheet = client())
        sheet->setFlangeRatingText(rating);
    close();
}

void frmRating::cmdCancel_Click()
{
    close();
}

void OpenRatingPicker(const PickerRequest &request)
{
    frmRating *picker = openPicker().data();
    if (picker && picker->isVisible() && picker->request().calcType == request.calcType) {
        picker->raise();
        picker->activateWindow();
        return;
    }
    if (picker)
        picker->close();
    picker = new frmRating(request, PickerOwnerWindow());
    openPicker() = picker;
    picker->show();
}
