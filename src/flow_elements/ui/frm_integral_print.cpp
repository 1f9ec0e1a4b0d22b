// The calculation sheet of the integral-orifice sheet: the body that the
// print pipeline prints inside its frame, as the sheet shows it.

#include "common/number_text.h"
#include "flow_elements/ui/frm_integral.h"
#include "properties/process_conditions.h"
#include "properties/reference_tables.h"
#include "shell/ui/print_pipeline.h"
#include "shell/ui/print_target.h"

#include <QLabel>

namespace {

constexpr int kHeadingColumn = 13;
constexpr int kInputColumn = 18;
constexpr int kTableColumn = 27;
constexpr int kOrificeColumn = 20;
constexpr double kLineSpacer = 6.0;
constexpr double kHeadingSpacer = 4.0;
constexpr double kRowSpacer = 8.0;

const QString kFour = QStringLiteral("    ");

// label + blanks up to width + value + tail.
QString Padded(const QString &label, int width, const QString &value, const QString &tail = QString())
{
    return label + FillBlanks(width, value) + value + tail;
}

// The line of a differential pressure: the kPa caption placed by the width
// of the mmH2O caption, then the mmH2O caption in parentheses.
QString PressureLine(const QString &label, const QString &mmH2O, const QString &kPa)
{
    return label + FillBlanks(33, mmH2O) + kPa + QStringLiteral("    kPa (") + mmH2O + QStringLiteral(" mmH2O)");
}

class BodyPrinter
{
public:
    explicit BodyPrinter(PrintTarget &target) : m_target(target) {}

    void line(int column, const QString &text)
    {
        m_target.tab(column);
        m_target.print(text);
    }
    void lineWithSpacer(int column, const QString &text)
    {
        line(column, text);
        PrintSpacer(m_target, kLineSpacer);
    }
    void emptyLine() { m_target.print(); }
    void normalSize() { m_target.setFontSize(11.0 * gPrintScale); }

private:
    PrintTarget &m_target;
};

} // namespace

