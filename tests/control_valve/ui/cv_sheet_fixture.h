#pragma once

// The control-valve sheet over the shipped reference data, copied into a
// temporary program folder; every message is recorded and the pickers of
// the property windows are stood in for by the test.

#include "common/app_paths.h"
#include "common/message_box.h"
#include "control_valve/ui/frm_cv.h"
#include "properties/process_conditions.h"
#include "properties/property_request.h"
#include "properties/reference_loading.h"
#include "properties/reference_tables.h"
#include "shell/ui/storable_text.h"
#include "support/sheet_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class CvSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fresh copy for each test: the catalogue tests change the tables.
        m_dataFolder = LoadShippedReferenceData();
        ResetProcessConditions();
        gPropRequest.clear();
        CvSheetHooks hooks;
        hooks.openPipePicker = [this](int side) { pipePickerSides.push_back(side); };
        hooks.openRatingPicker = [this] { ++ratingPickerOpened; };
        hooks.showFluidPicker = [this] { ++fluidPickerOpened; };
        SetCvSheetHooks(std::move(hooks));
        SetRefusedInputBeep([this] { ++refusedBeeps; });
        owner = std::make_unique<QWidget>();
        sheet = new FrmCV(owner.get());
        sheet->setWindowFlag(Qt::Window);
        sheet->show();
        QApplication::setActiveWindow(sheet);
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
        sink.clear();
    }
    void TearDown() override
    {
        owner.reset();
        SetCvSheetHooks({});
        SetRefusedInputBeep({});
        ResetReferenceTables();
        m_dataFolder.reset();
    }

    static void type(QWidget *box, const QString &text) { TypeKeys(box, text); }
    static void doubleClick(QWidget *w) { DoubleClickAsUser(w); }

    // The worked example of the calculation typed in: water 10000 kg/h,
    // 5 kgf/cm²G, a drop of 1 kgf/cm², Pv 0.0433 and Pc 225.5 kgf/cm²A,
    // FL 0.9, bore and pipes 50 mm, rated Cv 20, R 50, equal percentage.
    void typeWorkedExample()
    {
        type(sheet->txt流量, QStringLiteral("10000"));
        sheet->cbo圧力単位->select(2);
        type(sheet->txt圧力, QStringLiteral("5"));
        sheet->cbo差圧単位->select(2);
        type(sheet->txt差圧, QStringLiteral("1"));
        type(sheet->txt温度, QStringLiteral("20"));
        type(sheet->txt密度, QStringLiteral("1000"));
        sheet->cbo飽和蒸気圧単位->select(2);
        type(sheet->txt飽和蒸気圧, QStringLiteral("0.0433"));
        sheet->cbo臨界圧力単位->select(2);
        type(sheet->txt臨界圧力, QStringLiteral("225.5"));
        sheet->txtFL->clear();
        type(sheet->txtFL, QStringLiteral("0.9"));
        type(sheet->txtCvv, QStringLiteral("20"));
        type(sheet->txtRangeability, QStringLiteral("50"));
        sheet->cboCharact->select(0);
        for (SheetTextBox *box : {sheet->txt弁口径, sheet->txt上流配管外径, sheet->txt下流配管外径})
            type(box, QStringLiteral("50"));
    }

    // Runs action, which opens a modal window; inspect sees the window, which
    // is then closed by its close box.
    static void whileModal(const std::function<void()> &action, const std::function<void(QWidget *)> &inspect)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            seen = true;
            inspect(modal);
            modal->close();
        });
        action();
        EXPECT_TRUE(seen);
    }
    static QString labelText(QWidget *window, const QString &name)
    {
        const auto *label = window->findChild<QLabel *>(name);
        return label ? label->text() : QStringLiteral("<none>");
    }

    RecordingMessageSink sink {MessageAnswer::Ok};
    std::unique_ptr<QWidget> owner;
    FrmCV *sheet = nullptr;
    std::vector<int> pipePickerSides;
    int ratingPickerOpened = 0;
    int fluidPickerOpened = 0;
    int refusedBeeps = 0;

private:
    std::unique_ptr<QTemporaryDir> m_dataFolder;
};
