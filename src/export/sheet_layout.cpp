#include "export/sheet_layout.h"

#include "common/calc_error.h"
#include "common/message_box.h"
#include "shell/tag_table.h"

#include <array>
#include <span>

namespace {

constexpr int kGeneral = -1;

// The title of a column and the decimals of its number format; kGeneral
// keeps the general format. The formats follow the column positions, not
// the contents: a tag number under "#,##0.00_ " shows 101 as 101.00.
struct ColumnLayout {
    const char16_t *title;
    int decimals;
};

// "⊿P Flow"
constexpr ColumnLayout kDPFlowColumns[] = {
    {u"Tag No.", 2}, // A
    {u"用途", kGeneral}, // B
    {u"絞り機構種類", kGeneral}, // C
    {u"流体", kGeneral}, // D
    {u"目盛流量", 0}, // E
    {u"常用流量", 0}, // F
    {u"単位", kGeneral}, // G
    {u"圧力", 3}, // H
    {u"単位", kGeneral}, // I
    {u"温度", 1}, // J
    {u"単位", kGeneral}, // K
    {u"密度", 4}, // L
    {u"単位", kGeneral}, // M
    {u"粘性係数", 4}, // N
    {u"単位", kGeneral}, // O
    {u"相対湿度(%)", kGeneral}, // P
    {u"計算基準", kGeneral}, // Q
    {u"飽和水蒸気圧", kGeneral}, // R
    {u"単位", kGeneral}, // S
    {u"偏差係数", 4}, // T
    {u"比熱比", 3}, // U
    {u"絞り部材質", kGeneral}, // V
    {u"絞り部膨張率", 0}, // W
    {u"配管呼称径", kGeneral}, // X
    {u"配管種類", 5}, // Y
    {u"ｽｹｼﾞｭｰﾙ", 4}, // Z
    {u"配管内径", 1}, // AA
    {u"配管線膨張率", kGeneral}, // AB
    {u"設計差圧", 0}, // AC
    {u"単位", 2}, // AD
    {u"絞り径(mm)", 2}, // AE
    {u"使用状態密度", 4}, // AF
    {u"最大ﾚｲﾉﾙｽﾞ数", kGeneral}, // AG
    {u"常用ﾚｲﾉﾙｽﾞ数", 0}, // AH
    {u"流出係数", 5}, // AI
    {u"流量係数", 5}, // AJ
    {u"膨張補正係数", 4}, // AK
    {u"β", 4}, // AL
    {u"四分円半径", kGeneral}, // AM
    {u"下流Tap位置", kGeneral}, // AN
    {u"永久圧損", 2}, // AO
    {u"単位", kGeneral}, // AP
    {u"使用下限(%FS)", 0}, // AQ
    {u"使用上限(%FS)", 0}, // AR
};

// "Integral"
constexpr ColumnLayout kIntegralColumns[] = {
    {u"Tag No.", 2}, // A
    {u"用途", kGeneral}, // B
    {u"計器型式", kGeneral}, // C
    {u"流体", kGeneral}, // D
    {u"目盛流量", 0}, // E
    {u"常用流量", 0}, // F
    {u"単位", kGeneral}, // G
    {u"圧力", 3}, // H
    {u"単位", kGeneral}, // I
    {u"温度", 1}, // J
    {u"単位", kGeneral}, // K
    {u"密度", 4}, // L
    {u"単位", kGeneral}, // M
    {u"粘性係数", 4}, // N
    {u"単位", kGeneral}, // O
    {u"相対湿度(%)", kGeneral}, // P
    {u"", kGeneral}, // Q
    {u"飽和水蒸気圧", kGeneral}, // R
    {u"単位", kGeneral}, // S
    {u"偏差係数", 4}, // T
    {u"比熱比", 3}, // U
    {u"ｵﾘﾌｨｽ番号", kGeneral}, // V
    {u"常用ﾚｲﾉﾙｽﾞ数", 0}, // W
    {u"補正係数Kaf", kGeneral}, // X
    {u"流量係数α", 5}, // Y
    {u"膨張補正係数", 4}, // Z
    {u"水相当流量", 3}, // AA
    {u"空気相当流量", 3}, // AB
    {u"差圧(mmH2O)", 0}, // AC
    {u"差圧(kPa)", 2}, // AD
    {u"永久圧損(mmH2O)", 0}, // AE
    {u"永久圧損(kPa)", 2}, // AF
};

// "Vortex"
constexpr ColumnLayout kVortexColumns[] = {
    {u"Tag No.", kGeneral}, // A
    {u"用途", kGeneral}, // B
    {u"流体", kGeneral}, // C
    {u"目盛流量", 0}, // D
    {u"最少流量", 0}, // E
    {u"単位", kGeneral}, // F
    {u"圧力", 3}, // G
    {u"単位", kGeneral}, // H
    {u"温度", 1}, // I
    {u"単位", kGeneral}, // J
    {u"密度", 4}, // K
    {u"単位", kGeneral}, // L
    {u"粘性係数", 4}, // M
    {u"単位", kGeneral}, // N
    {u"偏差係数", 4}, // O
    {u"飽和蒸気圧", 2}, // P
    {u"単位", kGeneral}, // Q
    {u"メーカー", kGeneral}, // R
    {u"ﾒｰﾀｰｻｲｽﾞ", kGeneral}, // S
    {u"測定下限(%FS)", 0}, // T
    {u"測定上限(%FS)", 0}, // U
    {u"圧力損失(mmH2O)", 0}, // V
    {u"周波数(Hz)", 1}, // W
    {u"備考", kGeneral}, // X
};

// "TW"
constexpr ColumnLayout kThermowellColumns[] = {
    {u"Tag No.", kGeneral}, // A
    {u"用途", kGeneral}, // B
    {u"流体", kGeneral}, // C
    {u"圧力", 3}, // D
    {u"単位", kGeneral}, // E
    {u"温度", 1}, // F
    {u"単位", kGeneral}, // G
    {u"密度", 4}, // H
    {u"単位", kGeneral}, // I
    {u"粘性係数", 4}, // J
    {u"単位", kGeneral}, // K
    {u"設置形式", kGeneral}, // L
    {u"管内径/回転数/流速", kGeneral}, // M
    {u"流量/ｲﾝﾍﾟﾗｰ直径", 0}, // N
    {u"単位", kGeneral}, // O
    {u"攪拌槽内径", kGeneral}, // P
    {u"保護管材質", kGeneral}, // Q
    {u"保護管密度", 0}, // R
    {u"ヤング率", 0}, // S
    {u"単位", kGeneral}, // T
    {u"許容応力", 1}, // U
    {u"単位", kGeneral}, // V
    {u"先端外経(mm)", kGeneral}, // W
    {u"根元外経(mm)", kGeneral}, // X
    {u"保護管内径(mm)", kGeneral}, // Y
    {u"保護管長(mm)", 0}, // Z
    {u"挿入長(mm)", 0}, // AA
    {u"先端厚さ(mm)", 0}, // AB
    {u"臨界減衰係数", 3}, // AC
    {u"応力集中係数", 2}, // AD
    {u"流速(m/s)", 1}, // AE
    {u"レイノルズ数", 1}, // AF
    {u"ストローハル数", 1}, // AG
    {u"カルマン渦波数", 1}, // AH
    {u"1次固有振動数", 2}, // AI
    {u"換算流速(Vr)", 2}, // AJ
    {u"換算減衰率(Cn)", 2}, // AK
    {u"判定", 2}, // AL
    {u"定常抗力", 3}, // AM
    {u"単位", 3}, // AN
    {u"判定", 3}, // AO
    {u"ランダム励振力", kGeneral}, // AP
    {u"単位", kGeneral}, // AQ
    {u"判定", kGeneral}, // AR
};

// "測温体"
constexpr ColumnLayout kTempElementColumns[] = {
    {u"Tag No.", kGeneral}, // A
    {u"用途", kGeneral}, // B
    {u"Maker", kGeneral}, // C
    {u"Model", kGeneral}, // D
    {u"下限目盛", kGeneral}, // E
    {u"上限目盛", kGeneral}, // F
    {u"単位", kGeneral}, // G
    {u"測温体種類", kGeneral}, // H
    {u"0％指示", kGeneral}, // I
    {u"出力", kGeneral}, // J
    {u"１０％指示", kGeneral}, // K
    {u"出力", kGeneral}, // L
    {u"２０％指示", kGeneral}, // M
    {u"出力", kGeneral}, // N
    {u"３０％指示", kGeneral}, // O
    {u"出力", kGeneral}, // P
    {u"４０％指示", kGeneral}, // Q
    {u"出力", kGeneral}, // R
    {u"５０％指示", kGeneral}, // S
    {u"出力", kGeneral}, // T
    {u"６０％指示", kGeneral}, // U
    {u"出力", kGeneral}, // V
    {u"７０％指示", kGeneral}, // W
    {u"出力", kGeneral}, // X
    {u"８０％指示", kGeneral}, // Y
    {u"出力", kGeneral}, // Z
    {u"９０％指示", kGeneral}, // AA
    {u"出力", kGeneral}, // AB
    {u"１００％指示", kGeneral}, // AC
    {u"出力", kGeneral}, // AD
};

// "CV"
constexpr ColumnLayout kControlValveColumns[] = {
    {u"Tag No.", kGeneral}, // A
    {u"用途", kGeneral}, // B
    {u"流体", kGeneral}, // C
    {u"最大流量", 0}, // D
    {u"単位", kGeneral}, // E
    {u"圧力", 3}, // F
    {u"単位", kGeneral}, // G
    {u"計算基準", kGeneral}, // H
    {u"差圧/下流圧", 3}, // I
    {u"単位", kGeneral}, // J
    {u"温度", 1}, // K
    {u"単位", kGeneral}, // L
    {u"密度", 4}, // M
    {u"単位", kGeneral}, // N
    {u"粘性係数", 4}, // O
    {u"単位", kGeneral}, // P
    {u"飽和蒸気圧", 3}, // Q
    {u"単位", kGeneral}, // R
    {u"臨界圧力", 1}, // S
    {u"単位", kGeneral}, // T
    {u"偏差係数", kGeneral}, // U
    {u"比熱比", 3}, // V
    {u"FCI計算Ｃv", 5}, // W
    {u"ISA計算Ｃv", 5}, // X
    {u"メーカー", kGeneral}, // Y
    {u"弁モデル", kGeneral}, // Z
    {u"ＦＬ", 2}, // AA
    {u"N係数", 1}, // AB
    {u"内弁サイズ", kGeneral}, // AC
    {u"弁Ｆｄ", 2}, // AD
    {u"弁Ｃv", kGeneral}, // AE
    {u"ﾚﾝｼﾞｱﾋﾞﾘﾃｨ", kGeneral}, // AF
    {u"弁特性", kGeneral}, // AG
    {u"弁本体呼称径", kGeneral}, // AH
    {u"フランジ規格", kGeneral}, // AI
    {u"弁口径(mm)", 0}, // AJ
    {u"上流配管外径(mm)", 1}, // AK
    {u"上流配管厚(mm)", 1}, // AL
    {u"下流配管外径(mm)", 1}, // AM
    {u"下流配管厚(mm)", 1}, // AN
    {u"配管材質", kGeneral}, // AO
    {u"管壁単位重量", 1}, // AP
    {u"ｻｲｼﾞﾝｸﾞＣv", 5}, // AQ
    {u"弁開度", 0}, // AR
    {u"下流流速", 1}, // AS
    {u"騒音", 0}, // AT
};

// "圧力損失"
constexpr ColumnLayout kPressLossColumns[] = {
    {u"Tag No.", kGeneral}, // A
    {u"用途", kGeneral}, // B
    {u"流体", kGeneral}, // C
    {u"流量", 0}, // D
    {u"単位", kGeneral}, // E
    {u"圧力", 3}, // F
    {u"単位", kGeneral}, // G
    {u"温度", 1}, // H
    {u"単位", kGeneral}, // I
    {u"密度", 4}, // J
    {u"単位", kGeneral}, // K
    {u"粘性係数", 4}, // L
    {u"単位", kGeneral}, // M
    {u"相対湿度(%)", kGeneral}, // N
    {u"飽和水蒸気圧", 4}, // O
    {u"単位", kGeneral}, // P
    {u"偏差係数", kGeneral}, // Q
    {u"配管呼称径", kGeneral}, // R
    {u"ｽｹｼﾞｭｰﾙ", kGeneral}, // S
    {u"配管内径", 1}, // T
    {u"管内粗さ", 2}, // U
    {u"配管長さ", 0}, // V
    {u"45ﾟｴﾙﾎﾞｰ", kGeneral}, // W
    {u"90ﾟｴﾙﾎﾞｰ", kGeneral}, // X
    {u"180ﾟﾍﾞﾝﾄﾞ", kGeneral}, // Y
    {u"ティー", kGeneral}, // Z
    {u"ｸﾞﾛｰﾌﾞ弁", kGeneral}, // AA
    {u"ｱﾝｸﾞﾙ弁", kGeneral}, // AB
    {u"ｹﾞｰﾄ弁", kGeneral}, // AC
    {u"ﾀﾞｲｱﾌﾗﾑ弁", kGeneral}, // AD
    {u"ﾊﾞﾀﾌﾗｲ弁", kGeneral}, // AE
    {u"ﾁｪｯｸ弁", kGeneral}, // AF
    {u"配管入口形状", kGeneral}, // AG
    {u"入口管径比率", 2}, // AH
    {u"入口円錐角度", kGeneral}, // AI
    {u"出口管径比率", 2}, // AJ
    {u"出口円錐角度", kGeneral}, // AK
    {u"関係粗度", 6}, // AL
    {u"レイノルズ数", 0}, // AM
    {u"入口流速(m/s)", 2}, // AN
    {u"出口流速(m/s)", 2}, // AO
    {u"ζin", 3}, // AP
    {u"ζout", 3}, // AQ
    {u"入口圧損", 4}, // AR
    {u"出口圧損", 4}, // AS
    {u"配管λ", 4}, // AT
    {u"付属品ζ", 2}, // AU
    {u"全圧力損失", 4}, // AV
    {u"単位", kGeneral}, // AW
};

// "制限ｵﾘﾌｨｽ"
constexpr ColumnLayout kRestrictionOrificeColumns[] = {
    {u"Tag No.", kGeneral}, // A
    {u"用途", kGeneral}, // B
    {u"流体", kGeneral}, // C
    {u"流量", 0}, // D
    {u"単位", kGeneral}, // E
    {u"圧力", 3}, // F
    {u"単位", kGeneral}, // G
    {u"差圧", 3}, // H
    {u"単位", kGeneral}, // I
    {u"温度", 1}, // J
    {u"単位", kGeneral}, // K
    {u"密度", 4}, // L
    {u"単位", kGeneral}, // M
    {u"粘性係数", 4}, // N
    {u"単位", kGeneral}, // O
    {u"相対湿度(%)", kGeneral}, // P
    {u"飽和水蒸気圧", kGeneral}, // Q
    {u"単位", kGeneral}, // R
    {u"圧縮係数", 3}, // S
    {u"比熱比", kGeneral}, // T
    {u"ＲＯ材質", kGeneral}, // U
    {u"ヤング率", 0}, // V
    {u"単位", kGeneral}, // W
    {u"許容応力", 1}, // X
    {u"単位", kGeneral}, // Y
    {u"配管呼称径", kGeneral}, // Z
    {u"ｽｹｼﾞｭｰﾙ", kGeneral}, // AA
    {u"配管内径(mm)", 1}, // AB
    {u"板厚(mm)", 1}, // AC
    {u"入口流速(m/s)", 2}, // AD
    {u"流量係数", 2}, // AE
    {u"背圧補正", 3}, // AF
    {u"絞り比(β)", 5}, // AG
    {u"絞り径", 2}, // AH
    {u"応力係数", 2}, // AI
    {u"たわみ係数", 2}, // AJ
    {u"最大応力", 2}, // AK
    {u"変形量(mm)", 2}, // AL
};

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