void FrmIntegral::PrintIntegral(PrintTarget &target) const
{
    BodyPrinter body(target);
    const int phase = cbo流体->currentIndex();

    target.setFontUnderline(true);
    target.print(QStringLiteral("ＩＮＴＥＧＲＡＬ　ＯＲＩＦＩＣＥ　ＣＡＬＣＵＬＡＴＩＯＮ　ＳＨＥＥＴ"));
    target.setFontUnderline(false);
    target.setCurrentY(SheetFrame::kBodyTop + 7.0 * gLineHeight);
    body.line(kHeadingColumn, QStringLiteral("入 力 デ ー タ"));
    body.normalSize();
    body.emptyLine();

    // Input data.
    const QString tag = txtTagNo->text();
    body.lineWithSpacer(kInputColumn, QStringLiteral("Ｔａｇ．　Ｎｏ． ") + FillBlanksByBytes(38, tag) + tag);
    const QString service = txt用途->text();
    body.lineWithSpacer(kInputColumn, QStringLiteral("用　   　　　　途") + FillBlanksByBytes(38, service) + service);
    body.lineWithSpacer(kInputColumn, QStringLiteral("流　   　　　　体") + QString(34, u' ') + cbo流体->currentText());
    body.lineWithSpacer(kInputColumn, Padded(QStringLiteral("目 　盛　 流 　量"), 38, txt目盛流量->text(),
                                             kFour + lbl常用流量単位->text()));
    body.lineWithSpacer(kInputColumn, Padded(QStringLiteral("常 　用 　流 　量"), 38, txt常用流量->text(),
                                             kFour + lbl常用流量単位->text()));
    body.lineWithSpacer(kInputColumn,
                        Padded(QStringLiteral("圧　　   　　　力"), 38, txt圧力->text(), kFour + cbo圧力単位->currentText()));
    body.lineWithSpacer(kInputColumn,
                        Padded(QStringLiteral("温　　　   　　度"), 38, txt温度->text(), kFour + cbo温度単位->currentText()));
    const SheetComboBox *densityUnits = m_units.densityUnits(phase);
    body.lineWithSpacer(kInputColumn, Padded(QStringLiteral("密　　　   　　度"), 38, txt密度->text(),
                                             kFour + (densityUnits ? densityUnits->currentText() : QString())));
    body.lineWithSpacer(kInputColumn, Padded(QStringLiteral("粘 　性　 係　 数"), 38, txt粘性係数->text(),
                                             kFour + cbo粘性係数単位->currentText()));
    if (phase == kPhaseGas) {
        // This sheet's own humidity, not the one the last calculation of any
        // sheet left in the block.
        if (LeadingNumber(txt相対湿度->text()) != 0.0) {
            body.lineWithSpacer(kInputColumn, Padded(QStringLiteral("相 　対 　湿 　度"), 38, txt相対湿度->text(),
                                                     QStringLiteral("    ％")));
            body.lineWithSpacer(kInputColumn, Padded(QStringLiteral("飽 和 水 蒸 気 圧"), 38, txt飽和水蒸気圧->text(),
                                                     kFour + cbo飽和水蒸気圧単位->currentText()));
        }
        body.lineWithSpacer(kInputColumn, Padded(QStringLiteral("偏 　差　 係　 数"), 38, txt偏差係数->text()));
    }
    if (phase == kPhaseGas || phase == kPhaseSteam)
        body.lineWithSpacer(kInputColumn, Padded(QStringLiteral("ｱｲｾﾞﾝﾄﾛﾋﾟｯｸ 指数"), 39, txt比熱比->text()));

    // Results: the orifices of the model.
    body.emptyLine();
    body.emptyLine();
    body.line(kHeadingColumn, QStringLiteral("計 算 結 果"));
    body.normalSize();
    body.emptyLine();
    body.line(kInputColumn, QStringLiteral("計 器 型 式　：　") + cbo計器型式->currentText());
    body.emptyLine();
    body.line(kTableColumn, QStringLiteral("   ｵﾘﾌｨｽ     　ｵﾘﾌｨｽ径　　　    　発生差圧       "));
    target.setFontUnderline(true);
    body.line(kTableColumn, QStringLiteral("    型式      　(mm)　　    　(kPa)　     　(mmH2O)    "));
    target.setFontUnderline(false);
    PrintSpacer(target, kHeadingSpacer);
    for (int i = 0; i < kIntegralOrificeRows; ++i) {
        const auto at = std::size_t(i);
        target.tab(kTableColumn);
        target.printOn(lblInteType[at]->text());
        target.nextZone();
        target.printOn(lblInteDia[at]->text());
        target.nextZone();
        target.printOn(lblDPkPa[at]->text());
        target.nextZone();
        target.print(lblDPmm[at]->text());
        PrintSpacer(target, kRowSpacer);
    }

    // The chosen orifice.
    const int model = InteModel();
    const int orifice = cboOrificeNo->currentIndex();
    const int entry = cbo計器型式->currentIndex();
    if ((phase == kPhaseSteam && model != 1) || orifice < 0)
        return;
    body.emptyLine();
    body.normalSize();
    body.emptyLine();
    body.line(kInputColumn, QStringLiteral("個別計算結果"));
    body.emptyLine();

    const QString name = gInteOrificeName(model, orifice);
    body.lineWithSpacer(kOrificeColumn, QStringLiteral("オリフィス型式") + FillBlanksByHalfChars(36, name) + name);
    body.lineWithSpacer(kOrificeColumn, Padded(QStringLiteral("オリフィス径"), 38, PrintedNumberText(gInteBore(model, orifice)),
                                               QStringLiteral("    mm")));
    body.lineWithSpacer(kOrificeColumn,
                        Padded(QStringLiteral("常用レイノルズ数"), 34, lblNorReynolds->text(),
                               kFour + (model == 0 ? QStringLiteral("(絞り部)") : QStringLiteral("(配管部)"))));
    auto equivalentFlowLine = [&] {
        if (phase != kPhaseLiquid)
            body.lineWithSpacer(kOrificeColumn,
                                Padded(QStringLiteral("空気相当流量"), 38, lbl空気相当流量->text(),
                                       kFour + (model == 2 ? QStringLiteral("Sl/min") : QStringLiteral("Nl/min"))));
        else
            body.lineWithSpacer(kOrificeColumn,
                                Padded(QStringLiteral("水相当流量"), 40, lbl水相当流量->text(), QStringLiteral("    l/min")));
    };
    if (entry >= 0 && entry <= 2) {
        body.lineWithSpacer(kOrificeColumn, Padded(QStringLiteral("流量係数比(Kaf/Ka)"), 32, lblKaf->text()));
        equivalentFlowLine();
    } else if (entry == 3) {
        body.lineWithSpacer(kOrificeColumn, Padded(QStringLiteral("膨張補正係数（ε）"), 32, lbl膨張補正係数->text()));
        body.lineWithSpacer(kOrificeColumn, Padded(QStringLiteral("流量係数α"), 40, lblα->text()));
    } else if (entry == 4) {
        equivalentFlowLine();
    }
    body.lineWithSpacer(kOrificeColumn,
                        PressureLine(QStringLiteral("発   生   差   圧"), lbl差圧結果[0]->text(), lbl差圧結果[1]->text()));
    body.line(kOrificeColumn,
              PressureLine(QStringLiteral("永 久 圧 力 損 失"), lbl永久圧損[0]->text(), lbl永久圧損[1]->text()));
}
