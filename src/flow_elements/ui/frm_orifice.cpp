/*
 * Sizes a differential-pressure element either way: from a design differential pressure to a bore,
 * or from a bore to a differential pressure, depending on the option selected. The constructor
 * builds the controls, lays them out, connects the handlers and then runs Form_Load, in that
 * order. Each edit of a condition box or unit list copies the converted value into shared globals
 * such as gPress, gTempC and gDensityIn, and clears the shown results. Double-clicks and label
 * clicks run property estimations or ask the hooks for the fluid picker. The calculate button
 * checks the required boxes, reads all inputs into OrificeInputs and the globals, runs the
 * calculation and writes the formatted texts into the result labels.
 */
#include "flow_elements/ui/frm_orifice.h"

#include "common/calc_error.h"
#include "common/checked_math.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "flow_elements/dp_flow_record.h"
#include "flow_elements/element_types.h"
#include "flow_elements/orifice_entries.h"
#include "flow_elements/orifice_result_texts.h"
#include "flow_elements/orifice_solver.h"
#include "flow_elements/orifice_state.h"
#include "properties/material_properties.h"
#include "properties/property_request.h"
#include "properties/reference_tables.h"
#include "properties/steam_properties.h"
#include "properties/unit_convert.h"
#include "sheet_kit/box_appearance.h"
#include "sheet_kit/box_values.h"
#include "sheet_kit/named_boxes.h"
#include "sheet_kit/pipe_inner_diameter.h"
#include "sheet_kit/process_boxes.h"
#include "sheet_kit/sheet_actions.h"
#include "sheet_kit/sheet_control_factory.h"
#include "sheet_kit/sheet_look.h"
#include "sheet_kit/sheet_steps.h"
#include "sheet_kit/steam_estimations.h"
#include "shell/shell_state.h"
#include "shell/tag_table.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

// These globals are shared with other code: the selected element type index, the calculation
// direction, and the note of the last calculation, which ClearOrificeResults empties.
std::int16_t gElementType = 0;
bool gBoreFromDP = true;
QString gExtrapolationNote;

namespace {

// A function-local static, so the hooks exist on first use whatever the initialisation order of
// other translation units.
OrificeSheetHooks &Hooks()
{
    static OrificeSheetHooks hooks;
    return hooks;
}

// The sheet has a single instance while it is open.
FrmOrifice *gOpenOrificeForm = nullptr;

const QString kSevenBlanks = QStringLiteral("       ");

// The relative humidity as the 32-bit value the gas conversions take.
float HumidityValue(double value)
{
    return checked::toFloat(value);
}

} // namespace

// Replaces the whole hook set at once; a hook left empty in the new set no longer runs.
void SetOrificeSheetHooks(OrificeSheetHooks hooks)
{
    Hooks() = std::move(hooks);
}

const OrificeSheetHooks &OrificeSheetHooksInUse()
{
    return Hooks();
}

FrmOrifice *OrificeFormInstance()
{
    return gOpenOrificeForm;
}

// The instance lambda reads gOpenOrificeForm at each call, so the registry sees null while no
// sheet is open.
void RegisterOrificeForm(std::function<void()> activate)
{
    CalcFormRegistration registration;
    registration.calcType = kDPFlowType;
    registration.activate = std::move(activate);
    registration.instance = []() -> CalcForm * { return gOpenOrificeForm; };
    RegisterCalcForm(std::move(registration));
}

QString FrmOrifice::calcType() const
{
    return kDPFlowType;
}

QString FrmOrifice::tagNo() const
{
    return txtTagNo->text();
}

