#include "flow_piping/ui/frm_vortex.h"

#include "common/calc_error.h"
#include "common/number_text.h"
#include "common/numeric_helpers.h"
#include "flow_piping/ui/vortex_range_chart.h"
#include "flow_piping/vortex_inputs.h"
#include "properties/process_conditions.h"
#include "properties/property_request.h"
#include "properties/reference_tables.h"
#include "properties/steam_properties.h"
#include "properties/ui/frm_fluid_name_display.h"
#include "properties/unit_convert.h"
#include "sheet_kit/box_appearance.h"
#include "sheet_kit/box_values.h"
#include "sheet_kit/sheet_actions.h"
#include "sheet_kit/sheet_look.h"
#include "sheet_kit/steam_estimations.h"
#include "shell/shell_state.h"
#include "shell/ui/print_target.h"
#include "shell/ui/sheet_activation.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCstNotSupported = QStringLiteral("[cst]はサポートしていません");
const QString kSizingTip = QStringLiteral("流量計サイジングの実行");

// The result table: ruled in grey (RGB 128, 128, 128) between the columns
// and below the heading, which takes the first two rows, between the rows.
class RuledTable : public QWidget
{
public:
    explicit RuledTable(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        const auto *grid = static_cast<const QGridLayout *>(layout());
        QPainter painter(this);
        painter.setPen(QColor(128, 128, 128));
        for (int row = 2; row < grid->rowCount(); ++row) {
            const int y = grid->cellRect(row, 0).top();
            painter.drawLine(0, y, width(), y);
        }
        for (int column = 1; column < grid->columnCount(); ++column) {
            const int x = grid->cellRect(0, column).left();
            painter.drawLine(x, 0, x, height());
        }
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QLabel *TableCell(const QString &name, const QString &text, QWidget *parent, Qt::Alignment alignment)
{
    auto *cell = new QLabel(text, parent);
    if (!name.isEmpty())
        cell->setObjectName(name);
    cell->setAlignment(alignment | Qt::AlignVCenter);
    cell->setContentsMargins(4, 1, 4, 1);
    return cell;
}

// Runs a conversion whose failure leaves the block value as it was (the
// activation refill: the calculation reads every box again and reports).
void Quietly(const std::function<void()> &step)
{
    try {
        step();
    } catch (const CalcError &) {
    }
}

} // namespace

FrmVortex::FrmVortex(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(kVortexFormName);
    setWindowTitle(QStringLiteral("Vortex Meter Calculation"));
    setFont(SheetFont(kGothicFontName, font().pointSizeF()));
    buildControls();
    layOutControls();
    connectHandlers();
    Form_Load();
    RegisterFluidPickerClient(kVortexType, this);
}

FrmVortex::~FrmVortex()
{
    UnregisterFluidPickerClient(this);
}

QString FrmVortex::tagNo() const
{
    return txtTagNo->text();
}

void FrmVortex::setPropertyText(const QString &boxName, const QString &text)
{
    for (SheetTextBox *box : {txt密度, txt粘性係数, txt偏差係数, txt飽和蒸気圧}) {
        if (box->objectName() == boxName) {
            box->setText(text);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Controls and layout

void FrmVortex::buildControls()
{
    auto box = [this](const QString &name, KeyFilter filter) { return new SheetTextBox(name, filter, this); };
    auto unitList = [this](const QString &name) { return new SheetComboBox(name, SheetComboBox::Keys::Silent, this); };

    txtTagNo = new TagNoBox(QStringLiteral("txtTagNo"), kTagNoBytes, this);
    txt用途 = box(QStringLiteral("txt用途"), KeyFilter::AnyKey);
    txt目盛流量 = box(QStringLiteral("txt目盛流量"), KeyFilter::Unsigned);
    txt最少流量 = box(QStringLiteral("txt最少流量"), KeyFilter::Unsigned);
    txt圧力 = box(QStringLiteral("txt圧力"), KeyFilter::Signed);
    txt温度 = box(QStringLiteral("txt温度"), KeyFilter::Signed);
    txt密度 = box(QStringLiteral("txt密度"), KeyFilter::Unsigned);
    txt粘性係数 = box(QStringLiteral("txt粘性係数"), KeyFilter::Unsigned);
    txt偏差係数 = box(QStringLiteral("txt偏差係数"), KeyFilter::Unsigned);
    txt飽和蒸気圧 = box(QStringLiteral("txt飽和蒸気圧"), KeyFilter::Unsigned);
    txt飽和蒸気圧->setToolTip(QStringLiteral("ｷｬﾋﾞﾃｰｼｮﾝ判定用です"));

    cbo流体 = new SheetComboBox(QStringLiteral("cbo流体"), SheetComboBox::Keys::Locked, this);
    cbo流量単位L = unitList(QStringLiteral("cbo流量単位L"));
    cbo流量単位G = unitList(QStringLiteral("cbo流量単位G"));
    cbo流量単位S = unitList(QStringLiteral("cbo流量単位S"));
    cbo圧力単位 = unitList(QStringLiteral("cbo圧力単位"));
    cbo温度単位 = unitList(QStringLiteral("cbo温度単位"));
    cbo密度単位L = unitList(QStringLiteral("cbo密度単位L"));
    cbo密度単位G = unitList(QStringLiteral("cbo密度単位G"));
    cbo密度単位S = unitList(QStringLiteral("cbo密度単位S"));
    cbo粘性係数単位 = unitList(QStringLiteral("cbo粘性係数単位"));
    cbo飽和蒸気圧単位 = unitList(QStringLiteral("cbo飽和蒸気圧単位"));
    cboMaker = new SheetComboBox(QStringLiteral("cboMaker"), SheetComboBox::Keys::Locked, this);

    lbl密度 = new ClickLabel(QStringLiteral("lbl密度"), QStringLiteral("密  度（比 重)"), this);
    lbl粘性係数 = new ClickLabel(QStringLiteral("lbl粘性係数"), QStringLiteral("粘  性  係  数"), this);
    lbl偏差係数 = new ClickLabel(QStringLiteral("lbl偏差係数"), QStringLiteral("偏  差  係  数"), this);
    lbl飽和蒸気圧 = new ClickLabel(QStringLiteral("lbl飽和蒸気圧"), QStringLiteral("飽 和 蒸 気 圧"), this);
    lbl最少流量単位 = new QLabel(QStringLiteral("kg/h"), this);
    lbl最少流量単位->setObjectName(QStringLiteral("lbl最少流量単位"));

    cmd計算 = new QPushButton(QStringLiteral("計   算"), this);
    cmd計算->setObjectName(QStringLiteral("cmd計算"));
    cmd計算->setToolTip(kSizingTip);
    cmdデータ消去 = new QPushButton(QStringLiteral("初期化"), this);
    cmdデータ消去->setObjectName(QStringLiteral("cmdデータ消去"));
    cmdデータ消去->setToolTip(QStringLiteral("入出力データの消去"));

    picタイトル枠 = new SheetTitleBand(QStringLiteral("VORTEX METER CALCULATION"), QStringLiteral("lblTitle"),
                                       QStringLiteral("lblタイトル"), this);
    Picture4 = new VortexRangeChart(this);
}

QWidget *FrmVortex::buildResultTable()
{
    auto *table = new RuledTable(this);
    table->setObjectName(QStringLiteral("fraResults"));
    auto *grid = new QGridLayout(table);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    const Qt::Alignment centre = Qt::AlignHCenter;
    grid->addWidget(TableCell(QString(), QStringLiteral("ﾒｰﾀｰ\nｻｲｽﾞ"), table, centre), 0, 0, 2, 1);
    grid->addWidget(TableCell(QString(), QStringLiteral("⊿P(kPa)"), table, centre), 0, 1);
    grid->addWidget(TableCell(QString(), QStringLiteral("⊿P(mmH2O)"), table, centre), 0, 2);
    grid->addWidget(TableCell(QString(), QStringLiteral("(100%流量にて）"), table, centre), 1, 1, 1, 2);
    grid->addWidget(TableCell(QString(), QStringLiteral("公称出力(Hz)"), table, centre), 0, 3, 2, 1);
    grid->addWidget(TableCell(QString(), QStringLiteral("備考"), table, centre), 0, 4, 2, 1);
    for (int i = 0; i < kVortexSizeCount; ++i) {
        const std::size_t k = std::size_t(i);
        const int row = i + 2;
        auto cell = [&](const QString &name, Qt::Alignment alignment) {
            return TableCell(QStringLiteral("%1_%2").arg(name).arg(i), QString(), table, alignment);
        };
        lblMeterSize[k] = cell(QStringLiteral("lblMeterSize"), centre);
        lblDPkpa[k] = cell(QStringLiteral("lblDPkpa"), Qt::AlignRight);
        lblDPmm[k] = cell(QStringLiteral("lblDPmm"), Qt::AlignRight);
        lblHz[k] = cell(QStringLiteral("lblHz"), Qt::AlignRight);
        lblRemarks[k] = cell(QStringLiteral("lblRemarks"), centre);
        grid->addWidget(lblMeterSize[k], row, 0);
        grid->addWidget(lblDPkpa[k], row, 1);
        grid->addWidget(lblDPmm[k], row, 2);
        grid->addWidget(lblHz[k], row, 3);
        grid->addWidget(lblRemarks[k], row, 4);
    }
    for (int column = 1; column <= 4; ++column)
        grid->setColumnMinimumWidth(column, 84);
    return table;
}

void FrmVortex::layOutControls()
{
    auto caption = [this](const QString &name, const QString &text) {
        auto *label = new QLabel(text, this);
        label->setObjectName(name);
        return label;
    };

    auto *inputs = new QGroupBox(this);
    inputs->setObjectName(QStringLiteral("fra入力"));
    auto *in = new QGridLayout(inputs);
    int row = 0;
    auto addRow = [&](QWidget *label, QWidget *field, std::initializer_list<QWidget *> units = {}) {
        in->addWidget(label, row, 0);
        in->addWidget(field, row, 1);
        for (QWidget *unit : units)
            in->addWidget(unit, row, 2);
        ++row;
    };
    addRow(caption(QStringLiteral("lblTagNo"), QStringLiteral("Ｔａｇ　Ｎｏ．")), txtTagNo);
    addRow(caption(QStringLiteral("lbl用途"), QStringLiteral("用　　  　　途")), txt用途);
    in->addWidget(txt用途, row - 1, 1, 1, 2);
    addRow(caption(QStringLiteral("lbl流体"), QStringLiteral("流　  　　　体")), cbo流体);
    addRow(caption(QStringLiteral("lbl最大流量"), QStringLiteral("流量(最大目盛)")), txt目盛流量,
           {cbo流量単位L, cbo流量単位G, cbo流量単位S});
    addRow(caption(QStringLiteral("lbl常用流量"), QStringLiteral("流  量（最 少)")), txt最少流量, {lbl最少流量単位});
    addRow(caption(QStringLiteral("lbl圧力"), QStringLiteral("圧　　　　　力")), txt圧力, {cbo圧力単位});
    addRow(caption(QStringLiteral("lbl温度"), QStringLiteral("温　　　　　度")), txt温度, {cbo温度単位});
    addRow(lbl密度, txt密度, {cbo密度単位L, cbo密度単位G, cbo密度単位S});
    addRow(lbl粘性係数, txt粘性係数, {cbo粘性係数単位});
    addRow(lbl偏差係数, txt偏差係数);
    addRow(lbl飽和蒸気圧, txt飽和蒸気圧, {cbo飽和蒸気圧単位});
    addRow(caption(QStringLiteral("lblMaker"), QStringLiteral("メーカー･ 機 種")), cboMaker);
    in->addWidget(cboMaker, row - 1, 1, 1, 2);
    in->setRowStretch(row, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdデータ消去);
    buttons->addWidget(cmd計算);

    auto *left = new QVBoxLayout;
    left->addWidget(inputs, 1);
    left->addLayout(buttons);

    auto *right = new QVBoxLayout;
    right->addWidget(buildResultTable());
    right->addWidget(Picture4, 1);

    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto *page = new QVBoxLayout(this);
    page->addWidget(picタイトル枠);
    page->addLayout(columns, 1);
}

void FrmVortex::connectHandlers()
{
    connect(cbo流体, &SheetComboBox::clicked, this, &FrmVortex::cbo流体_Click);
    for (SheetComboBox *combo : {cbo流量単位L, cbo流量単位G, cbo流量単位S})
        connect(combo, &SheetComboBox::clicked, this, [this, combo] { flowUnit_Click(combo); });
    for (SheetComboBox *combo : {cbo密度単位L, cbo密度単位G, cbo密度単位S})
        connect(combo, &SheetComboBox::clicked, this, [this, combo] { densityUnit_Click(combo); });
    connect(cbo圧力単位, &SheetComboBox::clicked, this, &FrmVortex::txt圧力_Change);
    connect(cbo温度単位, &SheetComboBox::clicked, this, &FrmVortex::txt温度_Change);
    connect(cbo飽和蒸気圧単位, &SheetComboBox::clicked, this, &FrmVortex::txt飽和蒸気圧_Change);
    connect(cbo粘性係数単位, &SheetComboBox::clicked, this, &FrmVortex::cbo粘性係数単位_Click);
    connect(cboMaker, &SheetComboBox::clicked, this, &FrmVortex::inputChanged);

    connect(txt圧力, &QLineEdit::textChanged, this, &FrmVortex::txt圧力_Change);
    connect(txt温度, &QLineEdit::textChanged, this, &FrmVortex::txt温度_Change);
    connect(txt密度, &QLineEdit::textChanged, this, &FrmVortex::txt密度_Change);
    connect(txt偏差係数, &QLineEdit::textChanged, this, &FrmVortex::txt偏差係数_Change);
    connect(txt飽和蒸気圧, &QLineEdit::textChanged, this, &FrmVortex::txt飽和蒸気圧_Change);
    for (SheetTextBox *b : {txt目盛流量, txt最少流量, txt粘性係数})
        connect(b, &QLineEdit::textChanged, this, &FrmVortex::inputChanged);

    const std::pair<SheetTextBox *, QString> requests[] = {
        {txt密度, PropRequest::Density},
        {txt粘性係数, PropRequest::Viscosity},
        {txt偏差係数, PropRequest::Compressibility},
        {txt飽和蒸気圧, PropRequest::VapourPressure},
    };
    for (const auto &[b, request] : requests)
        connect(b, &SheetTextBox::clicked, this, [request] { gPropRequest = request; });

    connect(txt温度, &SheetTextBox::doubleClicked, this, &FrmVortex::txt温度_DblClick);
    connect(txt密度, &SheetTextBox::doubleClicked, this, &FrmVortex::txt密度_DblClick);
    connect(txt粘性係数, &SheetTextBox::doubleClicked, this, &FrmVortex::txt粘性係数_DblClick);
    connect(txt偏差係数, &SheetTextBox::doubleClicked, this, &FrmVortex::txt偏差係数_DblClick);
    connect(txt飽和蒸気圧, &SheetTextBox::doubleClicked, this, &FrmVortex::txt飽和蒸気圧_DblClick);

    // A property label acts for its box: focus, request, estimation. The
    // labels of a disabled box do nothing.
    const struct {
        ClickLabel *label;
        SheetTextBox *box;
        QString request;
        void (FrmVortex::*estimate)();
    } labels[] = {
        {lbl密度, txt密度, PropRequest::Density, &FrmVortex::txt密度_DblClick},
        {lbl粘性係数, txt粘性係数, PropRequest::Viscosity, &FrmVortex::txt粘性係数_DblClick},
        {lbl偏差係数, txt偏差係数, PropRequest::Compressibility, &FrmVortex::txt偏差係数_DblClick},
        {lbl飽和蒸気圧, txt飽和蒸気圧, PropRequest::VapourPressure, &FrmVortex::txt飽和蒸気圧_DblClick},
    };
    for (const auto &l : labels) {
        connect(l.label, &ClickLabel::clicked, this, [this, l] {
            if (!l.box->isEnabled())
                return;
            l.box->setFocus();
            gPropRequest = l.request;
            (this->*l.estimate)();
        });
    }

    ConnectEnterChain(this, [this](QWidget *from) { moveFocusOnEnter(from); });
    connect(cmd計算, &QPushButton::clicked, this, &FrmVortex::cmd計算_Click);
    connect(cmdデータ消去, &QPushButton::clicked, this, &FrmVortex::cmdデータ消去_Click);
}

// ---------------------------------------------------------------------------
// Load, activation, unloading

void FrmVortex::Form_Load()
{
    Picture4->clear();
    Quietly([this] { m_catalogue = VortexCatalogueFromTables(); });

    cbo流体->setItems(ListItems(gPhaseNames));
    cbo流体->select(kPhaseLiquid);
    gFluidPhase = kPhaseLiquid;

    const std::pair<SheetComboBox *, QStringList> units[] = {
        {cbo流量単位L, ListItems(gFlowUnitsLiquid)},
        {cbo流量単位G, ListItems(gFlowUnitsGas)},
        {cbo流量単位S, {QStringLiteral("kg/h"), QStringLiteral("t/h")}},
        {cbo圧力単位, ListItems(gPressUnits)},
        {cbo温度単位, ListItems(gTempUnits)},
        {cbo密度単位L, {QStringLiteral("kg/m3"), QStringLiteral("G")}},
        {cbo密度単位G, ListItems(gDensUnitsGas)},
        {cbo密度単位S, {QStringLiteral("kg/m3")}},
        {cbo粘性係数単位, ListItems(gViscUnits)},
        {cbo飽和蒸気圧単位, ListItems(gVapPressUnits)},
    };
    for (const auto &[combo, items] : units) {
        combo->setItems(items);
        combo->select(0);
    }
    QStringList makers;
    for (int m = 0; m < kVortexMakerCount; ++m)
        makers << gVortexMaker(m);
    cboMaker->setItems(makers);
    cboMaker->select(0);

    for (int i = 0; i < kVortexSizeCount; ++i)
        lblMeterSize[std::size_t(i)]->setText(gVortexSize(i));

    gSatVapDensity = 0.0;
    m_resultsValid = false;
}

void FrmVortex::Form_Activate()
{
    gActiveFormName = kVortexFormName;
    gFluidPhase = std::int16_t(cbo流体->currentIndex());
    gCalcType = kVortexType;
    takeConditionsFromBoxes();
    RegisterFluidPickerClient(kVortexType, this);
}

void FrmVortex::Form_Unload()
{
    UnregisterFluidPickerClient(this);
    gCalcType.clear();
    CloseFluidPicker();
}

void FrmVortex::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Inside the main window the hosting sub-window reports the activation;
    // as a window of its own the sheet does.
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        Form_Activate();
}

void FrmVortex::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}

void FrmVortex::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    RedrawRangeChart();
}

// ---------------------------------------------------------------------------
// Phase and the immediate conversions

SheetComboBox *FrmVortex::flowUnitList(int phase) const
{
    switch (phase) {
    case kPhaseLiquid: return cbo流量単位L;
    case kPhaseGas: return cbo流量単位G;
    case kPhaseSteam: return cbo流量単位S;
    default: return nullptr;
    }
}

SheetComboBox *FrmVortex::densityUnitList(int phase) const
{
    switch (phase) {
    case kPhaseLiquid: return cbo密度単位L;
    case kPhaseGas: return cbo密度単位G;
    case kPhaseSteam: return cbo密度単位S;
    default: return nullptr;
    }
}

bool FrmVortex::handlerStep(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const CalcError &error) {
        ShowVortexFailure(error);
        return false;
    }
}

