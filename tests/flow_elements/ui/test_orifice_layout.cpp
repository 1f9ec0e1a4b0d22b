// The orifice sheet's layout: every caption of the input column whole and
// every box in its place whatever the phase and the humid-gas options shown.
// Screenshots go to build/test-output.

#include "orifice_sheet_fixture.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

QString OutputPath(const QString &name)
{
    QDir dir(QStringLiteral(ORVEL_TEST_OUTPUT_DIR));
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(name);
}

// Where each control of the sheet that is shown stands, relative to the
// sheet.
QMap<QString, QRect> Places(const QWidget &sheet)
{
    QMap<QString, QRect> places;
    for (const QWidget *w : sheet.findChildren<QWidget *>())
        if (w->isVisible() && !w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
            places.insert(w->objectName(), QRect(w->mapTo(&sheet, QPoint()), w->size()));
    return places;
}

std::string Text(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

} // namespace

using OrificeSheetLayout = OrificeSheetTest;

TEST_F(OrificeSheetLayout, CaptionsStayWholeAndBoxesStayPutInEveryPhase)
{
    // The sheet at the size it first takes, as in its window.
    sheet->resize(sheet->sizeHint());
    QApplication::processEvents();
    const QSize size = sheet->size();
    const QMap<QString, QRect> liquid = Places(*sheet);

    struct Step {
        const char *name;
        int phase;
        const char *humidity;
    };
    const Step steps[] = {{"liquid", 0, ""}, {"gas", 1, ""}, {"humid_gas", 1, "60"}, {"steam", 2, ""},
                          {"liquid_again", 0, ""}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        selectPhase(step.phase);
        sheet->txt相対湿度->setText(QString::fromUtf8(step.humidity));
        QApplication::processEvents();
        sheet->grab().save(OutputPath(QStringLiteral("orifice_%1.png").arg(QString::fromUtf8(step.name))));

        // Every caption of the input column is as wide as its text asks.
        const auto *inputs = sheet->findChild<QGroupBox *>(QStringLiteral("fraInputs"));
        ASSERT_NE(inputs, nullptr);
        for (const QLabel *label : inputs->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
        for (const QRadioButton *option : {sheet->optWetBase, sheet->optDryBase})
            if (option->isVisible()) {
                EXPECT_GE(option->width(), option->sizeHint().width()) << option->text().toStdString();
                EXPECT_TRUE(option->text().endsWith(QStringLiteral(" Base")));
            }

        // Nothing moves: the sheet keeps its size and every control stands
        // where it stood for a liquid.
        EXPECT_EQ(sheet->sizeHint(), size);
        const QMap<QString, QRect> now = Places(*sheet);
        for (auto it = liquid.cbegin(); it != liquid.cend(); ++it) {
            if (now.contains(it.key())) {
                EXPECT_EQ(Text(now.value(it.key())), Text(it.value())) << it.key().toStdString();
            }
        }
    }
}
