#include "export/sheet_layout.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "shell/tag_table.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace {

constexpr int kGeneral = -1;

// The title of a column and the decimals of its number format; kGeneral
// keeps the general format. The formats follow the column positions, not
// the contents: a tag number under "#,##0.00_ " shows 101 as 101.00.
struct ColumnLayout {
    const char16_t *title = u"";
    int decimals = kGeneral;
};

// Columns side by side, in order.
template <std::size_t N>
constexpr std::array<ColumnLayout, N> Group(ColumnLayout (&&columns)[N])
{
    return std::to_array(std::move(columns));
}

template <std::size_t... N>
constexpr auto Columns(const std::array<ColumnLayout, N> &...groups)
{
    std::array<ColumnLayout, (N + ...)> all {};
    auto next = all.begin();
    ((next = std::copy(groups.begin(), groups.end(), next)), ...);
    return all;
}

// The process conditions as most records store them: the pressure, then
// temperature, density and viscosity, each followed by its unit.
constexpr auto kPressure = Group({{u"圧力", 3}, {u"単位"}});
constexpr auto kTemperatureDensityViscosity =
    Group({{u"温度", 1}, {u"単位"}, {u"密度", 4}, {u"単位"}, {u"粘性係数", 4}, {u"単位"}});

constexpr auto kTagAndService = Group({{u"Tag No."}, {u"用途"}});

// Both differential-pressure sheets: the tag under two decimals (A, B), the
// process conditions (D..P) and the vapour and gas properties (R..U).
constexpr auto kDPTagAndService = Group({{u"Tag No.", 2}, {u"用途"}});
constexpr auto kDPConditions =
    Columns(Group({{u"流体"}, {u"目盛流量", 0}, {u"常用流量", 0}, {u"単位"}}), kPressure,
            kTemperatureDensityViscosity, Group({{u"相対湿度(%)"}}));
constexpr auto kDPVapourAndGas = Group({{u"飽和水蒸気圧"}, {u"単位"}, {u"偏差係数", 4}, {u"比熱比", 3}});

// "⊿P Flow"
constexpr auto kDPFlowColumns = Columns(
    kDPTagAndService, Group({{u"絞り機構種類"}}), kDPConditions, Group({{u"計算基準"}}), kDPVapourAndGas,
    Group({
        {u"絞り部材質"}, {u"絞り部膨張率", 0},                                   // V
        {u"配管呼称径"}, {u"配管種類", 5}, {u"ｽｹｼﾞｭｰﾙ", 4}, {u"配管内径", 1},   // X
        {u"配管線膨張率"}, {u"設計差圧", 0}, {u"単位", 2}, {u"絞り径(mm)", 2},  // AB
        {u"使用状態密度", 4}, {u"最大ﾚｲﾉﾙｽﾞ数"}, {u"常用ﾚｲﾉﾙｽﾞ数", 0},        // AF
        {u"流出係数", 5}, {u"流量係数", 5}, {u"膨張補正係数", 4}, {u"β", 4},   // AI
        {u"四分円半径"}, {u"下流Tap位置"}, {u"永久圧損", 2}, {u"単位"},         // AM
        {u"使用下限(%FS)", 0}, {u"使用上限(%FS)", 0},                           // AQ
    }));

// "Integral": column Q has no title.
constexpr auto kIntegralColumns = Columns(
    kDPTagAndService, Group({{u"計器型式"}}), kDPConditions, Group({{u""}}), kDPVapourAndGas,
    Group({
        {u"ｵﾘﾌｨｽ番号"}, {u"常用ﾚｲﾉﾙｽﾞ数", 0}, {u"補正係数Kaf"},                 // V
        {u"流量係数α", 5}, {u"膨張補正係数", 4},                                // Y
        {u"水相当流量", 3}, {u"空気相当流量", 3},                               // AA
        {u"差圧(mmH2O)", 0}, {u"差圧(kPa)", 2},                                 // AC
        {u"永久圧損(mmH2O)", 0}, {u"永久圧損(kPa)", 2},                         // AE
    }));

// "Vortex"
constexpr auto kVortexColumns = Columns(
    kTagAndService, Group({{u"流体"}, {u"目盛流量", 0}, {u"最少流量", 0}, {u"単位"}}), kPressure,
    kTemperatureDensityViscosity,
    Group({
        {u"偏差係数", 4}, {u"飽和蒸気圧", 2}, {u"単位"},                         // O
        {u"メーカー"}, {u"ﾒｰﾀｰｻｲｽﾞ"},                                          // R
        {u"測定下限(%FS)", 0}, {u"測定上限(%FS)", 0},                           // T
        {u"圧力損失(mmH2O)", 0}, {u"周波数(Hz)", 1}, {u"備考"},                 // V
    }));