void FrmVortex::inputChanged()
{
    if (m_resultsValid)
        ClearVortexResults();
}

void FrmVortex::cbo流体_Click()
{
    inputChanged();
    const int phase = cbo流体->currentIndex();
    if (phase < kPhaseLiquid || phase > kPhaseSteam)
        return;
    // The phase first, so that the boxes emptied below convert as the new
    // phase's entries.
    gFluidPhase = std::int16_t(phase);
    if (phase != kPhaseLiquid)
        txt飽和蒸気圧->clear();
    if (phase != kPhaseGas)
        txt偏差係数->clear();
    showPhase(phase);
}

void FrmVortex::showPhase(int phase)
{
    SetBoxEnabled(txt飽和蒸気圧, phase == kPhaseLiquid);
    SetBoxEnabled(txt偏差係数, phase == kPhaseGas);
    for (int p = kPhaseLiquid; p <= kPhaseSteam; ++p) {
        flowUnitList(p)->setVisible(p == phase);
        densityUnitList(p)->setVisible(p == phase);
    }
    lbl最少流量単位->setText(flowUnitList(phase)->currentText());
    cbo粘性係数単位->setToolTip(phase == kPhaseGas ? kCstNotSupported : QString());
    RefillFluidPicker();
}

void FrmVortex::flowUnit_Click(SheetComboBox *combo)
{
    if (combo == flowUnitList(cbo流体->currentIndex()))
        lbl最少流量単位->setText(combo->currentText());
    inputChanged();
}

