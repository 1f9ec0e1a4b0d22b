#include "properties/ui/frm_material.h"

#include "common/message_box.h"
#include "properties/reference_loading.h"
#include "properties/reference_tables.h"
#include "properties/ui/editor_heading.h"
#include "properties/ui/table_editor_support.h"
#include "sheet_kit/sheet_controls.h"
#include "shell/ui/storable_text.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QString kSaveQuestion = QStringLiteral("材料データが変更されています。保存しますか");

// The box arrays of the grid's columns, in the order of the fits.
const char *const kColumnNames[frmMaterial::kFitCount] = {
    "txt密度L", "txt密度H", "txtヤング率L", "txtヤング率H", "txt許容応力L", "txt許容応力H", "txt線膨張係数L", "txt線膨張係数H",
};

QLabel *label(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

frmMaterial::frmMaterial(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMaterial"));
    setWindowTitle(QStringLiteral("材料データ編集"));

    Label7 = new EditorHeading(QStringLiteral("Label7"), QStringLiteral("材料データ編集"), this);

    Frame2 = new QGroupBox(QStringLiteral("材料名"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *names = new QGridLayout(Frame2);
    for (int i = 0; i < kMaterialCount; ++i) {
        optMaterial[std::size_t(i)] = new QRadioButton(Frame2);
        optMaterial[std::size_t(i)]->setObjectName(QStringLiteral("optMaterial_%1").arg(i));
        optMaterial[std::size_t(i)]->installEventFilter(this);
        names->addWidget(optMaterial[std::size_t(i)], i % 4, i / 4);
        connect(optMaterial[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optMaterial_Click(i);
        });
    }
    txtMaterialName = new SheetTextBox(QStringLiteral("txtMaterialName"), KeyFilter::AnyKey, this);

    Frame1 = new QGroupBox(QStringLiteral("定数推算式係数"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(Frame1);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    const QString headings[4] = {QStringLiteral("密    度"), QStringLiteral("ヤング率"), QStringLiteral("許容応力"),
                                 QStringLiteral("線膨張係数")};
    const QString units[4] = {QStringLiteral("（kg/m3)"), QStringLiteral("（kg/mm2）"), QStringLiteral("(kg/mm2)"),
                              QStringLiteral("(×10^6)")};
    for (int p = 0; p < 4; ++p) {
        grid->addWidget(label(Frame1, QStringLiteral("Label3_%1").arg(p), headings[p]), 0, 1 + 2 * p, 1, 2);
        grid->addWidget(label(Frame1, QStringLiteral("Label3_%1").arg(p + 4), units[p]), 1, 1 + 2 * p, 1, 2);
    }
    grid->addWidget(label(Frame1, QStringLiteral("Label1_0"), QStringLiteral("下限温度")), 2, 0);
    grid->addWidget(label(Frame1, QStringLiteral("Label1_1"), QStringLiteral("上限温度")), 3, 0);
    for (int c = 0; c < 4; ++c) {
        // "ａ" with its index digit below it, as the coefficients a0..a3.
        auto *caption = new QWidget(Frame1);
        auto *captionLayout = new QHBoxLayout(caption);
        captionLayout->setContentsMargins(0, 0, 0, 0);
        captionLayout->setSpacing(0);
        captionLayout->addStretch();
        captionLayout->addWidget(label(caption, QStringLiteral("Label4_%1").arg(c), QStringLiteral("ａ")));
        QLabel *index = label(caption, QStringLiteral("Label2_%1").arg(c), QString::number(c));
        QFont small = index->font();
        small.setPointSizeF(small.pointSizeF() * 0.7);
        index->setFont(small);
        index->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        captionLayout->addWidget(index);
        captionLayout->addStretch();
        grid->addWidget(caption, 4 + c, 0);
    }
    for (int fit = 0; fit < kFitCount; ++fit) {
        for (int item = 0; item < kItemCount; ++item) {
            auto *entry = new SheetTextBox(QStringLiteral("%1_%2").arg(QString::fromUtf8(kColumnNames[fit])).arg(item),
                                           KeyFilter::AnyKey, Frame1);
            entry->setToolTip(fit % 2 == 0 ? QStringLiteral("低温側の推算式") : QStringLiteral("高温側の推算式"));
            entry->setMinimumWidth(96);
            m_boxes[std::size_t(fit)][std::size_t(item)] = entry;
            grid->addWidget(entry, 2 + item, 1 + fit);
            connect(entry, &SheetTextBox::enterPressed, this, [this, fit, item] { moveOnFrom(fit, item); });
            connect(entry, &QLineEdit::textEdited, this, [this] { setModified(true); });
        }
    }

    cmdDataSave = new QPushButton(QStringLiteral("保存"), this);
    cmdDataSave->setObjectName(QStringLiteral("cmdDataSave"));
    cmdDataSave->setToolTip(QStringLiteral("編集データを上書き保存"));
    auto *Frame4 = new QGroupBox(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto *saveLayout = new QHBoxLayout(Frame4);
    saveLayout->addWidget(cmdDataSave);

    auto *top = new QHBoxLayout;
    top->addWidget(Label7);
    top->addStretch();
    top->addWidget(Frame4);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(Frame2, 1);
    auto *nameBox = new QVBoxLayout;
    nameBox->addStretch();
    nameBox->addWidget(txtMaterialName);
    nameRow->addLayout(nameBox, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(nameRow);
    layout->addWidget(Frame1, 1);

    // The names and fits end up in Material.dat.
    InstallStorableTextFilter(this);

    connect(txtMaterialName, &QLineEdit::textChanged, this,
            [this](const QString &name) { optMaterial[std::size_t(m_material)]->setText(name); });
    connect(txtMaterialName, &QLineEdit::textEdited, this, [this] { setModified(true); });
    connect(txtMaterialName, &SheetTextBox::enterPressed, this, [this] { box(0, 0)->setFocus(); });
    connect(cmdDataSave, &QPushButton::clicked, this, &frmMaterial::cmdDataSave_Click);

    // Opening: material 0, not modified.
    for (int i = 0; i < kMaterialCount; ++i)
        optMaterial[std::size_t(i)]->setText(gMaterialName(i));
    m_material = 0;
    ShowMaterialBoxes();
    {
        const QSignalBlocker quiet(optMaterial[0]);
        optMaterial[0]->setChecked(true);
    }
    optMaterial_Click(0);
    setModified(false);
}

void frmMaterial::StoreMaterialBoxes()
{
    for (int fit = 0; fit < kFitCount; ++fit)
        for (int item = 0; item < kItemCount; ++item)
            gMaterial(m_material, fit, item) = box(fit, item)->text();
}

void frmMaterial::ShowMaterialBoxes()
{
    for (int fit = 0; fit < kFitCount; ++fit)
        for (int item = 0; item < kItemCount; ++item)
            box(fit, item)->setText(gMaterial(m_material, fit, item));
}

void frmMaterial::optMaterial_Click(int i)
{
    StoreMaterialBoxes();
    m_material = i;
    txtMaterialName->setText(optMaterial[std::size_t(i)]->text());
    ShowMaterialBoxes();
}

void frmMaterial::setModified(bool modified)
{
    m_modified = modified;
    ShowUnsavedEdits(cmdDataSave, modified);
}

bool frmMaterial::cmdDataSave_Click()
{
    StoreMaterialBoxes();
    const Array1<QString> previousNames = gMaterialName;
    for (int i = 0; i < kMaterialCount; ++i)
        gMaterialName(i) = optMaterial[std::size_t(i)]->text();
    QString error;
    if (!SaveMaterialTable(&error)) {
        gMaterialName = previousNames;
        ShowMessage(error, QString(), MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    setModified(false);
    return true;
}

void frmMaterial::moveOnFrom(int fit, int item)
{
    if (item + 1 < kItemCount)
        box(fit, item + 1)->setFocus();
    else
        box((fit + 1) % kFitCount, 0)->setFocus();
}

void frmMaterial::closeEvent(QCloseEvent *event)
{
    if (!MayCloseEditor(m_modified, kSaveQuestion, [this] { return cmdDataSave_Click(); })) {
        // The edits are not on disk: the editor stays open with them.
        event->ignore();
        return;
    }
    m_modified = false;
    event->accept();
}

bool frmMaterial::eventFilter(QObject *watched, QEvent *event)
{
    // A material chosen with the mouse: its name is ready to be typed over,
    // once the option has taken the click.
    if (event->type() == QEvent::MouseButtonRelease)
        for (QRadioButton *option : optMaterial)
            if (watched == option)
                QMetaObject::invokeMethod(txtMaterialName, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}