// "TW"
constexpr auto kThermowellColumns = Columns(
    kTagAndService, Group({{u"流体"}}), kPressure, kTemperatureDensityViscosity,
    Group({
        {u"設置形式"}, {u"管内径/回転数/流速"}, {u"流量/ｲﾝﾍﾟﾗｰ直径", 0}, {u"単位"}, // L
        {u"攪拌槽内径"}, {u"保護管材質"}, {u"保護管密度", 0},                   // P
        {u"ヤング率", 0}, {u"単位"}, {u"許容応力", 1}, {u"単位"},               // S
        {u"先端外経(mm)"}, {u"根元外経(mm)"}, {u"保護管内径(mm)"},              // W
        {u"保護管長(mm)", 0}, {u"挿入長(mm)", 0}, {u"先端厚さ(mm)", 0},         // Z
        {u"臨界減衰係数", 3}, {u"応力集中係数", 2},                             // AC
        {u"流速(m/s)", 1}, {u"レイノルズ数", 1}, {u"ストローハル数", 1},        // AE
        {u"カルマン渦波数", 1}, {u"1次固有振動数", 2},                          // AH
        {u"換算流速(Vr)", 2}, {u"換算減衰率(Cn)", 2}, {u"判定", 2},             // AJ
        {u"定常抗力", 3}, {u"単位", 3}, {u"判定", 3},                           // AM
        {u"ランダム励振力"}, {u"単位"}, {u"判定"},                              // AP
    }));

// "測温体": the temperature and the output at every tenth of the scale.
constexpr auto kTempElementColumns = Columns(
    kTagAndService,
    Group({
        {u"Maker"}, {u"Model"}, {u"下限目盛"}, {u"上限目盛"}, {u"単位"}, {u"測温体種類"}, // C
        {u"0％指示"}, {u"出力"}, {u"１０％指示"}, {u"出力"}, {u"２０％指示"}, {u"出力"}, // I
        {u"３０％指示"}, {u"出力"}, {u"４０％指示"}, {u"出力"}, {u"５０％指示"}, {u"出力"},
        {u"６０％指示"}, {u"出力"}, {u"７０％指示"}, {u"出力"}, {u"８０％指示"}, {u"出力"},
        {u"９０％指示"}, {u"出力"}, {u"１００％指示"}, {u"出力"},
    }));

// "CV"
constexpr auto kControlValveColumns = Columns(
    kTagAndService, Group({{u"流体"}, {u"最大流量", 0}, {u"単位"}}), kPressure,
    Group({{u"計算基準"}, {u"差圧/下流圧", 3}, {u"単位"}}), kTemperatureDensityViscosity,
    Group({
        {u"飽和蒸気圧", 3}, {u"単位"}, {u"臨界圧力", 1}, {u"単位"},             // Q
        {u"偏差係数"}, {u"比熱比", 3}, {u"FCI計算Ｃv", 5}, {u"ISA計算Ｃv", 5},  // U
        {u"メーカー"}, {u"弁モデル"}, {u"ＦＬ", 2}, {u"N係数", 1},              // Y
        {u"内弁サイズ"}, {u"弁Ｆｄ", 2}, {u"弁Ｃv"}, {u"ﾚﾝｼﾞｱﾋﾞﾘﾃｨ"}, {u"弁特性"}, // AC
        {u"弁本体呼称径"}, {u"フランジ規格"}, {u"弁口径(mm)", 0},               // AH
        {u"上流配管外径(mm)", 1}, {u"上流配管厚(mm)", 1},                       // AK
        {u"下流配管外径(mm)", 1}, {u"下流配管厚(mm)", 1},                       // AM
        {u"配管材質"}, {u"管壁単位重量", 1}, {u"ｻｲｼﾞﾝｸﾞＣv", 5},                // AO
        {u"弁開度", 0}, {u"下流流速", 1}, {u"騒音", 0},                         // AR
    }));