void FrmVortex::densityUnit_Click(SheetComboBox *combo)
{
    // The lists of the other phases are hidden: only the phase's own list
    // sets the unit.
    if (combo == densityUnitList(gFluidPhase)
        && !handlerStep([this, combo] {
               gDensUnit = std::int16_t(combo->currentIndex());
               takeDensityFromBox();
           }))
        return;
    inputChanged();
}

void FrmVortex::cbo粘性係数単位_Click()
{
    if (gFluidPhase == kPhaseGas && cbo粘性係数単位->currentIndex() == 2) {
        // A kinematic viscosity cannot be converted for a gas.
        cbo粘性係数単位->select(1);
        return;
    }
    gViscUnit = std::int16_t(cbo粘性係数単位->currentIndex());
    inputChanged();
}

void FrmVortex::takePressureFromBox()
{
    gPressUnit = std::int16_t(cbo圧力単位->currentIndex());
    gPress = ConvPressure(BoxValue(txt圧力), gPressUnit);
}

void FrmVortex::takeTemperatureFromBox()
{
    gTempUnit = std::int16_t(cbo温度単位->currentIndex());
    gTempC = ConvTemperature(BoxValue(txt温度));
    gTempK = gTempC.isEmpty() ? BlockNumber() : BlockNumber(gTempC.value() + 273.15);
}

