#include "cable_duct/ui/frm_data_input.h"

#include "cable_duct/cable_duct_calc.h"
#include "cable_duct/cable_row_state.h"
#include "cable_duct/ui/catalogue_list.h"
#include "cable_duct/ui/frm_cable.h"
#include "common/message_box.h"
#include "sheet_kit/handler_guard.h"
#include "sheet_kit/sheet_actions.h"
#include "sheet_kit/sheet_controls.h"
#include "shell/ui/print_target.h"
#include "shell/ui/storable_text.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kDiameterBox = 3;
constexpr int kWeightBox = 4;
constexpr int kCountBox = 5;

} // namespace

FrmDataInput::FrmDataInput(FrmCable &sheet, QWidget *parent, const CableCatalogue &catalogue)
    : QDialog(parent)
    , m_sheet(&sheet)
    , m_catalogue(catalogue)
    , m_row(gCableRow)
{
    setObjectName(QStringLiteral("frmDataInput"));
    setWindowTitle(QStringLiteral("ケーブルデータ編集"));
    setWindowModality(Qt::ApplicationModal);
    setFont(SheetFont(kGothicFontName, 9.0));
    buildControls();
    connectHandlers();
    // The row's texts go into a duct-list file: nothing it cannot hold.
    InstallStorableTextFilter(this);
    Form_Load();
}

FrmDataInput::~FrmDataInput()
{
    Form_Unload();
}

void FrmDataInput::buildControls()
{
    auto *kinds = new QGroupBox(QStringLiteral("自動入力"), this);
    kinds->setObjectName(QStringLiteral("fra自動入力"));
    m_kinds = new QButtonGroup(this);
    auto *kindRow = new QHBoxLayout;
    const char16_t *kindNames[] = {u"制御ｹｰﾌﾞﾙ", u"補償導線", u"被覆銅管", u"その他"};
    for (int k = 0; k < 4; ++k) {
        auto *option = new QRadioButton(QString::fromUtf16(kindNames[k]), kinds);
        option->setObjectName(QStringLiteral("Opt種類_%1").arg(k));
        m_kinds->addButton(option, k);
        Opt種類[std::size_t(k)] = option;
        kindRow->addWidget(option);
    }
    cboCable = new CatalogueList(QStringLiteral("cboCable"), QStringLiteral("ｹｰﾌﾞﾙの種類"), kinds);
    cbo芯数 = new CatalogueList(QStringLiteral("cbo芯数"), QStringLiteral("線芯数"), kinds);
    cboSize = new CatalogueList(QStringLiteral("cboSize"), QStringLiteral("公称ｻｲｽﾞ"), kinds);
    auto *lists = new QHBoxLayout;
    lists->addWidget(cboCable, 3);
    lists->addWidget(cbo芯数, 2);
    lists->addWidget(cboSize, 2);
    auto *kindLayout = new QVBoxLayout(kinds);
    kindLayout->addLayout(kindRow);
    kindLayout->addLayout(lists, 1);

    auto *entries = new QGroupBox(QStringLiteral("編集"), this);
    entries->setObjectName(QStringLiteral("fra編集"));
    auto *grid = new QGridLayout(entries);
    const struct {
        const char16_t *caption;
        const char16_t *unit;
    } boxes[] = {
        {u"ｹｰﾌﾞﾙの種類", u""}, {u"線　芯　数", u""},  {u"公称サイズ", u"mm2"},
        {u"仕上り外径", u"mm"}, {u"概 算 重 量", u"kg/km"}, {u"ｹｰﾌﾞﾙの数量", u"本"},
    };
    for (int b = 0; b < 6; ++b) {
        auto *box = new SheetTextBox(QStringLiteral("txtInputData_%1").arg(b), KeyFilter::AnyKey, entries);
        txtInputData[std::size_t(b)] = box;
        grid->addWidget(new QLabel(QString::fromUtf16(boxes[b].caption), entries), b, 0);
        grid->addWidget(box, b, 1);
        grid->addWidget(new QLabel(QString::fromUtf16(boxes[b].unit), entries), b, 2);
    }

    cmdOK = new QPushButton(QStringLiteral("決定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdErase = new QPushButton(QStringLiteral("削除"), this);
    cmdErase->setObjectName(QStringLiteral("cmdErase"));
    cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton *button : {cmdOK, cmdErase, cmdCancel})
        button->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdErase);
    buttons->addWidget(cmdCancel);

    auto *page = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    columns->addWidget(kinds, 3);
    columns->addWidget(entries, 2);
    page->addLayout(columns, 1);
    page->addLayout(buttons);
    page->activate();
    resize(720, 360);
}

