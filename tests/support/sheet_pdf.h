#pragma once
// A printed sheet through the program's printer into
// build/test-output/<name>.pdf, with a PNG of it by pdftoppm
// (<name>_print.png) for the eye. Call from a test body; it fails the test
// when no PDF comes out and skips the PNG when pdftoppm is not installed.
#include "shell/ui/print_pipeline.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

inline void PrintSheetToPdf(const QString &name, const PrintJob &job)
{
    QDir dir(QStringLiteral(ORVEL_TEST_OUTPUT_DIR));
    dir.mkpath(QStringLiteral("."));
    const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
    QFile::remove(pdf);

    QPrinter &printer = AppPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    const PrintResult result = PrintSheetOnPrinter(printer, job);
    printer.setOutputFileName(QString());
    ASSERT_EQ(result, PrintResult::Printed);
    ASSERT_TRUE(QFile::exists(pdf));

    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed; the PDF is at " << pdf.toStdString();
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), pdf,
                                              dir.filePath(name + QStringLiteral("_print"))});
    ASSERT_TRUE(render.waitForFinished(30000));
    EXPECT_EQ(render.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(dir.filePath(name + QStringLiteral("_print.png"))));
}