void FrmVortex::takeDensityFromBox()
{
    gDensityIn = ConvDensity(BoxValue(txt密度));
}

void FrmVortex::takeVapourPressureFromBox()
{
    gVapPressUnit = std::int16_t(cbo飽和蒸気圧単位->currentIndex());
    gSatVapPress = ConvAbsPressure(BoxValue(txt飽和蒸気圧), gVapPressUnit);
}

void FrmVortex::takeConditionsFromBoxes()
{
    if (SheetComboBox *units = flowUnitList(gFluidPhase))
        gFlowUnit = std::int16_t(units->currentIndex());
    if (SheetComboBox *units = densityUnitList(gFluidPhase))
        gDensUnit = std::int16_t(units->currentIndex());
    gViscUnit = std::int16_t(cbo粘性係数単位->currentIndex());
    Quietly([this] { takePressureFromBox(); });
    Quietly([this] { takeTemperatureFromBox(); });
    Quietly([this] { gCompressibility = BoxValue(txt偏差係数); });
    Quietly([this] { takeDensityFromBox(); });
    Quietly([this] { takeVapourPressureFromBox(); });
}

void FrmVortex::txt圧力_Change()
{
    if (handlerStep([this] { takePressureFromBox(); }))
        inputChanged();
}

void FrmVortex::txt温度_Change()
{
    if (handlerStep([this] { takeTemperatureFromBox(); }))
        inputChanged();
}

