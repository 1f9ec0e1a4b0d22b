#include "properties/ui/frm_property_estimation.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "properties/reference_tables.h"
#include "sheet_kit/sheet_body_printer.h"
#include "shell/shell_state.h"
#include "shell/ui/print_pipeline.h"
#include "shell/ui/print_target.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The value column of the printout: 135 mm from the left edge of the page.
constexpr double kPrintValueX = 7654.5;
constexpr int kPrintHeadingColumn = 13;
constexpr int kPrintLabelColumn = 25;

QLabel *makeLabel(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    return label;
}

} // namespace

frmPropertyEstimation::frmPropertyEstimation(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frm物性"));
    setWindowTitle(QStringLiteral("簡易物性推算"));

    Label4[0] = makeLabel(QStringLiteral("Label4_0"), QStringLiteral("簡 易 物 性 推 算"), this);
    Label4[1] = makeLabel(QStringLiteral("Label4_1"), QStringLiteral("簡 易 物 性 推 算"), this);
    Label4[1]->hide(); // the shadow of the heading in the window design

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette panel = Picture1->palette();
    panel.setColor(QPalette::Window, QColor::fromRgb(kPanelColor));
    Picture1->setPalette(panel);
    opt液体 = new QRadioButton(QStringLiteral("液  体"), Picture1);
    opt液体->setObjectName(QStringLiteral("opt液体"));
    opt気体 = new QRadioButton(QStringLiteral("気  体"), Picture1);
    opt気体->setObjectName(QStringLiteral("opt気体"));
    opt蒸気 = new QRadioButton(QStringLiteral("蒸  気"), Picture1);
    opt蒸気->setObjectName(QStringLiteral("opt蒸気"));
    auto *phaseLayout = new QHBoxLayout(Picture1);
    phaseLayout->addWidget(opt液体);
    phaseLayout->addWidget(opt気体);
    phaseLayout->addWidget(opt蒸気);

    lst流体名称 = new QListWidget(this);
    lst流体名称->setObjectName(QStringLiteral("lst流体名称"));
    lst流体名称->setAutoFillBackground(true);
    lbl流体名 = makeLabel(QStringLiteral("lbl流体名"), QString(), this);

    lblPress = makeLabel(QStringLiteral("lblPress"), QStringLiteral("圧 力"), this);
    txtPress = new QLineEdit(this);
    txtPress->setObjectName(QStringLiteral("txtPress"));
    cboPressUnit = new QComboBox(this);
    cboPressUnit->setObjectName(QStringLiteral("cboPressUnit"));
    lblTemp = makeLabel(QStringLiteral("lblTemp"), QStringLiteral("温 度"), this);
    txtTemp = new QLineEdit(this);
    txtTemp->setObjectName(QStringLiteral("txtTemp"));
    cboTempUnit = new QComboBox(this);
    cboTempUnit->setObjectName(QStringLiteral("cboTempUnit"));
    cmd計算 = new QPushButton(this);
    cmd計算->setObjectName(QStringLiteral("cmd計算"));
    cmd計算->setAutoDefault(false);

    auto *results = new QGridLayout;
    for (int k = 0; k < kPropertyRowCount; ++k) {
        lbl物性[k] = makeLabel(QStringLiteral("lbl物性_%1").arg(k), QString(), this);
        lbl物性値[k] = makeLabel(QStringLiteral("lbl物性値_%1").arg(k), QString(), this);
        lbl物性値[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lbl物性値[k]->setMinimumWidth(110);
        lbl物性値[k]->setFrameShape(QFrame::Panel);
        lbl物性値[k]->setFrameShadow(QFrame::Sunken);
        lbl単位[k] = makeLabel(QStringLiteral("lbl単位_%1").arg(k), QString(), this);
        results->addWidget(lbl物性[k], k, 0);
        results->addWidget(lbl物性値[k], k, 1);
        results->addWidget(lbl単位[k], k, 2);
    }

    auto *entries = new QGridLayout;
    entries->addWidget(lblPress, 0, 0);
    entries->addWidget(txtPress, 0, 1);
    entries->addWidget(cboPressUnit, 0, 2);
    entries->addWidget(lblTemp, 1, 0);
    entries->addWidget(txtTemp, 1, 1);
    entries->addWidget(cboTempUnit, 1, 2);

    auto *left = new QVBoxLayout;
    left->addWidget(Picture1);
    left->addWidget(lst流体名称, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(lbl流体名);
    right->addLayout(entries);
    right->addWidget(cmd計算);
    right->addLayout(results);
    right->addStretch(1);
    auto *body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label4[0], 0, Qt::AlignHCenter);
    layout->addLayout(body);

    txtPress->installEventFilter(this);
    txtTemp->installEventFilter(this);

    connect(opt液体, &QRadioButton::clicked, this, &frmPropertyEstimation::opt液体_Click);
    connect(opt気体, &QRadioButton::clicked, this, &frmPropertyEstimation::opt気体_Click);
    connect(opt蒸気, &QRadioButton::clicked, this, &frmPropertyEstimation::opt蒸気_Click);
    connect(lst流体名称, &QListWidget::currentRowChanged, this, &frmPropertyEstimation::fluidChosen);
    connect(lst流体名称, &QListWidget::itemDoubleClicked, this, &frmPropertyEstimation::calcProperties);
    connect(cmd計算, &QPushButton::clicked, this, &frmPropertyEstimation::cmd計算_Click);
    connect(cboPressUnit, &QComboBox::currentIndexChanged, this,
            [](int index) { gPressUnit = std::int16_t(index); });
    connect(cboTempUnit, &QComboBox::currentIndexChanged, this, [](int index) { gTempUnit = std::int16_t(index); });
    connect(txtPress, &QLineEdit::textChanged, this, &frmPropertyEstimation::clearValues);
    connect(txtTemp, &QLineEdit::textChanged, this, &frmPropertyEstimation::clearValues);

    // Loading: liquid with its first fluid, both units at index 0.
    gFluidPhase = kPhaseLiquid;
    opt液体_Click();
    for (const QString &unit : kPropertySheetPressureUnits)
        cboPressUnit->addItem(unit);
    for (const QString &unit : kPropertySheetTemperatureUnits)
        cboTempUnit->addItem(unit);
    cboPressUnit->setCurrentIndex(0);
    cboTempUnit->setCurrentIndex(0);
    gPressUnit = 0;
    gTempUnit = 0;
}

void frmPropertyEstimation::Form_Activate()
{
    gActiveFormName = objectName();
    gCalcType = kPropertySheetCalcType;
    gFluidPhase = m_phase;
    gPressUnit = std::int16_t(cboPressUnit->currentIndex());
    gTempUnit = std::int16_t(cboTempUnit->currentIndex());
}

void frmPropertyEstimation::opt液体_Click()
{
    choosePhase(kPhaseLiquid);
}

void frmPropertyEstimation::opt気体_Click()
{
    choosePhase(kPhaseGas);
}

void frmPropertyEstimation::opt蒸気_Click()
{
    choosePhase(kPhaseSteam);
}

void frmPropertyEstimation::choosePhase(FluidPhase phase)
{
    QRadioButton *option = phase == kPhaseLiquid ? opt液体 : phase == kPhaseGas ? opt気体 : opt蒸気;
    option->setChecked(true);
    setListColor(phase == kPhaseSteam ? kSteamListColor : kListColor);
    clearValues();
    m_phase = phase;
    gFluidPhase = phase;
    fillFluidList(phase);
    if (phase != kPhaseSteam)
        lst流体名称->setCurrentRow(0);
    cmd計算->setText(PropertyCalcCaption(phase));
    if (phase == kPhaseSteam) {
        lbl流体名->setText(QStringLiteral("水蒸気"));
    } else {
        QListWidgetItem *row = lst流体名称->currentItem();
        lbl流体名->setText(row ? row->text() : QString());
    }
    if (phase == kPhaseLiquid)
        lbl流体名->setVisible(true);
    const PropertyRowCaptions captions = PropertyRowCaptionsFor(phase);
    for (int k = 0; k < kPropertyRowCount; ++k) {
        lbl物性[k]->setText(captions[k].name);
        lbl単位[k]->setText(captions[k].unit);
    }
}

void frmPropertyEstimation::fillFluidList(FluidPhase phase)
{
    // Filling emits no row change; the caller selects the first row.
    const QSignalBlocker blocker(lst流体名称);
    lst流体名称->clear();
    if (phase == kPhaseSteam)
        return;
    const Array2<QString> &table = phase == kPhaseLiquid ? gLiqProp : gGasProp;
    for (int i = 0; i <= gFluidLast(phase); ++i)
        lst流体名称->addItem(QStringLiteral(" ") + table(i, 0));
    lst流体名称->setCurrentRow(-1);
}

void frmPropertyEstimation::fluidChosen()
{
    QListWidgetItem *row = lst流体名称->currentItem();
    lbl流体名->setText(row ? row->text() : QString());
    clearValues();
}

void frmPropertyEstimation::clearValues()
{
    for (QLabel *value : lbl物性値)
        value->clear();
}

void frmPropertyEstimation::setListColor(QRgb rgb)
{
    QPalette palette = lst流体名称->palette();
    palette.setColor(QPalette::Base, QColor::fromRgb(rgb));
    lst流体名称->setPalette(palette);
}

void frmPropertyEstimation::cmd計算_Click()
{
    if (txtPress->text().isEmpty())
        txtPress->setText(QStringLiteral("0"));
    if (txtTemp->text().isEmpty())
        txtTemp->setText(QStringLiteral("0"));
    calcProperties();
}

void frmPropertyEstimation::calcProperties()
{
    clearValues();
    PropertySheetInputs inputs;
    inputs.phase = m_phase;
    inputs.fluidIndex = lst流体名称->currentRow();
    inputs.pressureText = txtPress->text();
    inputs.pressureUnit = std::int16_t(cboPressUnit->currentIndex());
    inputs.temperatureText = txtTemp->text();
    inputs.temperatureUnit = std::int16_t(cboTempUnit->currentIndex());
    if (m_phase != kPhaseSteam && inputs.fluidIndex < 0)
        return; // the list is empty: nothing registered to estimate
    try {
        const PropertyValues values = CalcProperties(inputs);
        for (int k = 0; k < kPropertyRowCount; ++k)
            lbl物性値[k]->setText(values[k]);
    } catch (const CalcError &error) {
        ShowMessage(CalcFailureText(error));
    }
}

void frmPropertyEstimation::PrintReport(PrintTarget &target) const
{
    const double scale = gPrintScale;
    target.setFontSize(11.0 * scale);
    target.setFontUnderline(true);
    target.print(QStringLiteral("【") + cmd計算->text() + QStringLiteral("】"));
    target.setFontUnderline(false);
    target.setCurrentY(7.0 * gLineHeight + SheetFrame::kBodyTop);

    SheetBodyPrinter body(target);
    auto heading = [&](const QString &text) {
        target.setFontSize(12.0 * scale);
        body.line(text, kPrintHeadingColumn);
        target.setFontSize(11.0 * scale);
    };
    // A label and its value, which (a registered fluid's name among them)
    // is cut at the frame.
    auto row = [&](const QString &label, const QString &value) {
        body.lineStart(label, kPrintLabelColumn);
        target.setCurrentX(kPrintValueX);
        body.lineEnd(value);
    };

    heading(QStringLiteral("入 力 デ ー タ"));
    PrintSpacer(target, 11);
    row(QStringLiteral("流　　体"), lbl流体名->text());
    PrintSpacer(target, 11);
    row(QStringLiteral("圧　　力"), txtPress->text() + cboPressUnit->currentText());
    PrintSpacer(target, 11);
    row(QStringLiteral("温　　度"), txtTemp->text() + cboTempUnit->currentText());
    PrintSpacer(target, 11);
    PrintSpacer(target, 11);
    heading(QStringLiteral("計 算 結 果"));
    PrintSpacer(target, 11);
    for (int k = 0; k < kPropertyRowCount; ++k) {
        row(lbl物性[k]->text(), lbl物性値[k]->text() + lbl単位[k]->text());
        PrintSpacer(target, 11);
    }
}

bool frmPropertyEstimation::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == txtPress || watched == txtTemp) && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == txtPress)
                txtTemp->setFocus();
            else
                cmd計算->setFocus();
            return true;
        }
        const QString text = key->text();
        if (!text.isEmpty() && text.front() >= QChar(u' ') && key->key() != Qt::Key_Backspace) {
            const char16_t code = text.front().unicode();
            if (code < u'-' || code > u'9') {
                QApplication::beep();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmPropertyEstimation::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QWidget::changeEvent(event);
}

void frmPropertyEstimation::closeEvent(QCloseEvent *event)
{
    gCalcType.clear();
    emit unloaded();
    QWidget::closeEvent(event);
}
