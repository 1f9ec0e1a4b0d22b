#pragma once
// What the widget tests of every calculation sheet do alike: the shipped
// reference data in a temporary program folder, typing and double-clicking as
// the user does, picking from a list, and one sheet through the printer
// to a PDF with a PNG beside it.
#include "common/app_paths.h"
#include "common/bounded_array.h"
#include "common/message_box.h"
#include "common/seq_file.h"
#include "properties/reference_loading.h"
#include "properties/reference_tables.h"
#include "sheet_kit/sheet_controls.h"
#include "shell/ui/print_pipeline.h"
#include "support/list_pick.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

// A value of a reference data file replaced by another text: the file's
// name, the value's position among the file's values (0 for the first, in
// the order the loader reads them) and the text it is replaced by.
struct DamagedValue {
    QString fileName;
    int position;
    QString text;
};

// Replaces values of a data file; the file keeps its values in their order
// (each written as a quoted text on a line of its own, which every loader
// reads as it reads the shipped file).
inline void DamageDataFile(const QString &path, const std::vector<DamagedValue> &damaged)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    SeqReader reader(file.readAll());
    file.close();
    QStringList values;
    while (!reader.atEnd())
        values << reader.readText();
    for (const DamagedValue &value : damaged) {
        ASSERT_LT(value.position, values.size()) << value.fileName.toStdString();
        values[value.position] = value.text;
    }
    SeqWriter writer;
    for (const QString &value : values)
        writer.writeText(value);
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(writer.bytes());
}

// Copies the shipped data files into a temporary folder, with the damaged
// values replaced, makes it the program folder and loads every reference
// table from it. The folder lives as long as the returned object.
inline std::unique_ptr<QTemporaryDir> LoadShippedReferenceData(const std::vector<DamagedValue> &damaged = {})
{
    auto dir = std::make_unique<QTemporaryDir>();
    const QDir source(QStringLiteral(ORVEL_SOURCE_DATA_DIR));
    for (const QString &name : source.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
        const QString copy = QDir(dir->path()).filePath(name);
        QFile::copy(source.filePath(name), copy);
        std::vector<DamagedValue> inFile;
        std::copy_if(damaged.cbegin(), damaged.cend(), std::back_inserter(inFile),
                     [&](const DamagedValue &value) { return value.fileName == name; });
        if (!inFile.empty())
            DamageDataFile(copy, inFile);
    }
    gAppPath = dir->path();
    RecordingMessageSink quiet;
    ResetReferenceTables();
    const LoadResult loaded = LoadAllReferenceData();
    EXPECT_TRUE(loaded.ok) << loaded.message.toStdString();
    return dir;
}

// Types text into a box key by key, as the user would (the test library's
// key clicks know ASCII only).
inline void TypeKeys(QWidget *box, const QString &text)
{
    box->setFocus();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.isLetterOrNumber() && c.unicode() < 128 ? int(c.toUpper().unicode()) : 0,
                        Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

// Lists chosen and boxes typed into, in this order, as the user sets a
// case up.
using ListChoices = std::initializer_list<std::pair<SheetComboBox *, int>>;
using BoxTexts = std::initializer_list<std::pair<QLineEdit *, const char *>>;

inline void Enter(ListChoices lists, BoxTexts boxes)
{
    for (const auto &[list, position] : lists)
        list->select(position);
    for (const auto &[box, text] : boxes)
        box->setText(QString::fromUtf8(text));
}

// A double-click as the user makes it: a click first.
inline void DoubleClickAsUser(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::mouseDClick(w, Qt::LeftButton);
}

// Fields 0 to 50 of a row of a table of the shape of gTagData.
inline QStringList TagRowFields(const Array2<QString> &table, int row)
{
    QStringList fields;
    for (int f = 0; f <= 50; ++f)
        fields << table(row, f);
    return fields;
}

// Prints the job on the application's printer into
// build/test-output/<baseName>.pdf and renders it as <baseName>.png when
// pdftoppm is installed (else the test is skipped after the PDF).
inline void PrintSheetToPdf(const QString &baseName, const PrintJob &job)
{
    QDir dir(QStringLiteral(ORVEL_TEST_OUTPUT_DIR));
    dir.mkpath(QStringLiteral("."));
    const QString pdf = dir.filePath(baseName + QStringLiteral(".pdf"));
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
                                              QStringLiteral("-singlefile"), pdf, dir.filePath(baseName)});
    ASSERT_TRUE(render.waitForFinished(30000));
    EXPECT_EQ(render.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(dir.filePath(baseName + QStringLiteral(".png"))));
}

// The same for a sheet's own job: its type, tag number and body, with the
// issuer and date every sheet's printout test prints.
inline void PrintSheetToPdf(const QString &baseName, const QString &calcType, const QString &tagNo,
                            const PrintBodyProcedure &printBody)
{
    PrintJob job;
    job.calcType = calcType;
    job.tagNo = tagNo;
    job.issuerName = QStringLiteral("オルヴェル計装設計株式会社");
    job.date = QDate(2026, 12, 14);
    job.printBody = printBody;
    PrintSheetToPdf(baseName, job);
}

// A box a calculate button needs, the name its refusal gives it and a value
// that passes.
struct RequiredEntry {
    QLineEdit *box;
    QString name;
    QString value;
};

// From a sheet whose listed boxes are empty: each press of the calculate
// button is refused with the name of the first box still empty, which takes
// the focus, and shows no other message; the box is then filled and the next
// press names the next one. The first box is tried with "0" as well. The
// sheet must be the active window.
inline void ExpectEmptyBoxesNamedInTurn(QAbstractButton *calculate, RecordingMessageSink &sink,
                                        const std::vector<RequiredEntry> &entries)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RequiredEntry &entry = entries[i];
        ASSERT_TRUE(entry.box->text().isEmpty()) << entry.name.toStdString();
        for (const QString &typed : {QString(), QStringLiteral("0")}) {
            if (i > 0 && !typed.isEmpty())
                continue;
            entry.box->setText(typed);
            calculate->setFocus();
            sink.clear();
            calculate->click();
            const QString expected = typed.isEmpty() ? entry.name + QStringLiteral("を入力してください。")
                                                     : entry.name + QStringLiteral("は0より大きい値を入力してください。");
            EXPECT_EQ(sink.texts(), QStringList {expected}) << entry.name.toStdString();
            EXPECT_EQ(QApplication::focusWidget(), entry.box) << entry.name.toStdString();
        }
        entry.box->setText(entry.value);
    }
}
