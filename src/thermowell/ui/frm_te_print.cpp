// The calculation sheet of the temperature-element sheet: the body that the
// print pipeline prints inside its frame, from the sheet as it stands.

#include "sheet_kit/sheet_body_printer.h"
#include "shell/ui/print_pipeline.h"
#include "shell/ui/print_target.h"
#include "thermowell/temp_element.h"
#include "thermowell/ui/frm_te.h"

#include <QLabel>

namespace {

constexpr int kTableHeadingColumn = 27;
constexpr int kTableColumn = 30;

// w − n blanks before a value of n characters (none when it is longer).
QString RightAligned(const QString &value, int width)
{
    return AlignedValue(QString(), width, value);
}

} // namespace

void FrmTE::printTC(PrintTarget &target) const
{
    SheetBodyPrinter body(target);

    target.setFontUnderline(true);
    target.print(QStringLiteral("ＴＨＥＲＭＯ－ＥＬＥＭＥＮＴ　ＣＡＬＣＵＬＡＴＩＯＮ ＳＨＥＥＴ"));
    target.setFontUnderline(false);
    target.setCurrentY(SheetFrame::kBodyTop + 7.0 * gLineHeight);
    body.heading(QStringLiteral("入 力 デ ー タ"));

    const std::pair<QString, QString> inputs[] = {
        {QStringLiteral("Ｔａｇ． Ｎｏ． ") + Spaces(28), txtTagNo->text()},
        {QStringLiteral("用          途") + Spaces(30), txt用途->text()},
        {QStringLiteral("計器ケーカー  ") + Spaces(30), txtMaker->text()},
        {QStringLiteral("計  器  型  式") + Spaces(30), txtModel->text()},
        {QStringLiteral("測 温 体 種 類") + Spaces(30), lblCouple->text()},
    };
    for (const auto &[label, value] : inputs) {
        body.line(label + value);
        body.spacer(10);
    }

    body.emptyLine();
    body.emptyLine();
    body.heading(QStringLiteral("計 算 結 果"));

    target.setFontUnderline(true);
    body.line(QStringLiteral("   指示(%)     　温度(℃）　　　 ") + Label2[2]->text() + QStringLiteral("       "),
              kTableHeadingColumn);
    target.setFontUnderline(false);
    body.spacer(6);
    for (std::size_t i = 0; i < lbl指示.size(); ++i) {
        body.line(RightAligned(lbl指示[i]->text(), 4) + RightAligned(lbl温度[i]->text(), 17)
                      + RightAligned(lblTE出力[i]->text(), 17),
                  kTableColumn);
        body.spacer(10);
    }
    body.spacer(32);

    // The conversion only with its temperature: a loaded tag has none, and
    // would otherwise print another tag's output.
    if (lblTemp->text().isEmpty())
        return;
    target.setFontUnderline(true);
    body.line(IsResistanceThermometer(m_sensorType) ? QStringLiteral(" 抵抗値(Ω）　　　　　　　　　温度(℃)")
                                                    : QStringLiteral("起電力(μＶ）　　　　　　　　 温度(℃)"),
              kTableColumn);
    target.setFontUnderline(false);
    body.spacer(10);
    body.lineEnd(RightAligned(txtEMF->text(), 37) + RightAligned(lblTemp->text(), 28));
}