void FrmVortex::txt密度_Change()
{
    if (handlerStep([this] { takeDensityFromBox(); }))
        inputChanged();
}

void FrmVortex::txt偏差係数_Change()
{
    const bool taken = handlerStep([this] {
        gCompressibility = BoxValue(txt偏差係数);
        if (gFluidPhase == kPhaseGas)
            takeDensityFromBox(); // a gas's density per operating volume needs Z/Zn
    });
    if (taken)
        inputChanged();
}

void FrmVortex::txt飽和蒸気圧_Change()
{
    if (handlerStep([this] { takeVapourPressureFromBox(); }))
        inputChanged();
}

// ---------------------------------------------------------------------------
// Estimations

void FrmVortex::txt温度_DblClick()
{
    if (cbo流体->currentIndex() != kPhaseSteam)
        return;
    handlerStep([this] {
        const std::optional<double> t = SteamSatTemp();
        if (!t)
            return;
        switch (cbo温度単位->currentIndex()) {
        case 0: txt温度->setText(PlainNumberText(*t)); break;
        case 1: txt温度->setText(PlainNumberText(*t + 273.15)); break;
        case 2: txt温度->setText(PlainNumberText(RoundOff(*t * 9.0 / 5.0 + 32.0, 1))); break;
        default: break;
        }
    });
}