// The order matters: layout needs the built widgets, the handlers need both, and Form_Load fills
// lists whose handlers are already connected; WA_DeleteOnClose off means closing the window does
// not delete it.
FrmOrifice::FrmOrifice(QWidget *parent)
    : SheetWindow(parent)
{
    setObjectName(kOrificeFormName);
    setWindowTitle(QStringLiteral("Orifice Plates, Nozzles, Venturi-Tubes Calculation"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildControls();
    layOutControls();
    connectHandlers();
    Form_Load();
    gOpenOrificeForm = this;
    RegisterFluidPickerClient(kDPFlowType, this);
}

// The global is cleared only when it still points at this object, so destroying an older object
// cannot reset a newer instance.
FrmOrifice::~FrmOrifice()
{
    UnregisterFluidPickerClient(this);
    if (gOpenOrificeForm == this)
        gOpenOrificeForm = nullptr;
}

void FrmOrifice::setPropertyText(const QString &boxName, const QString &text)
{
    // Writes text into whichever of the five property boxes has the given name.
    SetNamedBoxText({txt密度, txt粘性係数, txt偏差係数, txt比熱比, txt飽和水蒸気圧}, boxName, text);
}

QString FrmOrifice::relativeHumidityText() const
{
    return txt相対湿度->text();
}

// ---------------------------------------------------------------------------
// Controls and layout

void FrmOrifice::buildControls()
{
    const SheetControlFactory make(this, 110);

    txtTagNo = new TagNoBox(QStringLiteral("txtTagNo"), kTagNoBytes, this);
    txt用途 = make.box(QStringLiteral("txt用途"), KeyFilter::AnyKey);
    txt目盛流量 = make.box(QStringLiteral("txt目盛流量"), KeyFilter::Unsigned);
    txt常用流量 = make.box(QStringLiteral("txt常用流量"), KeyFilter::Unsigned);
    txt圧力 = make.box(QStringLiteral("txt圧力"), KeyFilter::Signed);
    txt温度 = make.box(QStringLiteral("txt温度"), KeyFilter::Signed);
    txt密度 = make.box(QStringLiteral("txt密度"), KeyFilter::Unsigned);
    txt粘性係数 = make.box(QStringLiteral("txt粘性係数"), KeyFilter::Unsigned);
    txt相対湿度 = make.box(QStringLiteral("txt相対湿度"), KeyFilter::Unsigned);
    txt飽和水蒸気圧 = make.box(QStringLiteral("txt飽和水蒸気圧"), KeyFilter::Unsigned);
    txt偏差係数 = make.box(QStringLiteral("txt偏差係数"), KeyFilter::Unsigned);
    txt比熱比 = make.box(QStringLiteral("txt比熱比"), KeyFilter::Unsigned);
    txt絞り部膨張率 = make.box(QStringLiteral("txt絞り部膨張率"), KeyFilter::Unsigned);
    txt配管内径 = make.box(QStringLiteral("txt配管内径"), KeyFilter::Unsigned);
    txt配管線膨張率 = make.box(QStringLiteral("txt配管線膨張率"), KeyFilter::Unsigned);
    txt設計差圧 = make.box(QStringLiteral("txt設計差圧"), KeyFilter::Unsigned);
    txt絞り径 = make.box(QStringLiteral("txt絞り径"), KeyFilter::Unsigned);

    txt温度->setToolTip(QStringLiteral("蒸気の飽和温度はﾀﾞﾌﾞﾙｸﾘｯｸで入力できる"));
    for (SheetTextBox *b : {txt絞り部膨張率, txt配管内径, txt配管線膨張率})
        b->setToolTip(QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸで自動入力出来る"));

    cbo絞り機構種類 = make.list(QStringLiteral("cbo絞り機構種類"), SheetComboBox::Keys::Locked);
    cbo流体 = make.list(QStringLiteral("cbo流体"), SheetComboBox::Keys::Locked);
    cbo流量単位L = make.list(QStringLiteral("cbo流量単位L"));
    cbo流量単位G = make.list(QStringLiteral("cbo流量単位G"));
    cbo流量単位S = make.list(QStringLiteral("cbo流量単位S"));
    cbo圧力単位 = make.list(QStringLiteral("cbo圧力単位"));
    cbo温度単位 = make.list(QStringLiteral("cbo温度単位"));
    cbo密度単位L = make.list(QStringLiteral("cbo密度単位L"));
    cbo密度単位G = make.list(QStringLiteral("cbo密度単位G"));
    cbo密度単位S = make.list(QStringLiteral("cbo密度単位S"));
    cbo粘性係数単位 = make.list(QStringLiteral("cbo粘性係数単位"));
    cbo飽和水蒸気圧単位 = make.list(QStringLiteral("cbo飽和水蒸気圧単位"));
    cbo設計差圧単位 = make.list(QStringLiteral("cbo設計差圧単位"));
    cbo絞り部材質 = make.list(QStringLiteral("cbo絞り部材質"));
    cbo配管呼称径 = make.list(QStringLiteral("cbo配管呼称径"));
    cbo配管種類 = make.list(QStringLiteral("cbo配管種類"));
    cboSchedule = make.list(QStringLiteral("cboSchedule"));
    cbo絞り機構種類->setMaxVisibleItems(20);
    // m_units holds the unit lists, including one flow list and one density list per phase, so
    // flowUnits and densityUnits can pick by phase.
    m_units = {cbo流量単位L, cbo流量単位G, cbo流量単位S, cbo圧力単位, cbo温度単位,
               cbo密度単位L, cbo密度単位G, cbo密度単位S, cbo粘性係数単位, cbo飽和水蒸気圧単位};

    optWetBase = new QRadioButton(QStringLiteral("Wet Base"), this);
    optWetBase->setObjectName(QStringLiteral("optWetBase"));
    optWetBase->setToolTip(QStringLiteral("湿り部分を含む全流量"));
    optDryBase = new QRadioButton(QStringLiteral("Dry Base"), this);
    optDryBase->setObjectName(QStringLiteral("optDryBase"));
    optDryBase->setToolTip(QStringLiteral("湿り部分を除く乾燥気体のみの流量"));
    // Two separate button groups, so the Wet/Dry pair and the direction pair are each exclusive
    // only within itself.
    m_basisGroup = new QButtonGroup(this);
    m_basisGroup->addButton(optWetBase);
    m_basisGroup->addButton(optDryBase);
    optWetBase->setChecked(true);

    opt差圧To絞り径 = new QRadioButton(QStringLiteral("差圧→絞り径"), this);
    opt差圧To絞り径->setObjectName(QStringLiteral("opt差圧→絞り径"));
    opt絞り径To差圧 = new QRadioButton(QStringLiteral("絞り径→差圧"), this);
    opt絞り径To差圧->setObjectName(QStringLiteral("opt絞り径→差圧"));
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->addButton(opt差圧To絞り径);
    m_modeGroup->addButton(opt絞り径To差圧);
    opt差圧To絞り径->setChecked(true);

    cmd計算 = new QPushButton(QStringLiteral("計   算"), this);
    cmd計算->setObjectName(QStringLiteral("cmd計算"));
    cmd計算->setToolTip(QStringLiteral("発生差圧または絞り径の計算"));
    cmdデータ消去 = new QPushButton(QStringLiteral("初期化"), this);
    cmdデータ消去->setObjectName(QStringLiteral("cmdデータ消去"));
    cmdデータ消去->setToolTip(QStringLiteral("入出力データの消去"));

    lbl密度 = make.clickLabel(QStringLiteral("lbl密度"), QStringLiteral("密　　度"));
    lbl粘性係数 = make.clickLabel(QStringLiteral("lbl粘性係数"), QStringLiteral("粘性係数"));
    lbl偏差係数 = make.clickLabel(QStringLiteral("lbl偏差係数"), QStringLiteral("偏差係数 (Zf/Zn)"));
    lbl比熱比 = make.clickLabel(QStringLiteral("lbl比熱比"), QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ指数"));
    lbl飽和水蒸気圧 = make.clickLabel(QStringLiteral("lbl飽和水蒸気圧"), QStringLiteral("飽和水蒸気圧"));
    lblオリフィス線膨張係数 =
        make.clickLabel(QStringLiteral("lblオリフィス線膨張係数"), QStringLiteral("絞り部線膨張係数"));
    lbl配管線膨張係数 = make.clickLabel(QStringLiteral("lbl配管線膨張係数"), QStringLiteral("配管線膨張係数"));
    lbl配管内径 = make.clickLabel(QStringLiteral("lbl配管内径"), QStringLiteral("配管内径"));

    // The element type's title goes in when the sheet loads.
    auto *band = new SheetTitleBand(QString(), QStringLiteral("lblタイトル_0"), QStringLiteral("lblタイトル_1"), this);
    picタイトル枠 = band;
    // Title and shadow labels are kept together so SetOrificeSheetTitle gives both the same text.
    lblタイトル = {band->title(), band->shadow()};
    lbl常用流量単位 = make.label(QStringLiteral("lbl常用流量単位"));
    lbl設計差圧 = make.label(QStringLiteral("lbl設計差圧"), QStringLiteral("設計差圧"));
    lbl絞り径 = make.label(QStringLiteral("lbl絞り径"), QStringLiteral("絞 り 径"));
    lbl絞り径単位 = make.label(QStringLiteral("lbl絞り径単位"), QStringLiteral("mm"));

    lblMaxReynolds = make.result(QStringLiteral("lblMaxReynolds"));
    lblNorReynolds = make.result(QStringLiteral("lblNorReynolds"));
    lbl流出係数R = make.result(QStringLiteral("lbl流出係数R"));
    lbl流量係数R = make.result(QStringLiteral("lbl流量係数R"));
    lbl膨張補正係数R = make.result(QStringLiteral("lbl膨張補正係数R"));
    lbl表示β = make.result(QStringLiteral("lbl表示β"));
    lbl絞り径結果 = make.label(QStringLiteral("lbl絞り径結果"), QStringLiteral("絞 り 径"));
    lbl絞り径結果R = make.result(QStringLiteral("lbl絞り径結果R"));
    lbl絞り径結果単位 = make.label(QStringLiteral("lbl絞り径結果単位"), QStringLiteral("mm"));
    lbl差圧結果 = make.label(QStringLiteral("lbl差圧結果"), QStringLiteral("差    圧"));
    lbl差圧結果R = make.result(QStringLiteral("lbl差圧結果R"));
    lbl差圧結果単位 = make.label(QStringLiteral("lbl差圧結果単位"));
    lbl永久圧損R = make.result(QStringLiteral("lbl永久圧損R"));
    lbl永久圧損単位 = make.label(QStringLiteral("lbl永久圧損単位"));
    lbl四分円半径R = make.result(QStringLiteral("lbl四分円半径R"));
    lbl上流Tap位置 = make.result(QStringLiteral("lbl上流Tap位置"));
    lbl下流Tap位置 = make.result(QStringLiteral("lbl下流Tap位置"));
    lbl使用下限 = make.result(QStringLiteral("lbl使用下限"));
    lbl使用上限 = make.result(QStringLiteral("lbl使用上限"));
}

void FrmOrifice::layOutControls()
{
    auto caption = [this](const QString &text, const QString &name = QString()) {
        auto *l = new QLabel(text, this);
        if (!name.isEmpty())
            l->setObjectName(name);
        return l;
    };

    // Inputs: caption, box, unit.
    auto *inputs = new QGroupBox(QStringLiteral("入力データ"), this);
    inputs->setObjectName(QStringLiteral("fraInputs"));
    auto *in = new QGridLayout(inputs);
    m_inputGrid = in;
    int row = 0;
    // Places a caption, a field and optional unit and extra widgets in columns 0 to 3 of the
    // current row, then moves to the next row.
    auto addRow = [&](QWidget *label, QWidget *field, QWidget *unit = nullptr, QWidget *extra = nullptr) {
        in->addWidget(label, row, 0);
        in->addWidget(field, row, 1);
        if (unit)
            in->addWidget(unit, row, 2);
        if (extra)
            in->addWidget(extra, row, 3);
        ++row;
    };
    addRow(caption(QStringLiteral("Tag No.")), txtTagNo);
    addRow(caption(QStringLiteral("用　　途")), txt用途, nullptr);
    // Re-adds the box so that it spans columns 1 to 3; the list of element types below does the
    // same.
    in->addWidget(txt用途, row - 1, 1, 1, 3);
    addRow(caption(QStringLiteral("絞り機構の種類")), cbo絞り機構種類);
    in->addWidget(cbo絞り機構種類, row - 1, 1, 1, 3);
    addRow(caption(QStringLiteral("流　　体")), cbo流体);
    addRow(caption(QStringLiteral("目盛流量")), txt目盛流量, cbo流量単位L);
    // The gas and steam flow lists share the liquid list's cell; arrangeForPhase keeps only the
    // current phase's list visible, and the density lists below work the same way.
    in->addWidget(cbo流量単位G, row - 1, 2);
    in->addWidget(cbo流量単位S, row - 1, 2);
    addRow(caption(QStringLiteral("常用流量")), txt常用流量, lbl常用流量単位);
    addRow(caption(QStringLiteral("圧　　力")), txt圧力, cbo圧力単位);
    addRow(caption(QStringLiteral("温　　度")), txt温度, cbo温度単位);
    addRow(lbl密度, txt密度, cbo密度単位L);
    in->addWidget(cbo密度単位G, row - 1, 2);
    in->addWidget(cbo密度単位S, row - 1, 2);
    addRow(lbl粘性係数, txt粘性係数, cbo粘性係数単位);
    auto *basis = new QWidget(this);
    basis->setObjectName(QStringLiteral("fraBasis"));
    auto *basisLayout = new QHBoxLayout(basis);
    basisLayout->setContentsMargins(0, 0, 0, 0);
    basisLayout->addWidget(optWetBase);
    basisLayout->addWidget(optDryBase);
    addRow(caption(QStringLiteral("相対湿度")), txt相対湿度, caption(QStringLiteral("％")), basis);
    addRow(lbl飽和水蒸気圧, txt飽和水蒸気圧, cbo飽和水蒸気圧単位);
    addRow(lbl偏差係数, txt偏差係数);
    addRow(lbl比熱比, txt比熱比);
    addRow(caption(QStringLiteral("絞り部材質")), cbo絞り部材質);
    addRow(lblオリフィス線膨張係数, txt絞り部膨張率, caption(QStringLiteral("×1E-6")));
    addRow(caption(QStringLiteral("配管呼称径")), cbo配管呼称径);
    addRow(caption(QStringLiteral("配管種類")), cbo配管種類, cboSchedule);
    addRow(lbl配管内径, txt配管内径, caption(QStringLiteral("mm")));
    addRow(lbl配管線膨張係数, txt配管線膨張率, caption(QStringLiteral("×1E-6")));
    auto *mode = new QWidget(this);
    auto *modeLayout = new QHBoxLayout(mode);
    modeLayout->setContentsMargins(0, 0, 0, 0);
    modeLayout->addWidget(opt差圧To絞り径);
    modeLayout->addWidget(opt絞り径To差圧);
    // The direction options take a whole row across all four columns, so the row counter is
    // advanced inline instead of through addRow.
    in->addWidget(mode, row++, 0, 1, 4);
    addRow(lbl設計差圧, txt設計差圧, cbo設計差圧単位);
    addRow(lbl絞り径, txt絞り径, lbl絞り径単位);

    // Results.
    auto *results = new QGroupBox(QStringLiteral("計算結果"), this);
    auto *out = new QGridLayout(results);
    int r = 0;
    out->addWidget(caption(QStringLiteral("ﾚｲﾉﾙｽﾞ数"), QStringLiteral("lblレイノルズ数")), r++, 0, 1, 3);
    out->addWidget(caption(QStringLiteral("Max"), QStringLiteral("lblMAX")), r, 0);
    out->addWidget(lblMaxReynolds, r++, 1);
    out->addWidget(caption(QStringLiteral("Nor"), QStringLiteral("lblNOR")), r, 0);
    out->addWidget(lblNorReynolds, r++, 1);
    out->addWidget(caption(QStringLiteral("流出係数"), QStringLiteral("lbl流出係数")), r, 0);
    out->addWidget(lbl流出係数R, r++, 1);
    out->addWidget(caption(QStringLiteral("流量係数"), QStringLiteral("lbl流量係数")), r, 0);
    out->addWidget(lbl流量係数R, r++, 1);
    out->addWidget(caption(QStringLiteral("膨張補正係数"), QStringLiteral("lbl膨張補正係数")), r, 0);
    out->addWidget(lbl膨張補正係数R, r++, 1);
    out->addWidget(caption(QStringLiteral("絞 り 比"), QStringLiteral("lbl絞り比")), r, 0);
    out->addWidget(lbl表示β, r++, 1);
    out->addWidget(lbl絞り径結果, r, 0);
    out->addWidget(lbl絞り径結果R, r, 1);
    out->addWidget(lbl絞り径結果単位, r++, 2);
    out->addWidget(lbl差圧結果, r, 0);
    out->addWidget(lbl差圧結果R, r, 1);
    out->addWidget(lbl差圧結果単位, r++, 2);
    out->addWidget(caption(QStringLiteral("四分円半径"), QStringLiteral("lbl四分円半径")), r, 0);
    out->addWidget(lbl四分円半径R, r, 1);
    out->addWidget(caption(QStringLiteral("mm")), r++, 2);
    out->addWidget(caption(QStringLiteral("永久圧損"), QStringLiteral("lbl永久圧損")), r, 0);
    out->addWidget(lbl永久圧損R, r, 1);
    out->addWidget(lbl永久圧損単位, r++, 2);
    out->addWidget(caption(QStringLiteral("タップ位置")), r++, 0, 1, 3);
    out->addWidget(caption(QStringLiteral("上流")), r, 0);
    out->addWidget(lbl上流Tap位置, r, 1);
    out->addWidget(caption(QStringLiteral("mm")), r++, 2);
    out->addWidget(caption(QStringLiteral("下流")), r, 0);
    out->addWidget(lbl下流Tap位置, r, 1);
    out->addWidget(caption(QStringLiteral("mm")), r++, 2);
    out->addWidget(caption(QStringLiteral("使用限界"), QStringLiteral("lbl使用限界")), r++, 0, 1, 3);
    out->addWidget(lbl使用下限, r, 0);
    out->addWidget(caption(QStringLiteral("％ ～")), r, 1);
    out->addWidget(lbl使用上限, r, 2);
    out->addWidget(caption(QStringLiteral("％")), r++, 3);
    // The stretch after the last row keeps the result rows packed at the top of their box.
    out->setRowStretch(r, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdデータ消去);
    buttons->addWidget(cmd計算);

    auto *columns = new QHBoxLayout;
    // Inputs and results share the width in the ratio 3 to 2.
    columns->addWidget(inputs, 3);
    auto *right = new QVBoxLayout;
    right->addWidget(results, 1);
    right->addLayout(buttons);
    columns->addLayout(right, 2);

    auto *page = new QVBoxLayout(this);
    page->addWidget(picタイトル枠);
    page->addLayout(columns, 1);
}

void FrmOrifice::connectHandlers()
{
    // Lists.
    connect(cbo絞り機構種類, &SheetComboBox::clicked, this, &FrmOrifice::cbo絞り機構種類_Click);
    connect(cbo流体, &SheetComboBox::clicked, this, &FrmOrifice::cbo流体_Click);
    // Each flow and density list gets its own lambda, so the shared handler learns which list was
    // clicked.
    for (SheetComboBox *combo : {cbo流量単位L, cbo流量単位G, cbo流量単位S})
        connect(combo, &SheetComboBox::clicked, this, [this, combo] { flowUnit_Click(combo); });
    for (SheetComboBox *combo : {cbo密度単位L, cbo密度単位G, cbo密度単位S})
        connect(combo, &SheetComboBox::clicked, this, [this, combo] { densityUnit_Click(combo); });
    connect(cbo設計差圧単位, &SheetComboBox::clicked, this, &FrmOrifice::cbo設計差圧単位_Click);
    connect(cbo圧力単位, &SheetComboBox::clicked, this, &FrmOrifice::cbo圧力単位_Click);
    connect(cbo温度単位, &SheetComboBox::clicked, this, &FrmOrifice::cbo温度単位_Click);
    connect(cbo飽和水蒸気圧単位, &SheetComboBox::clicked, this, &FrmOrifice::cbo飽和水蒸気圧単位_Click);
    connect(cbo粘性係数単位, &SheetComboBox::clicked, this, &FrmOrifice::cbo粘性係数単位_Click);
    connect(cbo絞り部材質, &SheetComboBox::picked, this, &FrmOrifice::cbo絞り部材質_Click);
    connect(cbo配管呼称径, &SheetComboBox::picked, this, &FrmOrifice::cbo配管呼称径_Click);
    connect(cboSchedule, &SheetComboBox::picked, this, &FrmOrifice::cbo配管呼称径_Click);
    connect(cbo配管種類, &SheetComboBox::picked, this, &FrmOrifice::cbo配管種類_Click);

    // Options.
    connect(opt差圧To絞り径, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            opt差圧To絞り径_Click();
    });
    connect(opt絞り径To差圧, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            opt絞り径To差圧_Click();
    });
    for (QRadioButton *basis : {optWetBase, optDryBase})
        connect(basis, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ClearOrificeResults();
        });

    // Changes of the boxes.
    connect(txt圧力, &QLineEdit::textChanged, this, &FrmOrifice::txt圧力_Change);
    connect(txt温度, &QLineEdit::textChanged, this, &FrmOrifice::txt温度_Change);
    connect(txt飽和水蒸気圧, &QLineEdit::textChanged, this, &FrmOrifice::txt飽和水蒸気圧_Change);
    connect(txt密度, &QLineEdit::textChanged, this, &FrmOrifice::txt密度_Change);
    connect(txt偏差係数, &QLineEdit::textChanged, this, &FrmOrifice::txt偏差係数_Change);
    connect(txt比熱比, &QLineEdit::textChanged, this, &FrmOrifice::txt比熱比_Change);
    connect(txt相対湿度, &QLineEdit::textChanged, this, &FrmOrifice::txt相対湿度_Change);
    // These boxes only clear the results; the shared conditions are read from them when the
    // calculation starts.
    for (SheetTextBox *b : {txt目盛流量, txt常用流量, txt粘性係数, txt絞り部膨張率, txt配管内径, txt配管線膨張率})
        connect(b, &QLineEdit::textChanged, this, &FrmOrifice::ClearOrificeResults);

    // Property requests.
    const std::pair<SheetTextBox *, QString> requests[] = {
        {txt密度, PropRequest::Density},
        {txt粘性係数, PropRequest::Viscosity},
        {txt偏差係数, PropRequest::Compressibility},
        {txt比熱比, PropRequest::Kappa},
        {txt飽和水蒸気圧, PropRequest::WaterVapourPressure},
    };
    // Clicking a property box records in gPropRequest which property a later request should fill.
    for (const auto &[b, request] : requests)
        connect(b, &SheetTextBox::clicked, this, [request] { gPropRequest = request; });

    // Double-clicks.
    connect(txt温度, &SheetTextBox::doubleClicked, this, &FrmOrifice::txt温度_DblClick);
    connect(txt密度, &SheetTextBox::doubleClicked, this, &FrmOrifice::txt密度_DblClick);
    connect(txt粘性係数, &SheetTextBox::doubleClicked, this, &FrmOrifice::txt粘性係数_DblClick);
    connect(txt偏差係数, &SheetTextBox::doubleClicked, this, &FrmOrifice::txt偏差係数_DblClick);
    connect(txt比熱比, &SheetTextBox::doubleClicked, this, &FrmOrifice::txt比熱比_DblClick);
    connect(txt飽和水蒸気圧, &SheetTextBox::doubleClicked, this, &FrmOrifice::txt飽和水蒸気圧_DblClick);
    connect(txt絞り部膨張率, &SheetTextBox::doubleClicked, this, &FrmOrifice::txt絞り部膨張率_DblClick);
    connect(txt配管線膨張率, &SheetTextBox::doubleClicked, this, &FrmOrifice::txt配管線膨張率_DblClick);
    connect(txt配管内径, &SheetTextBox::doubleClicked, this, &FrmOrifice::txt配管内径_DblClick);

    // Labels acting for their boxes.
    connect(lbl密度, &ClickLabel::clicked, this, [this] {
        txt密度->setFocus();
        gPropRequest = PropRequest::Density;
        txt密度_DblClick();
    });
    connect(lbl粘性係数, &ClickLabel::clicked, this, [this] {
        txt粘性係数->setFocus();
        gPropRequest = PropRequest::Viscosity;
        txt粘性係数_DblClick();
    });
    connect(lbl偏差係数, &ClickLabel::clicked, this, [this] {
        if (!txt偏差係数->isEnabled())
            return;
        txt偏差係数->setFocus();
        gPropRequest = PropRequest::Compressibility;
        txt偏差係数_DblClick();
    });
    connect(lbl比熱比, &ClickLabel::clicked, this, [this] {
        if (!txt比熱比->isEnabled())
            return;
        txt比熱比->setFocus();
        gPropRequest = PropRequest::Kappa;
        txt比熱比_DblClick();
    });
    connect(lbl飽和水蒸気圧, &ClickLabel::clicked, this, [this] {
        if (!txt飽和水蒸気圧->isEnabled())
            return;
        txt飽和水蒸気圧->setFocus();
        gPropRequest = PropRequest::WaterVapourPressure;
        txt飽和水蒸気圧_DblClick();
    });
    connect(lblオリフィス線膨張係数, &ClickLabel::clicked, this, [this] {
        txt絞り部膨張率->setFocus();
        txt絞り部膨張率_DblClick();
    });
    connect(lbl配管線膨張係数, &ClickLabel::clicked, this, [this] {
        txt配管線膨張率->setFocus();
        txt配管線膨張率_DblClick();
    });
    connect(lbl配管内径, &ClickLabel::clicked, this, [this] {
        txt配管内径->setFocus();
        txt配管内径_DblClick();
    });

    // Enter moves the focus along the order set in moveFocusOnEnter.
    ConnectEnterChain(this, [this](QWidget *from) { moveFocusOnEnter(from); });

    connect(cmd計算, &QPushButton::clicked, this, &FrmOrifice::cmd計算_Click);
    connect(cmdデータ消去, &QPushButton::clicked, this, &FrmOrifice::cmdデータ消去_Click);
}

// ---------------------------------------------------------------------------
// Load, activation, unloading

void FrmOrifice::Form_Load()
{
    // Fills one name for each element type from 0 through ElementType::Last inclusive.
    for (std::int16_t i = 0; i <= ElementType::Last; ++i)
        SheetElementNames[std::size_t(i)] = SheetElementName(i);

    cbo絞り機構種類->setItems(ListItems(gElementTypeNames));
    // gElementType is a global, so the sheet reopens on the element type last chosen.
    cbo絞り機構種類->select(gElementType);

    cbo流体->setItems(ListItems(gPhaseNames));
    cbo流体->select(0);
    gFluidPhase = kPhaseLiquid;

    m_units.fill();
    cbo設計差圧単位->setItems(ListItems(gDiffPressUnits));
    cbo設計差圧単位->select(0);

    cbo絞り部材質->setItems(ListItems(gMaterialName));
    QStringList sizes;
    // Twenty-five nominal sizes, indices 0 to 24, each with "in" appended.
    for (int i = 0; i <= 24; ++i)
        sizes << gNominalSizeNames(i) + QStringLiteral("in");
    cbo配管呼称径->setItems(sizes);
    cbo配管種類->setItems(ListItems(gMaterialName));
    cboSchedule->setItems(ListItems(gScheduleNames));

    // Each load starts in the bore-from-DP direction, matching the option checked in
    // buildControls.
    gBoreFromDP = true;
    opt差圧To絞り径_Click();
    // Run after the lists are filled, because the lists' size hints depend on their items.
    fixInputColumns();
}

// The unit column is set to the widest size hint among the unit lists, and the options column to
// both radio buttons' hints plus two space widths.
void FrmOrifice::fixInputColumns()
{
    // The unit column as wide as the widest list of any phase, and room kept
    // for the Wet/Dry options of a humid gas, so that no phase and no option
    // shown moves a box or squeezes a caption.
    int unitWidth = 0;
    for (SheetComboBox *units : {cbo流量単位L, cbo流量単位G, cbo流量単位S, cbo圧力単位, cbo温度単位, cbo密度単位L,
                                 cbo密度単位G, cbo密度単位S, cbo粘性係数単位, cbo飽和水蒸気圧単位, cbo設計差圧単位,
                                 cboSchedule})
        unitWidth = std::max(unitWidth, units->sizeHint().width());
    m_inputGrid->setColumnMinimumWidth(2, unitWidth);
    const QFontMetrics metrics(font());
    const int optionsWidth = optWetBase->sizeHint().width() + optDryBase->sizeHint().width()
                           + metrics.horizontalAdvance(QLatin1Char(' ')) * 2;
    m_inputGrid->setColumnMinimumWidth(3, optionsWidth);
    for (QRadioButton *option : {optWetBase, optDryBase}) {
        QSizePolicy policy = option->sizePolicy();
        // Hidden options keep their size, so hiding them for a dry gas or a liquid leaves the
        // column's width unchanged.
        policy.setRetainSizeWhenHidden(true);
        option->setSizePolicy(policy);
    }
}

// Another sheet may have changed the shared globals, so activation makes this sheet the current
// one and reads its boxes back into them before the hook runs.
void FrmOrifice::Form_Activate()
{
    gActiveFormName = kOrificeFormName;
    gCalcType = kDPFlowType;
    gFluidPhase = std::int16_t(cbo流体->currentIndex());
    takeConditionsFromBoxes();
    RegisterFluidPickerClient(kDPFlowType, this);
    RunHook(Hooks().activated, kOrificeFormName, kDPFlowType);
}

// Clearing gCalcType means no calculation type is current once the sheet is unloaded.
void FrmOrifice::Form_Unload()
{
    UnregisterFluidPickerClient(this);
    gCalcType.clear();
    RunHook(Hooks().unloaded, kDPFlowType);
}

// ---------------------------------------------------------------------------
// Lists and options

void FrmOrifice::cbo絞り機構種類_Click()
{
    gElementType = std::int16_t(cbo絞り機構種類->currentIndex());
    SetOrificeSheetTitle();
}

// An empty group title leaves the labels showing their previous text.
void FrmOrifice::SetOrificeSheetTitle()
{
    const QString title = ElementGroupTitle(gElementType);
    if (title.isEmpty())
        return;
    for (QLabel *label : lblタイトル)
        label->setText(title);
}

// The members keep the last pair as well, so a later call can pass m_densityOp back and change
// only the inlet density.
void FrmOrifice::setDensities(BlockNumber densityIn, BlockNumber densityOp)
{
    gDensityIn = densityIn;
    gDensityOp = densityOp;
    m_densityIn = densityIn;
    m_densityOp = densityOp;
}

void FrmOrifice::cbo流体_Click()
{
    const int phase = cbo流体->currentIndex();
    // With a phase outside the liquid-to-steam range, for example no selection (-1), only the
    // results are cleared.
    if (phase < kPhaseLiquid || phase > kPhaseSteam) {
        ClearOrificeResults();
        return;
    }
    // The phase first, so that the boxes emptied below convert as the new
    // phase's entries.
    gFluidPhase = std::int16_t(phase);
    // A non-gas loses its humidity, vapour-pressure and deviation-factor entries, and a liquid
    // also loses κ; each clear fires that box's textChanged handler.
    if (phase != kPhaseGas) {
        txt相対湿度->clear();
        txt飽和水蒸気圧->clear();
        txt偏差係数->clear();
    }
    if (phase == kPhaseLiquid)
        txt比熱比->clear();
    arrangeForPhase(phase);

    RunHook(Hooks().phaseChanged, std::int16_t(phase));
    ClearOrificeResults();
}

// Enables the gas-only and gas-or-steam boxes, shows only the current phase's unit lists, and
// copies the visible flow unit into the normal-flow unit label.
void FrmOrifice::arrangeForPhase(int phase)
{
    const bool gas = phase == kPhaseGas;
    SetBoxEnabled(txt相対湿度, gas);
    SetBoxEnabled(txt偏差係数, gas);
    SetBoxEnabled(txt比熱比, phase == kPhaseGas || phase == kPhaseSteam);
    for (int p = kPhaseLiquid; p <= kPhaseSteam; ++p) {
        flowUnitList(p)->setVisible(p == phase);
        densityUnitList(p)->setVisible(p == phase);
    }
    const SheetComboBox *flowUnits = flowUnitList(phase);
    lbl常用流量単位->setText(flowUnits ? flowUnits->currentText() : QString());
    cbo粘性係数単位->setToolTip(gas ? QStringLiteral("[cst]はサポートしていません") : QString());
    showHumidityControls();
}

// Returns whether the humid controls apply: the phase must be gas and QuietHumidity must give no
// number or a nonzero one, so "0" hides the Wet/Dry options and disables the vapour-pressure box.
bool FrmOrifice::showHumidityControls()
{
    // A number beyond range is not 0: the box stays humid until the
    // calculation reports the number.
    const BlockNumber value = QuietHumidity(txt相対湿度);
    const bool humid = (value.isEmpty() || value.value() != 0.0) && cbo流体->currentIndex() == kPhaseGas;
    optWetBase->setVisible(humid);
    optDryBase->setVisible(humid);
    SetBoxEnabled(txt飽和水蒸気圧, humid);
    return humid;
}

// The Wet option is checked again so that a loaded record starts from the default basis.
void FrmOrifice::clearForLoading()
{
    for (SheetTextBox *b : findChildren<SheetTextBox *>())
        b->clear();
    optWetBase->setChecked(true);
    ClearOrificeResults();
}

void FrmOrifice::opt差圧To絞り径_Click()
{
    showCalculationDirection(true);
}

void FrmOrifice::opt絞り径To差圧_Click()
{
    showCalculationDirection(false);
}

void FrmOrifice::showCalculationDirection(bool boreFromDP)
{
    const std::initializer_list<QWidget *> sizingBore {lbl設計差圧, txt設計差圧, cbo設計差圧単位,
                                                       lbl絞り径結果, lbl絞り径結果R, lbl絞り径結果単位};
    const std::initializer_list<QWidget *> computingDP {lbl絞り径, txt絞り径, lbl絞り径単位,
                                                        lbl差圧結果, lbl差圧結果R, lbl差圧結果単位};
    // The chosen direction's boxes are shown before the others are hidden.
    for (QWidget *w : boreFromDP ? sizingBore : computingDP)
        w->setVisible(true);
    for (QWidget *w : boreFromDP ? computingDP : sizingBore)
        w->setVisible(false);
    // The shared direction follows the widgets, so moveFocusOnEnter and the calculation agree with
    // what is shown.
    gBoreFromDP = boreFromDP;
}

void FrmOrifice::flowUnit_Click(SheetComboBox *combo)
{
    lbl常用流量単位->setText(combo->currentText());
    ClearOrificeResults();
}

void FrmOrifice::cbo設計差圧単位_Click()
{
    showDiffPressUnit();
    ClearOrificeResults();
}

void FrmOrifice::showDiffPressUnit()
{
    // The differential-pressure result and the permanent loss are both shown in the design DP
    // unit.
    lbl差圧結果単位->setText(cbo設計差圧単位->currentText());
    lbl永久圧損単位->setText(cbo設計差圧単位->currentText());
    gDiffPressUnit = std::int16_t(cbo設計差圧単位->currentIndex());
}

void FrmOrifice::densityUnit_Click(SheetComboBox *combo)
{
    // The steam list takes the box's number as read by QuietBoxValue without ConvDensity; the
    // liquid and gas lists convert it; in both cases the operating density is kept.
    gDensUnit = std::int16_t(combo->currentIndex());
    if (combo == cbo密度単位S)
        setDensities(QuietBoxValue(txt密度), m_densityOp);
    else
        takeDensityFromBox();
    ClearOrificeResults();
}

void FrmOrifice::cbo圧力単位_Click()
{
    txt圧力_Change();
}

void FrmOrifice::takePressureFromBox()
{
    gPressUnit = std::int16_t(cbo圧力単位->currentIndex());
    gPress = QuietConversion([this] { return ConvPressure(BoxValue(txt圧力), gPressUnit); });
}

void FrmOrifice::txt圧力_Change()
{
    takePressureFromBox();
    ClearOrificeResults();
}

void FrmOrifice::cbo温度単位_Click()
{
    txt温度_Change();
}

void FrmOrifice::takeTemperatureFromBox()
{
    gTempUnit = std::int16_t(cbo温度単位->currentIndex());
    gTempC = QuietConversion([this] { return ConvTemperature(BoxValue(txt温度)); });
    // Kelvin follows Celsius, so 20 °C gives 293.15 K, and a missing Celsius value leaves Kelvin
    // missing too.
    gTempK = gTempC.isEmpty() ? BlockNumber() : BlockNumber(gTempC.value() + 273.15);
}

void FrmOrifice::txt温度_Change()
{
    takeTemperatureFromBox();
    ClearOrificeResults();
}

void FrmOrifice::cbo飽和水蒸気圧単位_Click()
{
    txt飽和水蒸気圧_Change();
}

void FrmOrifice::takeVapourPressureFromBox()
{
    gVapPressUnit = std::int16_t(cbo飽和水蒸気圧単位->currentIndex());
    gSatVapPress = QuietConversion([this] { return ConvAbsPressure(BoxValue(txt飽和水蒸気圧), gVapPressUnit); });
}

void FrmOrifice::txt飽和水蒸気圧_Change()
{
    takeVapourPressureFromBox();
    ClearOrificeResults();
}

void FrmOrifice::takeDensityFromBox()
{
    setDensities(QuietConversion([this] { return ConvDensity(BoxValue(txt密度)); }), m_densityOp);
}

// Copies every unit index and condition from the boxes into the globals; the density is taken
// last, after the pressure, temperature and deviation factor it may be converted with.
void FrmOrifice::takeConditionsFromBoxes()
{
    if (SheetComboBox *flowUnits = flowUnitList(gFluidPhase))
        gFlowUnit = std::int16_t(flowUnits->currentIndex());
    if (SheetComboBox *densityUnits = densityUnitList(gFluidPhase))
        gDensUnit = std::int16_t(densityUnits->currentIndex());
    gViscUnit = std::int16_t(cbo粘性係数単位->currentIndex());
    takePressureFromBox();
    takeTemperatureFromBox();
    takeVapourPressureFromBox();
    gCompressibility = QuietBoxValue(txt偏差係数);
    gKappa = QuietBoxValue(txt比熱比);
    gRelHumidity = float(QuietHumidity(txt相対湿度).value());
    gWetBase = optWetBase->isChecked();
    takeDensityFromBox();
}

void FrmOrifice::txt密度_Change()
{
    takeDensityFromBox();
    ClearOrificeResults();
}

void FrmOrifice::txt偏差係数_Change()
{
    gCompressibility = QuietBoxValue(txt偏差係数);
    // A gas's density is read again after the deviation factor changes.
    if (gFluidPhase == kPhaseGas)
        takeDensityFromBox(); // a gas's density depends on the deviation factor
    ClearOrificeResults();
}

void FrmOrifice::txt比熱比_Change()
{
    gKappa = QuietBoxValue(txt比熱比);
    ClearOrificeResults();
}

void FrmOrifice::cbo粘性係数単位_Click()
{
    // Index 2 is refused for a gas: the list goes back to index 1 and the function returns before
    // gViscUnit is set or the results are cleared.
    if (gFluidPhase == kPhaseGas && cbo粘性係数単位->currentIndex() == 2) {
        // A kinematic viscosity cannot be converted for a gas.
        cbo粘性係数単位->select(1);
        return;
    }
    gViscUnit = std::int16_t(cbo粘性係数単位->currentIndex());
    ClearOrificeResults();
}

void FrmOrifice::txt相対湿度_Change()
{
    const BlockNumber value = QuietHumidity(txt相対湿度);
    if (!showHumidityControls())
        txt飽和水蒸気圧->clear();
    // The humidity of this sheet in both cases, so that a dry gas called back
    // after a humid one prints and calculates as dry.
    gRelHumidity = float(value.value());
    ClearOrificeResults();
}

void FrmOrifice::cbo絞り部材質_Click()
{
    // A material pick fills the expansion coefficient only when the pick has text.
    if (cbo絞り部材質->currentIndex() >= 0 && !cbo絞り部材質->currentText().isEmpty())
        txt絞り部膨張率_DblClick();
}

void FrmOrifice::cbo配管呼称径_Click()
{
    // Connected to both the size list and the schedule list; the inner diameter is filled only
    // once both have a selection.
    if (cbo配管呼称径->currentIndex() >= 0 && cboSchedule->currentIndex() >= 0)
        txt配管内径_DblClick();
}

void FrmOrifice::cbo配管種類_Click()
{
    if (cbo配管種類->currentIndex() >= 0 && !cbo配管種類->currentText().isEmpty())
        txt配管線膨張率_DblClick();
}

// ---------------------------------------------------------------------------
// Estimations

void FrmOrifice::showFluidPicker()
{
    RunHook(Hooks().showFluidPicker);
}

void FrmOrifice::txt温度_DblClick()
{
    // Only steam has a saturation temperature to fill in; other phases ignore the double-click.
    if (cbo流体->currentIndex() != kPhaseSteam)
        return;
    RunEstimation([this] {
        txt温度->setText(OptionalNumberText(SaturationTemperatureIn(cbo温度単位->currentIndex())));
    });
}

void FrmOrifice::txt密度_DblClick()
{
    // Other phases open the fluid picker; steam estimates its density only when SteamWarmEnough
    // allows it, storing the number before it is written to the box.
    if (gFluidPhase != kPhaseSteam) {
        showFluidPicker();
        return;
    }
    RunEstimation([this] {
        if (!SteamWarmEnough(QStringLiteral("蒸気密度推算")))
            return;
        const double density = SteamDensity();
        setDensities(BlockNumber(density), m_densityOp);
        txt密度->setText(PlainNumberText(density));
    });
}

void FrmOrifice::txt粘性係数_DblClick()
{
    if (gFluidPhase != kPhaseSteam) {
        showFluidPicker();
        return;
    }
    RunEstimation([this] { FillSteamViscosity(txt粘性係数, cbo粘性係数単位); });
}

// The deviation factor is only offered for a gas; liquid and steam ignore the double-click.
void FrmOrifice::txt偏差係数_DblClick()
{
    if (gFluidPhase == kPhaseGas)
        showFluidPicker();
}

void FrmOrifice::txt比熱比_DblClick()
{
    if (gFluidPhase == kPhaseGas)
        showFluidPicker();
    else if (gFluidPhase == kPhaseSteam)
        RunEstimation([this] { txt比熱比->setText(OptionalNumberText(SteamKappa())); });
}

void FrmOrifice::txt飽和水蒸気圧_DblClick()
{
    RunEstimation([this] { FillWaterVapourPressure(txt相対湿度, txt飽和水蒸気圧); });
}

// A list with no selection shows the caller's message and a selection with empty text shows the
// generic one; both clear the box, and otherwise the box gets the estimated coefficient.
void FrmOrifice::estimateExpansion(SheetComboBox *materials, SheetTextBox *box, const QString &notRegistered)
{
    const int i = materials->currentIndex();
    if (i < 0) {
        ShowMessage(notRegistered);
        box->clear();
        return;
    }
    if (materials->currentText().isEmpty()) {
        ShowMessage(QStringLiteral("データベースに未登録です。"));
        box->clear();
        return;
    }
    RunEstimation([&] { box->setText(OptionalNumberText(EstMaterialExpansion(i))); });
}

void FrmOrifice::txt絞り部膨張率_DblClick()
{
    estimateExpansion(cbo絞り部材質, txt絞り部膨張率, QStringLiteral("データベースに登録されていないオリフィス材質です"));
}

void FrmOrifice::txt配管線膨張率_DblClick()
{
    estimateExpansion(cbo配管種類, txt配管線膨張率, QStringLiteral("データベースに登録されていない配管材質です"));
}

void FrmOrifice::txt配管内径_DblClick()
{
    // inner starts at 0 and is written to the box after the estimation, so if the lambda does not
    // assign, the box receives the text for 0.
    float inner = 0.0f;
    RunEstimation([&] { inner = PipeInnerDiameter(cbo配管呼称径->currentIndex(), cboSchedule->currentIndex()); });
    txt配管内径->setText(PlainNumberText(inner));
}

// ---------------------------------------------------------------------------
// Keys

void FrmOrifice::moveFocusOnEnter(QWidget *from)
{
    QWidget *to = nullptr;
    QString request;
    if (from == txtTagNo) {
        to = txt用途;
    } else if (from == txt用途) {
        to = cbo絞り機構種類;
    } else if (from == cbo絞り機構種類) {
        to = cbo流体;
    } else if (from == cbo流体) {
        to = txt目盛流量;
    } else if (from == txt目盛流量) {
        to = txt常用流量;
    } else if (from == cbo流量単位L || from == cbo流量単位G || from == cbo流量単位S) {
        to = txt目盛流量;
    } else if (from == txt常用流量) {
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
        // The path after viscosity depends on the phase: a liquid skips to the orifice material, a
        // gas goes to humidity, and steam goes straight to κ.
        if (gFluidPhase == kPhaseLiquid) {
            to = cbo絞り部材質;
        } else if (gFluidPhase == kPhaseGas) {
            to = txt相対湿度;
        } else if (gFluidPhase == kPhaseSteam) {
            to = txt比熱比;
            request = PropRequest::Kappa;
        }
    } else if (from == cbo粘性係数単位) {
        to = txt粘性係数;
        request = PropRequest::Viscosity;
    } else if (from == txt相対湿度) {
        const BlockNumber humidity = QuietHumidity(txt相対湿度);
        // Leaving the humidity box also stores its value; a missing or nonzero humidity leads to
        // the vapour pressure, while 0 skips to the deviation factor.
        gRelHumidity = float(humidity.value());
        if (humidity.isEmpty() || humidity.value() != 0.0) {
            to = txt飽和水蒸気圧;
            request = PropRequest::WaterVapourPressure;
        } else {
            to = txt偏差係数;
            request = PropRequest::Compressibility;
        }
    } else if (from == txt飽和水蒸気圧) {
        to = txt偏差係数;
        request = PropRequest::Compressibility;
    } else if (from == cbo飽和水蒸気圧単位) {
        to = txt飽和水蒸気圧;
        request = PropRequest::WaterVapourPressure;
    } else if (from == txt偏差係数) {
        to = txt比熱比;
        request = PropRequest::Kappa;
    } else if (from == txt比熱比) {
        to = cbo絞り部材質;
    } else if (from == cbo絞り部材質) {
        to = txt絞り部膨張率;
    } else if (from == txt絞り部膨張率) {
        to = cbo配管呼称径;
    } else if (from == cbo配管呼称径) {
        to = cbo配管種類;
    } else if (from == cbo配管種類) {
        to = cboSchedule;
    } else if (from == cboSchedule) {
        to = txt配管内径;
    } else if (from == txt配管内径) {
        to = txt配管線膨張率;
    } else if (from == txt配管線膨張率) {
        // The last pipe box leads to whichever DP or bore box the current direction shows.
        to = opt差圧To絞り径->isChecked() ? static_cast<QWidget *>(txt設計差圧) : txt絞り径;
    } else if (from == cbo設計差圧単位) {
        to = txt設計差圧;
    } else if (from == txt設計差圧 || from == txt絞り径) {
        to = txtTagNo;
    }
    if (to)
        to->setFocus(Qt::TabFocusReason);
    // gPropRequest changes only when the step names a property, so other steps keep the earlier
    // request.
    if (!request.isEmpty())
        gPropRequest = request;
}

// ---------------------------------------------------------------------------
// Initialising and the calculation

void FrmOrifice::cmdデータ消去_Click()
{
    // Clearing each box fires its connected textChanged handlers, so the results also go; the pipe
    // lists then return to fixed default positions.
    for (SheetTextBox *b : {static_cast<SheetTextBox *>(txtTagNo), txt用途, txt目盛流量, txt常用流量, txt圧力, txt温度,
                            txt密度, txt粘性係数, txt相対湿度, txt飽和水蒸気圧, txt偏差係数, txt比熱比, txt絞り部膨張率,
                            txt配管内径, txt配管線膨張率, txt設計差圧, txt絞り径})
        b->clear();
    cbo配管呼称径->select(10);
    cbo配管種類->select(0);
    cboSchedule->select(7);
    txtTagNo->setFocus();
}

void FrmOrifice::ClearOrificeResults()
{
    for (QLabel *label : {lblMaxReynolds, lblNorReynolds, lbl流出係数R, lbl流量係数R, lbl膨張補正係数R, lbl表示β,
                          lbl絞り径結果R, lbl差圧結果R, lbl永久圧損R, lbl四分円半径R, lbl下流Tap位置, lbl使用下限,
                          lbl使用上限})
        label->clear();
    // m_standardFlag starts again at "1" whenever the results are cleared.
    m_standardFlag = QStringLiteral("1");
    // The note belongs to the results it marks.
    gExtrapolationNote.clear();
}

// Reads every box and list into the shared globals and into in; returns false only when
// ReviewOrificeEntries reports an input error, and any CalcError thrown here reaches cmd計算_Click's
// handler.
bool FrmOrifice::ReadOrificeInputs(OrificeInputs &in)
{
    gBoreFromDP = opt差圧To絞り径->isChecked();
    gElementType = std::int16_t(cbo絞り機構種類->currentIndex());
    gFluidPhase = std::int16_t(cbo流体->currentIndex());
    in.boreFromDP = gBoreFromDP;
    in.elementType = gElementType;
    in.fluidPhase = gFluidPhase;

    SheetComboBox *flowUnits = flowUnitList(gFluidPhase);
    SheetComboBox *densityUnits = densityUnitList(gFluidPhase);
    gFlowUnit = std::int16_t(flowUnits ? flowUnits->currentIndex() : -1);
    gPressUnit = std::int16_t(cbo圧力単位->currentIndex());
    gPress = ConvPressure(BoxValue(txt圧力), gPressUnit);
    gTempUnit = std::int16_t(cbo温度単位->currentIndex());
    gTempC = ConvTemperature(BoxValue(txt温度));
    // Unlike takeTemperatureFromBox, this reads the Celsius value directly when forming Kelvin.
    gTempK = gTempC.value() + 273.15;
    gDensUnit = std::int16_t(densityUnits ? densityUnits->currentIndex() : -1);
    gViscUnit = std::int16_t(cbo粘性係数単位->currentIndex());

    OrificeEntries entries;
    entries.fluidPhase = gFluidPhase;
    entries.compressibility = BoxValue(txt偏差係数);
    entries.kappa = BoxValue(txt比熱比);
    if (gFluidPhase == kPhaseGas) {
        gRelHumidity = HumidityValue(BoxValue(txt相対湿度));
        gWetBase = optWetBase->isChecked();
        entries.relHumidity = gRelHumidity;
        // The vapour pressure is read only for a gas with nonzero humidity; otherwise
        // entries.satVapPress keeps its default.
        if (gRelHumidity != 0.0f) {
            gVapPressUnit = std::int16_t(cbo飽和水蒸気圧単位->currentIndex());
            gSatVapPress = ConvAbsPressure(BoxValue(txt飽和水蒸気圧), gVapPressUnit);
            entries.satVapPress = gSatVapPress.value();
        }
    }
    const OrificeEntryReview review = ReviewOrificeEntries(entries);
    if (review.inputError)
        return false;
    // A defaulted deviation factor or κ is written into its box first and then read back below, so
    // the box and the global hold the same value.
    if (review.compressibilityDefaulted)
        txt偏差係数->setText(QStringLiteral("1"));
    if (review.kappaDefaulted)
        txt比熱比->setText(QStringLiteral("1.4"));
    if (gFluidPhase == kPhaseGas)
        gCompressibility = BoxValue(txt偏差係数);
    if (gFluidPhase == kPhaseGas || gFluidPhase == kPhaseSteam)
        gKappa = BoxValue(txt比熱比);
    // For a liquid gKappa is not read again here; KappaFitsTheElement passes every liquid.
    in.kappa = gKappa.value();

    in.boreExpansion = BoxValue(txt絞り部膨張率);
    in.pipeExpansion = BoxValue(txt配管線膨張率);
    in.pipeIdAt20 = BoxValue(txt配管内径);

    gDiffPressUnit = std::int16_t(cbo設計差圧単位->currentIndex());
    double diffPress = BoxValue(txt設計差圧);
    // The design DP is converted to mmH2O with its unit index before it goes into in.
    gDiffPress = DPToMmH2O(gDiffPressUnit, diffPress);
    in.diffPress = gDiffPress.value();
    in.boreAt20 = BoxValue(txt絞り径);

    gSatVapDensity = CarriedWaterVapourDensity(gFluidPhase, gRelHumidity);
    gDensityIn = ConvDensity(BoxValue(txt密度));
    // gSatVapDensity and gDensityIn are assigned just before CalcOperatingDensity, which takes no
    // arguments.
    gDensityOp = CalcOperatingDensity();
    double viscosity = BoxValue(txt粘性係数);
    gViscosity = ConvViscosity(viscosity);

    // A flow that ConvFlow cannot convert goes into in as 0.
    in.maxFlow = ConvFlow(BoxValue(txt目盛流量)).value_or(0.0);
    in.norFlow = ConvFlow(BoxValue(txt常用流量)).value_or(0.0);
    setDensities(gDensityIn, gDensityOp);

    in.pressure = gPress.value();
    in.tempC = gTempC.value();
    in.densityOp = gDensityOp.value();
    in.viscosity = gViscosity.value();
    return true;
}

bool FrmOrifice::RequiredEntriesGiven()
{
    // Each of these divides or takes a root in the calculation: an empty box
    // or a zero is named before the calculation starts.
    const bool boreFromDP = opt差圧To絞り径->isChecked();
    // Five boxes are always required; the sixth is the design DP when sizing the bore and the bore
    // otherwise.
    return CheckRequiredBoxes({{txt目盛流量, QStringLiteral("目盛流量")},
                               {txt常用流量, QStringLiteral("常用流量")},
                               {txt密度, QStringLiteral("密度")},
                               {txt粘性係数, QStringLiteral("粘性係数")},
                               {txt配管内径, QStringLiteral("配管内径")},
                               boreFromDP ? RequiredBox {txt設計差圧, QStringLiteral("設計差圧")}
                                          : RequiredBox {txt絞り径, QStringLiteral("絞り径")}});
}

bool FrmOrifice::KappaFitsTheElement(const OrificeInputs &in)
{
    // The expansibility of nozzles and venturi tubes divides by κ − 1.
    const bool isentropicForm = in.elementType >= ElementType::IsaNozzle && in.elementType <= ElementType::Last;
    // Liquids, element types below IsaNozzle and any κ above 1 pass; a nozzle with κ = 1.0 is
    // refused and its box marked through RefuseBox.
    if (in.fluidPhase == kPhaseLiquid || !isentropicForm || in.kappa > 1.0)
        return true;
    return RefuseBox(txt比熱比, QStringLiteral("比熱比は1より大きい値を入力してください。"));
}

// Clears the old results first, so any early return or caught CalcError leaves the result labels
// empty.
void FrmOrifice::cmd計算_Click()
{
    ClearOrificeResults();
    if (!RequiredEntriesGiven())
        return;
    try {
        OrificeInputs in;
        if (!ReadOrificeInputs(in) || !KappaFitsTheElement(in))
            return;
        const OrificeResult result = RunOrificeCalculation(in);
        if (!result.hasResults)
            return;
        // gDiffPress is replaced by the calculated value, which for the DP-from-bore direction is
        // the differential pressure found.
        gDiffPress = result.diffPress;
        const OrificeResultTexts texts =
            FormatOrificeResults(in, result, gDiffPressUnit, txt絞り径->text(), txt設計差圧->text());

        lblMaxReynolds->setText(texts.maxReynolds);
        lblNorReynolds->setText(texts.norReynolds);
        lbl流出係数R->setText(texts.dischargeCoef);
        lbl流量係数R->setText(texts.flowCoef);
        lbl膨張補正係数R->setText(texts.expansibility);
        lbl表示β->setText(texts.beta);
        // Neither the bore box nor the design DP box has a textChanged handler, so rewriting them
        // here does not clear the results just shown.
        txt絞り径->setText(texts.boreBox);
        txt設計差圧->setText(texts.diffPressBox);
        lbl絞り径結果R->setText(texts.boreResult);
        lbl差圧結果R->setText(texts.diffPressResult);
        lbl四分円半径R->setText(texts.quadrantRadius);
        lbl永久圧損R->setText(texts.permanentLoss);
        lbl上流Tap位置->setText(texts.upstreamTap);
        lbl下流Tap位置->setText(texts.downstreamTap);
        lbl使用下限->setText(texts.usableLow);
        lbl使用上限->setText(texts.usableHigh);
        m_standardFlag = QStringLiteral("1");
        // The note is set only after every label is filled; the next ClearOrificeResults empties
        // it again.
        gExtrapolationNote = result.extrapolationNote;
    } catch (const CalcError &error) {
        ShowMessage(CalcFailureText(error), QString(), MessageButtons::Ok, MessageIcon::Warning);
    }
}
