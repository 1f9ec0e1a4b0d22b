#include "properties/ui/frm_edit_prop_data.h"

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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

const QString kSaveQuestion = QStringLiteral("物性データが変更されています。保存しますか");

constexpr int kLiquids = 0;
constexpr int kGases = 1;

Array2<QString> &records(int table)
{
    return table == kLiquids ? gLiqProp : gGasProp;
}

} // namespace

frmEditPropData::frmEditPropData(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmEditPropData"));
    setWindowTitle(QStringLiteral("物性データ編集"));

    Label1 = new EditorHeading(QStringLiteral("Label1"), QStringLiteral("物性推算式用データ編集"), this);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1 = new QRadioButton(QStringLiteral("液体物性"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("気体物性"), Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    auto *options = new QHBoxLayout(Frame1);
    options->addWidget(Option1);
    options->addWidget(Option2);

    txtFluidNo = new QLineEdit(this);
    txtFluidNo->setObjectName(QStringLiteral("txtFluidNo"));
    txtFluidNo->setReadOnly(true);
    txtFluidNo->setMaximumWidth(40);
    txtFluidNo->setAlignment(Qt::AlignCenter);
    cmdSaveProp = new QPushButton(QStringLiteral("保存"), this);
    cmdSaveProp->setObjectName(QStringLiteral("cmdSaveProp"));
    cmdSaveProp->setToolTip(QStringLiteral("物性データを上書き保存"));
    cmdDeleteProp = new QPushButton(QStringLiteral("物質名削除"), this);
    cmdDeleteProp->setObjectName(QStringLiteral("cmdDeleteProp"));
    cmdDeleteProp->setToolTip(QStringLiteral("物性データ（単一物質）を削除します"));

    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setUsesScrollButtons(true);
    TabStrip1->setExpanding(false);
    for (int k = 0; k < kRecordCount; ++k)
        TabStrip1->addTab(QString());

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto *fields = new QGridLayout(Picture1);
    fields->setHorizontalSpacing(6);
    fields->setVerticalSpacing(2);
    constexpr int kRowsPerColumn = kFieldCount / 2;
    for (int i = 0; i < kFieldCount; ++i) {
        lblItemName[std::size_t(i)] = new QLabel(Picture1);
        lblItemName[std::size_t(i)]->setObjectName(QStringLiteral("lblItemName_%1").arg(i));
        txtItemData[std::size_t(i)] = new SheetTextBox(QStringLiteral("txtItemData_%1").arg(i), KeyFilter::AnyKey, Picture1);
        txtItemData[std::size_t(i)]->installEventFilter(this);
        const int column = (i / kRowsPerColumn) * 2;
        fields->addWidget(lblItemName[std::size_t(i)], i % kRowsPerColumn, column);
        fields->addWidget(txtItemData[std::size_t(i)], i % kRowsPerColumn, column + 1);
        connect(txtItemData[std::size_t(i)], &SheetTextBox::enterPressed, this,
                [this, i] { moveFocus((i + 1) % kFieldCount); });
        connect(txtItemData[std::size_t(i)], &QLineEdit::textEdited, this, [this] { setModified(true); });
    }
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);

    auto *top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addStretch();
    top->addWidget(Frame1);
    top->addWidget(new QLabel(QStringLiteral("No."), this));
    top->addWidget(txtFluidNo);
    top->addWidget(cmdDeleteProp);
    top->addWidget(cmdSaveProp);
    auto *tabPage = new QVBoxLayout;
    tabPage->setSpacing(0);
    tabPage->addWidget(TabStrip1);
    tabPage->addWidget(Picture1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(tabPage, 1);

    // Every field ends up in Liqprop.dat or Gasprop.dat.
    InstallStorableTextFilter(this);

    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option1_Click();
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option2_Click();
    });
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int tab) {
        if (!m_switching)
            TabStrip1_Click(tab);
    });
    connect(cmdSaveProp, &QPushButton::clicked, this, &frmEditPropData::cmdSaveProp_Click);
    connect(cmdDeleteProp, &QPushButton::clicked, this, &frmEditPropData::cmdDeleteProp_Click);

    // Opening: the liquids, record 0.
    m_switching = true;
    Option1->setChecked(true);
    m_switching = false;
    captionTabs();
    showTable(kLiquids);
}