void FrmVortex::txt密度_DblClick()
{
    if (gFluidPhase != kPhaseSteam) {
        ShowFluidPicker();
        return;
    }
    handlerStep([this] {
        if (!SteamWarmEnough(QStringLiteral("蒸気密度推算")))
            return;
        const double density = SteamDensity();
        gDensityIn = density;
        txt密度->setText(PlainNumberText(density));
    });
}

void FrmVortex::txt粘性係数_DblClick()
{
    if (gFluidPhase != kPhaseSteam) {
        ShowFluidPicker();
        return;
    }
    handlerStep([this] {
        if (!SteamWarmEnough(QStringLiteral("蒸気粘性係数推算")))
            return;
        if (cbo粘性係数単位->currentIndex() == 2)
            cbo粘性係数単位->select(1);
        gViscosity = SteamViscosity();
        txt粘性係数->setText(PlainNumberText(gViscosity.value()));
    });
}

void FrmVortex::txt偏差係数_DblClick()
{
    if (gFluidPhase == kPhaseGas)
        ShowFluidPicker();
}

void FrmVortex::txt飽和蒸気圧_DblClick()
{
    if (gFluidPhase == kPhaseLiquid)
        ShowFluidPicker();
}

// ---------------------------------------------------------------------------
// Keys

void FrmVortex::moveFocusOnEnter(QWidget *from)
{
    QWidget *to = nullptr;
    QString request;
    if (from == txtTagNo) {
        to = txt用途;
    } else if (from == txt用途) {
        to = cbo流体;
    } else if (from == cbo流体) {
        to = txt目盛流量;
    } else if (from == txt目盛流量) {
        to = txt最少流量;
    } else if (from == cbo流量単位L || from == cbo流量単位G || from == cbo流量単位S) {
        to = txt目盛流量;
    } else if (from == txt最少流量) {
        to = txt圧力;
    } else if (from == txt圧力) {
        to = txt温度;
    } else if (from == cbo圧力単位) {
        to = txt圧力;
    } else if (from == txt温度) {
        to = txt密度;
        request = PropRequest::Density;
    } else if (from == cbo温度単位) {
        to = txt温度;
    } else if (from == txt密度) {
        to = txt粘性係数;
        request = PropRequest::Viscosity;
    } else if (from == cbo密度単位L || from == cbo密度単位G || from == cbo密度単位S) {
        to = txt密度;
        request = PropRequest::Density;
    } else if (from == txt粘性係数) {
        if (gFluidPhase == kPhaseLiquid) {
            to = txt飽和蒸気圧;
            request = PropRequest::VapourPressure;
        } else if (gFluidPhase == kPhaseGas) {
            to = txt偏差係数;
            request = PropRequest::Compressibility;
        } else {
            to = cboMaker;
        }
    } else if (from == cbo粘性係数単位) {
        to = txt粘性係数;
        request = PropRequest::Viscosity;
    } else if (from == txt偏差係数 || from == txt飽和蒸気圧) {
        to = cboMaker;
    } else if (from == cbo飽和蒸気圧単位) {
        to = txt飽和蒸気圧;
        request = PropRequest::VapourPressure;
    } else if (from == cboMaker) {
        to = txtTagNo;
    }
    if (to)
        to->setFocus(Qt::TabFocusReason);
    if (!request.isEmpty())
        gPropRequest = request;
}

