#include "thermowell/ui/frm_te.h"

#include "common/number_format.h"
#include "properties/reference_tables.h"
#include "sheet_kit/sheet_actions.h"
#include "sheet_kit/sheet_control_factory.h"
#include "sheet_kit/sheet_steps.h"
#include "shell/shell_state.h"
#include "shell/tag_table.h"
#include "thermowell/temp_element.h"
#include "thermowell/temp_element_record.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The options' captions and the standard each names.
const std::array<const char16_t *, 10> kTypeCaptions = {u"Ｂ熱電対",      u"Ｒ熱電対",     u"Ｓ熱電対",
                                                        u"Ｎ熱電対",      u"Ｋ熱電対(CA)", u"Ｅ熱電対(CRC)",
                                                        u"Ｊ熱電対(IC)",  u"Ｔ熱電対(CC)", u"Pt 100Ω",
                                                        u"JPt 100Ω"};

QString StandardOf(int type)
{
    if (type == kTePt100)
        return QStringLiteral("JIS C 1604-1997");
    if (type == kTeJPt100)
        return QStringLiteral("JIS C 1604-1997 参考");
    return QStringLiteral("JIS C 1602-1995");
}

bool IsEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

FrmTE::FrmTE(QWidget *parent)
    : SheetWindow(parent)
{
    setObjectName(kTempElementFormName);
    setWindowTitle(QStringLiteral("Thermo-Couple"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildControls();
    layOutControls();
    connectHandlers();
    Form_Load();
}

QString FrmTE::calcType() const
{
    return kTempElementType;
}

QString FrmTE::tagNo() const
{
    return txtTagNo->text();
}

// ---------------------------------------------------------------------------
// Controls and layout

void FrmTE::buildControls()
{
    const SheetControlFactory make(this, 90);

    lblタイトル = make.label(QStringLiteral("lblタイトル"), QStringLiteral("熱 電 対 / 測 温 抵 抗 体 計 算"));
    lblタイトル->setAlignment(Qt::AlignCenter);
    QFont title = lblタイトル->font();
    title.setPointSizeF(title.pointSizeF() * 1.6);
    title.setBold(true);
    lblタイトル->setFont(title);

    txtTagNo = new TagNoBox(QStringLiteral("txtTagNo"), kTagNoBytes, this);
    txt用途 = make.box(QStringLiteral("txt用途"), KeyFilter::AnyKey);
    txtMaker = make.box(QStringLiteral("txtMaker"), KeyFilter::AnyKey);
    txtModel = make.box(QStringLiteral("txtModel"), KeyFilter::AnyKey);
    for (std::size_t i = 0; i < txtScale.size(); ++i)
        txtScale[i] = make.box(QStringLiteral("txtScale_%1").arg(i), KeyFilter::Signed);
    txtEMF = make.box(QStringLiteral("txtEMF"), KeyFilter::SignedNumber);

    m_types = new QButtonGroup(this);
    for (std::size_t t = 0; t < optTC.size(); ++t) {
        optTC[t] = new QRadioButton(QString::fromUtf16(kTypeCaptions[t]), this);
        optTC[t]->setObjectName(QStringLiteral("optTC_%1").arg(t));
        optTC[t]->setToolTip(StandardOf(int(t)));
        m_types->addButton(optTC[t], int(t));
    }
    for (std::size_t i = 0; i < Label3.size(); ++i) {
        Label3[i] = make.label(QStringLiteral("Label3_%1").arg(i));
        Label3[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    lblCouple = make.label(QStringLiteral("lblCouple"));
    label1_2 = make.label(QStringLiteral("label1_2"), QStringLiteral("起 電 力"));
    Label5_2 = make.label(QStringLiteral("Label5_2"), QStringLiteral("μＶ"));
    lblTemp = make.result(QStringLiteral("lblTemp"));

    Label2[0] = make.label(QStringLiteral("Label2_0"), QStringLiteral("指示(%)"));
    Label2[1] = make.label(QStringLiteral("Label2_1"), QStringLiteral("温度(℃)"));
    Label2[2] = make.label(QStringLiteral("Label2_2"), QStringLiteral("起電力(μＶ)"));
    for (QLabel *heading : Label2)
        heading->setAlignment(Qt::AlignCenter);
    for (std::size_t i = 0; i < lbl指示.size(); ++i) {
        lbl指示[i] = make.label(QStringLiteral("lbl指示_%1").arg(i), QString::number(10 * i));
        lbl指示[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lbl温度[i] = make.result(QStringLiteral("lbl温度_%1").arg(i));
        lblTE出力[i] = make.result(QStringLiteral("lblTE出力_%1").arg(i));
    }

    cmd計算 = new QPushButton(QStringLiteral("計   算"), this);
    cmd計算->setObjectName(QStringLiteral("cmd計算"));
    cmdInitialize = new QPushButton(QStringLiteral("初期化"), this);
    cmdInitialize->setObjectName(QStringLiteral("cmdInitialize"));
    cmdInitialize->setToolTip(QStringLiteral("入出力データの消去"));
}

void FrmTE::layOutControls()
{
    auto caption = [this](const QString &text) { return new QLabel(text, this); };

    auto *head = new QGridLayout;
    head->addWidget(caption(QStringLiteral("Ｔａｇ　Ｎｏ．")), 0, 0);
    head->addWidget(txtTagNo, 0, 1);
    head->addWidget(caption(QStringLiteral("用       途")), 1, 0);
    head->addWidget(txt用途, 1, 1, 1, 2);
    head->setColumnStretch(2, 1);

    auto *instrument = new QGroupBox(QStringLiteral("受信計器"), this);
    auto *in = new QGridLayout(instrument);
    in->addWidget(caption(QStringLiteral("計器メーカー")), 0, 0);
    in->addWidget(txtMaker, 0, 1, 1, 4);
    in->addWidget(caption(QStringLiteral("計 器 型 式")), 1, 0);
    in->addWidget(txtModel, 1, 1, 1, 4);
    in->addWidget(caption(QStringLiteral("目       盛")), 2, 0);
    in->addWidget(txtScale[0], 2, 1);
    in->addWidget(caption(QStringLiteral("～")), 2, 2);
    in->addWidget(txtScale[1], 2, 3);
    in->addWidget(caption(QStringLiteral("℃")), 2, 4);

    auto *element = new QGroupBox(QStringLiteral("測温体"), this);
    auto *types = new QGridLayout(element);
    types->addWidget(caption(QStringLiteral("測温体種類")), 0, 0);
    types->addWidget(caption(QStringLiteral("規格温度範囲（℃）")), 0, 1, 1, 3);
    for (int t = 0; t < int(optTC.size()); ++t) {
        types->addWidget(optTC[std::size_t(t)], t + 1, 0);
        types->addWidget(Label3[std::size_t(2 * t)], t + 1, 1);
        types->addWidget(caption(QStringLiteral("～")), t + 1, 2);
        types->addWidget(Label3[std::size_t(2 * t + 1)], t + 1, 3);
    }
    types->addWidget(lblCouple, int(optTC.size()) + 1, 0, 1, 4);
    types->setColumnStretch(4, 1);

    auto *conversion = new QGroupBox(QStringLiteral("測温体出力⇒ 温度"), this);
    auto *conv = new QGridLayout(conversion);
    conv->addWidget(label1_2, 0, 0);
    conv->addWidget(txtEMF, 0, 1);
    conv->addWidget(Label5_2, 0, 2);
    conv->addWidget(caption(QStringLiteral("温　　度")), 1, 0);
    conv->addWidget(lblTemp, 1, 1);
    conv->addWidget(caption(QStringLiteral("℃")), 1, 2);

    auto *table = new QGridLayout;
    for (int c = 0; c < 3; ++c)
        table->addWidget(Label2[std::size_t(c)], 0, c);
    for (int i = 0; i < int(lbl指示.size()); ++i) {
        table->addWidget(lbl指示[std::size_t(i)], i + 1, 0);
        table->addWidget(lbl温度[std::size_t(i)], i + 1, 1);
        table->addWidget(lblTE出力[std::size_t(i)], i + 1, 2);
    }
    table->setRowStretch(int(lbl指示.size()) + 1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdInitialize);
    buttons->addWidget(cmd計算);

    auto *left = new QVBoxLayout;
    left->addLayout(head);
    left->addWidget(instrument);
    left->addWidget(element);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addLayout(table, 1);
    right->addWidget(conversion);
    right->addLayout(buttons);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);

    auto *page = new QVBoxLayout(this);
    page->addWidget(lblタイトル);
    page->addLayout(columns, 1);
}

void FrmTE::connectHandlers()
{
    connect(m_types, &QButtonGroup::idClicked, this, &FrmTE::optTC_Click);
    // The table belongs to the scale it was computed for, the temperature to
    // the output it was converted from.
    for (SheetTextBox *scale : txtScale)
        connect(scale, &QLineEdit::textChanged, this, &FrmTE::ClearTable);
    connect(txtEMF, &QLineEdit::textChanged, lblTemp, &QLabel::clear);
    for (QRadioButton *option : optTC)
        option->installEventFilter(this);
    ConnectEnterChain(this, [this](QWidget *from) { moveFocusOnEnter(from); });
    connect(cmd計算, &QPushButton::clicked, this, &FrmTE::cmd計算_Click);
    connect(cmdInitialize, &QPushButton::clicked, this, &FrmTE::cmdInitialize_Click);
}

// ---------------------------------------------------------------------------
// Load, activation, unloading

void FrmTE::Form_Load()
{
    m_sensorType = kTeB;
    optTC[0]->setChecked(true);
    lblCouple->setText(optTC[0]->text() + QStringLiteral("(JIS C 1602-1995)"));
    for (int t = kTeB; t <= kTeT; ++t) {
        Label3[std::size_t(2 * t)]->setText(Format(gTeTmin(t, 0), QStringLiteral("##,##0 ")));
        Label3[std::size_t(2 * t + 1)]->setText(Format(gTeTmax(t, 2), QStringLiteral("##,##0")));
    }
    Label3[16]->setText(QStringLiteral("-200 "));
    Label3[17]->setText(QStringLiteral("850"));
    Label3[18]->setText(QStringLiteral("-200 "));
    Label3[19]->setText(QStringLiteral("510"));
}

void FrmTE::Form_Activate()
{
    gActiveFormName = kTempElementFormName;
    gCalcType = kTempElementType;
}

void FrmTE::Form_Unload()
{
    gCalcType.clear();
}

// ---------------------------------------------------------------------------
// The type, the keys

void FrmTE::optTC_Click(int index)
{
    ClearTable();
    m_sensorType = index;
    showTypeCaptions(index);
}

void FrmTE::showTypeCaptions(int type)
{
    const bool resistance = IsResistanceThermometer(type);
    label1_2->setText(resistance ? QStringLiteral("抵 抗 値") : QStringLiteral("起 電 力"));
    Label2[2]->setText(resistance ? QStringLiteral("抵抗値(Ω)") : QStringLiteral("起電力(μV)"));
    Label5_2->setText(resistance ? QStringLiteral("Ω") : QStringLiteral("μV"));
    lblCouple->setText(optTC[std::size_t(type)]->text() + u'(' + StandardOf(type) + u')');
}

bool FrmTE::eventFilter(QObject *watched, QEvent *event)
{
    // An option takes no typed key; Enter goes on to the output box.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (IsEnter(key)) {
            txtEMF->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (!key->text().isEmpty())
            return true;
    }
    return SheetWindow::eventFilter(watched, event);
}

void FrmTE::moveFocusOnEnter(QWidget *from)
{
    MoveOnEnter(from, {
                          {txtTagNo, txt用途},
                          {txt用途, txtMaker},
                          {txtMaker, txtModel},
                          {txtModel, txtScale[0]},
                          {txtScale[0], txtScale[1]},
                          {txtScale[1], optTC[0]},
                          {txtEMF, cmd計算},
                      });
}

// ---------------------------------------------------------------------------
// Initialising and the calculation

void FrmTE::cmdInitialize_Click()
{
    for (SheetTextBox *box : findChildren<SheetTextBox *>())
        box->clear();
    txtTagNo->setFocus();
}

void FrmTE::ClearTable()
{
    for (std::size_t i = 0; i < lbl温度.size(); ++i) {
        lbl温度[i]->clear();
        lblTE出力[i]->clear();
    }
    lblTemp->clear();
}

void FrmTE::cmd計算_Click()
{
    ClearTable();
    if (!txtEMF->text().isEmpty())
        lblTemp->setText(CalcTemperature(m_sensorType, txtEMF->text()));
    const TeTable table = CalcTeTable(m_sensorType, txtScale[0]->text(), txtScale[1]->text());
    for (std::size_t i = 0; i < lbl温度.size(); ++i) {
        lbl温度[i]->setText(table.temperatures[i]);
        lblTE出力[i]->setText(table.outputs[i]);
    }
}