void FrmDataInput::connectHandlers()
{
    // The catalogue's values and the row written into the sheet.
    ConnectHandler(m_kinds, &QButtonGroup::idClicked, this, [this] { Opt種類_Click(m_kinds->checkedId()); });
    const std::array<CatalogueList *, 3> lists {cboCable, cbo芯数, cboSize};
    for (std::size_t b = 0; b < lists.size(); ++b) {
        CatalogueList *list = lists[b];
        ConnectHandler(list, &CatalogueList::chosen, this, [this, list, b] {
            txtInputData[b]->setText(list->text());
            ShowCatalogueValues();
        });
        connect(list, &CatalogueList::edited, this, [this, b](const QString &text) { txtInputData[b]->setText(text); });
    }
    for (int b = 0; b < 3; ++b)
        connect(txtInputData[std::size_t(b)], &QLineEdit::textChanged, this, [this, b] { txtInputData_Change(b); });
    ConnectEnterChain(this, [this](QWidget *from) { moveFocusOnEnter(from); });
    ConnectHandler(cmdOK, &QPushButton::clicked, this, &FrmDataInput::cmdOK_Click);
    connect(cmdErase, &QPushButton::clicked, this, &FrmDataInput::cmdErase_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmDataInput::cmdCancel_Click);
}

// ---------------------------------------------------------------------------
// Opening and closing

void FrmDataInput::Form_Load()
{
    if (!m_sheet)
        return;
    m_loading = true;
    m_sheet->MarkCableRow(m_row, true);
    const CableRowEntry entry = m_sheet->cableRow(m_row);
    if (entry[0].isEmpty())
        gCableKind(m_row) = CableKind::Control;
    const std::int16_t kind = gCableKind(m_row);
    fillLists(kind);
    Opt種類[std::size_t(kind)]->setChecked(true);

    const std::array<CatalogueList *, 3> lists {cboCable, cbo芯数, cboSize};
    for (std::size_t b = 0; b < lists.size(); ++b) {
        if (kind == CableKind::Other) {
            lists[b]->setItems({entry[b]});
            lists[b]->select(0);
        } else {
            lists[b]->select(int(lists[b]->items().indexOf(entry[b])));
        }
    }
    // The row's own texts, even where the catalogue now holds other values.
    for (std::size_t b = 0; b < txtInputData.size(); ++b)
        txtInputData[b]->setText(entry[b]);
    m_loading = false;
}

void FrmDataInput::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (m_sheet)
        m_sheet->MarkCableRow(m_row, false);
}

void FrmDataInput::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

// ---------------------------------------------------------------------------
// Kind, lists and boxes

void FrmDataInput::fillLists(std::int16_t kind)
{
    const CableLists lists = CableListsOfKind(kind);
    cboCable->setItems(lists.types);
    cbo芯数->setItems(lists.cores);
    cboSize->setItems(lists.sizes);
}

void FrmDataInput::Opt種類_Click(int kind)
{
    gCableKind(m_row) = std::int16_t(kind);
    fillLists(std::int16_t(kind));
    cmdErase_Click();
    ShowCatalogueValues();
}

void FrmDataInput::ShowCatalogueValues()
{
    const CatalogueEntry entry = LookUpCable(gCableKind(m_row), cboCable->currentIndex(), cbo芯数->currentIndex(),
                                             cboSize->currentIndex(), m_catalogue);
    switch (entry.state) {
    case CatalogueEntry::State::NotLookedUp:
        return;
    case CatalogueEntry::State::Found:
        txtInputData[kDiameterBox]->setText(entry.diameter);
        txtInputData[kWeightBox]->setText(entry.weight);
        return;
    case CatalogueEntry::State::Missing:
        // No diameter would add no cross-section and undersize the duct.
        txtInputData[kDiameterBox]->clear();
        txtInputData[kWeightBox]->clear();
        if (!m_loading)
            ShowMessage(kCableNotInCatalogue, QString(), MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
}

void FrmDataInput::txtInputData_Change(int box)
{
    const std::array<CatalogueList *, 3> lists {cboCable, cbo芯数, cboSize};
    lists[std::size_t(box)]->setText(txtInputData[std::size_t(box)]->text());
}

void FrmDataInput::moveFocusOnEnter(QWidget *from)
{
    for (std::size_t b = 0; b < txtInputData.size(); ++b) {
        if (from == txtInputData[b]) {
            QWidget *next = b + 1 < txtInputData.size() ? static_cast<QWidget *>(txtInputData[b + 1]) : cmdOK;
            next->setFocus();
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Buttons

void FrmDataInput::cmdErase_Click()
{
    for (CatalogueList *list : {cboCable, cbo芯数, cboSize})
        list->setText(QString());
    for (SheetTextBox *box : txtInputData)
        box->clear();
}

void FrmDataInput::cmdOK_Click()
{
    const std::pair<int, QString> numbers[] = {
        {kDiameterBox, QStringLiteral("仕上り外径")},
        {kWeightBox, QStringLiteral("概算重量")},
        {kCountBox, QStringLiteral("ケーブルの数量")},
    };
    for (const auto &[box, name] : numbers) {
        if (const std::optional<QString> problem = NumberEntryProblem(txtInputData[std::size_t(box)]->text(), name)) {
            ShowMessage(*problem, QString(), MessageButtons::Ok, MessageIcon::Warning);
            txtInputData[std::size_t(box)]->setFocus();
            return;
        }
    }
    Form_Unload();
    if (m_sheet) {
        CableRowEntry entry;
        for (std::size_t b = 0; b < entry.size(); ++b)
            entry[b] = txtInputData[b]->text();
        m_sheet->setCableRow(m_row, entry);
    }
    accept();
}

void FrmDataInput::cmdCancel_Click()
{
    reject();
}