void frmEditPropData::captionTabs()
{
    for (int k = 0; k < kRecordCount; ++k)
        TabStrip1->setTabText(k, records(m_table)(k, 0));
}

void frmEditPropData::storeBoxes()
{
    Array2<QString> &table = records(m_table);
    for (int i = 0; i < kFieldCount; ++i)
        table(m_record, i) = txtItemData[std::size_t(i)]->text();
    // The name lists of the estimation follow the table.
    gFluidName(m_record, m_table) = table(m_record, 0);
}

void frmEditPropData::showRecord()
{
    const Array2<QString> &table = records(m_table);
    for (int i = 0; i < kFieldCount; ++i)
        txtItemData[std::size_t(i)]->setText(table(m_record, i));
    txtFluidNo->setText(QString::number(m_record + 1));
}

void frmEditPropData::showTable(int table)
{
    m_table = table;
    m_record = std::max(TabStrip1->currentIndex(), 0);
    for (int i = 0; i < kFieldCount; ++i)
        lblItemName[std::size_t(i)]->setText(gPropItemName(table, i));
    showRecord();
}

void frmEditPropData::Option1_Click()
{
    switchTable(kLiquids);
}

void frmEditPropData::Option2_Click()
{
    switchTable(kGases);
}

void frmEditPropData::switchTable(int table)
{
    if (m_switching || m_table == table)
        return;
    storeBoxes();
    m_table = table;
    captionTabs();
    showTable(table);
}

void frmEditPropData::TabStrip1_Click(int tab)
{
    if (tab < 0 || tab >= kRecordCount)
        return;
    const QString name = txtItemData[0]->text();
    if (TabStrip1->tabText(m_record) != name)
        TabStrip1->setTabText(m_record, name);
    storeBoxes();
    m_record = tab;
    showRecord();
}

void frmEditPropData::setModified(bool modified)
{
    m_modified = modified;
    ShowUnsavedEdits(cmdSaveProp, modified);
}

bool frmEditPropData::cmdSaveProp_Click()
{
    storeBoxes();
    QString error;
    if (!SavePropertyTables(&error)) {
        // Both files are written again at the next save.
        ShowMessage(error, QString(), MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    setModified(false);
    return true;
}

void frmEditPropData::cmdDeleteProp_Click()
{
    const int tab = TabStrip1->currentIndex();
    const QString question =
        QStringLiteral("【 ") + TabStrip1->tabText(tab) + QStringLiteral(" 】の物性データを削除してもいいですか");
    if (ShowMessage(question, QString(), MessageButtons::YesNo, MessageIcon::None) != MessageAnswer::Yes)
        return;
    TabStrip1->setTabText(tab, QString());
    for (SheetTextBox *box : txtItemData)
        box->clear();
    storeBoxes();
    setModified(true);
}

void frmEditPropData::moveFocus(int box)
{
    txtItemData[std::size_t(box)]->setFocus();
}

void frmEditPropData::closeEvent(QCloseEvent *event)
{
    storeBoxes();
    if (!MayCloseEditor(m_modified, kSaveQuestion, [this] { return cmdSaveProp_Click(); })) {
        // The edits are not on disk: the editor stays open with them.
        event->ignore();
        return;
    }
    m_modified = false;
    event->accept();
}

bool frmEditPropData::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        for (int i = 0; i < kFieldCount; ++i) {
            if (watched != txtItemData[std::size_t(i)])
                continue;
            if (key == Qt::Key_Up) {
                moveFocus((i + kFieldCount - 1) % kFieldCount);
                return true;
            }
            if (key == Qt::Key_Down) {
                moveFocus((i + 1) % kFieldCount);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
