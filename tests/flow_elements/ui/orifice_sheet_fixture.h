#pragma once

// The orifice sheet over the shipped reference data, copied into a temporary
// program folder; every message is recorded.

#include "common/app_paths.h"
#include "common/message_box.h"
#include "flow_elements/ui/frm_orifice.h"
#include "properties/process_conditions.h"
#include "properties/property_request.h"
#include "properties/reference_loading.h"
#include "properties/reference_tables.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class OrificeSheetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        const QDir source(QStringLiteral(ORVEL_SOURCE_DATA_DIR));
        for (const QString &name : source.entryList({QStringLiteral("*.dat")}, QDir::Files))
            QFile::copy(source.filePath(name), QDir(s_dir->path()).filePath(name));
        gAppPath = s_dir->path();
        RecordingMessageSink quiet;
        ResetReferenceTables();
        const LoadResult loaded = LoadAllReferenceData();
        ASSERT_TRUE(loaded.ok) << loaded.message.toStdString();
    }
    static void TearDownTestSuite()
    {
        ResetReferenceTables();
        s_dir.reset();
    }

    void SetUp() override
    {
        ResetProcessConditions();
        gElementType = 0;
        gPropRequest.clear();
        SetOrificeSheetHooks({});
        sheet = std::make_unique<FrmOrifice>();
        sheet->show();
        QApplication::setActiveWindow(sheet.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        sink.clear();
    }
    void TearDown() override
    {
        sheet.reset();
        SetOrificeSheetHooks({});
    }

    // Types text into a box key by key, as the user would (the test
    // library's key clicks know ASCII only).
    static void type(QWidget *box, const QString &text)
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
    // A double-click as the user makes it: a click first.
    static void doubleClick(QWidget *w)
    {
        QTest::mouseClick(w, Qt::LeftButton);
        QTest::mouseDClick(w, Qt::LeftButton);
    }
    void selectPhase(int phase) { sheet->cbo流体->select(phase); }
    void calculate() { sheet->cmd計算->click(); }
    QStringList messages() const
    {
        QStringList texts;
        for (const MessageRequest &r : sink.requests())
            texts << r.text;
        return texts;
    }

    RecordingMessageSink sink {MessageAnswer::Ok};
    std::unique_ptr<FrmOrifice> sheet;

private:
    static inline std::unique_ptr<QTemporaryDir> s_dir;
};

// Types the liquid case (water at 80 °C, 4-inch schedule 40, flange taps;
// LiquidFlangeTaps in the sheet's units) into the sheet's boxes.
void TypeLiquidCase(FrmOrifice &sheet);