// ---------------------------------------------------------------------------
// Initialising, clearing, the sizing and the chart

void FrmVortex::cmdデータ消去_Click()
{
    for (SheetTextBox *b : {static_cast<SheetTextBox *>(txtTagNo), txt用途, txt目盛流量, txt最少流量, txt圧力, txt温度,
                            txt密度, txt粘性係数, txt偏差係数, txt飽和蒸気圧})
        b->clear();
    txtTagNo->setFocus();
}

void FrmVortex::ClearVortexResults()
{
    for (int i = 0; i < kVortexSizeCount; ++i) {
        const std::size_t k = std::size_t(i);
        for (QLabel *label : {lblDPkpa[k], lblDPmm[k], lblHz[k], lblRemarks[k]})
            label->clear();
    }
    Picture4->clear();
    m_resultsValid = false;
}

VortexEntries FrmVortex::entries() const
{
    const int phase = cbo流体->currentIndex();
    const SheetComboBox *flowUnits = flowUnitList(phase);
    const SheetComboBox *densityUnits = densityUnitList(phase);
    VortexEntries e;
    e.phase = std::int16_t(phase);
    e.flowUnit = flowUnits ? flowUnits->currentIndex() : -1;
    e.scaleFlow = txt目盛流量->text();
    e.minFlow = txt最少流量->text();
    e.pressureUnit = cbo圧力単位->currentIndex();
    e.pressure = txt圧力->text();
    e.tempUnit = cbo温度単位->currentIndex();
    e.temperature = txt温度->text();
    e.densityUnit = densityUnits ? densityUnits->currentIndex() : -1;
    e.density = txt密度->text();
    e.viscosityUnit = cbo粘性係数単位->currentIndex();
    e.viscosity = txt粘性係数->text();
    e.deviationFactor = txt偏差係数->text();
    e.vapourPressureUnit = cbo飽和蒸気圧単位->currentIndex();
    e.vapourPressure = txt飽和蒸気圧->text();
    e.maker = cboMaker->currentIndex();
    return e;
}