// "圧力損失"
constexpr auto kPressLossColumns = Columns(
    kTagAndService, Group({{u"流体"}, {u"流量", 0}, {u"単位"}}), kPressure, kTemperatureDensityViscosity,
    Group({
        {u"相対湿度(%)"}, {u"飽和水蒸気圧", 4}, {u"単位"}, {u"偏差係数"},       // N
        {u"配管呼称径"}, {u"ｽｹｼﾞｭｰﾙ"}, {u"配管内径", 1},                        // R
        {u"管内粗さ", 2}, {u"配管長さ", 0},                                     // U
        {u"45ﾟｴﾙﾎﾞｰ"}, {u"90ﾟｴﾙﾎﾞｰ"}, {u"180ﾟﾍﾞﾝﾄﾞ"}, {u"ティー"}, {u"ｸﾞﾛｰﾌﾞ弁"}, // W
        {u"ｱﾝｸﾞﾙ弁"}, {u"ｹﾞｰﾄ弁"}, {u"ﾀﾞｲｱﾌﾗﾑ弁"}, {u"ﾊﾞﾀﾌﾗｲ弁"}, {u"ﾁｪｯｸ弁"},   // AB
        {u"配管入口形状"}, {u"入口管径比率", 2}, {u"入口円錐角度"},             // AG
        {u"出口管径比率", 2}, {u"出口円錐角度"},                                // AJ
        {u"関係粗度", 6}, {u"レイノルズ数", 0},                                 // AL
        {u"入口流速(m/s)", 2}, {u"出口流速(m/s)", 2}, {u"ζin", 3}, {u"ζout", 3}, // AN
        {u"入口圧損", 4}, {u"出口圧損", 4}, {u"配管λ", 4}, {u"付属品ζ", 2},     // AR
        {u"全圧力損失", 4}, {u"単位"},                                          // AV
    }));

// "制限ｵﾘﾌｨｽ"
constexpr auto kRestrictionOrificeColumns = Columns(
    kTagAndService, Group({{u"流体"}, {u"流量", 0}, {u"単位"}}), kPressure, Group({{u"差圧", 3}, {u"単位"}}),
    kTemperatureDensityViscosity,
    Group({
        {u"相対湿度(%)"}, {u"飽和水蒸気圧"}, {u"単位"},                         // P
        {u"圧縮係数", 3}, {u"比熱比"}, {u"ＲＯ材質"},                           // S
        {u"ヤング率", 0}, {u"単位"}, {u"許容応力", 1}, {u"単位"},               // V
        {u"配管呼称径"}, {u"ｽｹｼﾞｭｰﾙ"}, {u"配管内径(mm)", 1}, {u"板厚(mm)", 1},   // Z
        {u"入口流速(m/s)", 2}, {u"流量係数", 2}, {u"背圧補正", 3},              // AD
        {u"絞り比(β)", 5}, {u"絞り径", 2},                                     // AG
        {u"応力係数", 2}, {u"たわみ係数", 2}, {u"最大応力", 2}, {u"変形量(mm)", 2}, // AI
    }));

constexpr std::array<std::span<const ColumnLayout>, WorkbookModel::kSheetCount> kSheetColumns = {
    kDPFlowColumns, kIntegralColumns, kVortexColumns, kThermowellColumns,
    kTempElementColumns, kControlValveColumns, kPressLossColumns, kRestrictionOrificeColumns,
};

const ColumnLayout &columnLayout(int s, int column)
{
    const std::span<const ColumnLayout> columns = kSheetColumns.at(std::size_t(s - 1));
    if (column < 1 || column > int(columns.size()))
        throw CalcError(CalcError::Kind::IndexOutOfRange);
    return columns[std::size_t(column - 1)];
}

} // namespace

QString NumberFormatText(int decimals)
{
    if (decimals < 0)
        return QString();
    QString format = QStringLiteral("#,##0");
    if (decimals > 0)
        format += u'.' + QString(decimals, u'0');
    return format + QStringLiteral("_ ");
}

int SheetColumnCount(int s)
{
    if (s < 1 || s > WorkbookModel::kSheetCount)
        throw CalcError(CalcError::Kind::IndexOutOfRange);
    return int(kSheetColumns[std::size_t(s - 1)].size());
}

QString SheetColumnTitle(int s, int column)
{
    return QString::fromUtf16(columnLayout(s, column).title);
}

int SheetColumnDecimals(int s, int column)
{
    return columnLayout(s, column).decimals;
}

void PrepareSheets(WorkbookModel &model, const ProgressReport &progress)
{
    try {
        for (int s = 1; s <= WorkbookModel::kSheetCount; ++s) {
            if (progress)
                progress(s + 1);
            WorkbookSheet &sheet = model.sheet(s);
            sheet.setName(CalcType::RecordTypes[std::size_t(s - 1)].toString());
            for (int column = 1; column <= SheetColumnCount(s); ++column) {
                sheet.setTitle(column, SheetColumnTitle(s, column));
                sheet.setColumnFormat(column, NumberFormatText(SheetColumnDecimals(s, column)));
            }
        }
    } catch (const std::exception &error) {
        ShowMessage(ExceptionText(error), QStringLiteral("XLS-Sheet Column Title"), MessageButtons::Ok,
                    MessageIcon::Warning);
    }
}