void FrmVortex::cmd計算_Click()
{
    ClearVortexResults();
    m_maker = cboMaker->currentIndex();
    const VortexSizing sizing = RunVortexSizing(entries(), m_catalogue);
    // The sheet's own results from here on, also when the sizing stopped
    // early: nothing of an earlier sizing is stored or printed for this one.
    m_ranges = sizing.ranges;
    gDiffPress = sizing.lastLossKgf;
    showSizing(sizing);
    if (sizing.completed) {
        m_resultsValid = true;
        cmd計算->setToolTip(kSizingTip);
    }
}

void FrmVortex::showRow(int i, const VortexRowTexts &texts)
{
    const std::size_t k = std::size_t(i);
    lblDPkpa[k]->setText(texts.lossKPa);
    lblDPmm[k]->setText(texts.lossMm);
    lblHz[k]->setText(texts.frequency);
    lblRemarks[k]->setText(texts.remarks);
}

void FrmVortex::showSizing(const VortexSizing &sizing)
{
    for (int i = 0; i < kVortexSizeCount; ++i)
        showRow(i, sizing.rows[std::size_t(i)]);
    Picture4->draw(sizing.chart);
}

void FrmVortex::RedrawRangeChart()
{
    if (txt目盛流量->text().isEmpty())
        return;
    Picture4->clear();
    double minFlow = 0.0;
    double scaleFlow = 0.0;
    Quietly([&] {
        minFlow = BoxValue(txt最少流量);
        scaleFlow = BoxValue(txt目盛流量);
    });
    Picture4->draw(RedrawnVortexChart(minFlow, scaleFlow, m_ranges, m_catalogue, m_maker));
}
