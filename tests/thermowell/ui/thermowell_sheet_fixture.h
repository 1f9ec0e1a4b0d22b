#pragma once

// The thermowell sheet over the shipped reference data, copied into a
// temporary program folder; every message is recorded, the sheet's own beeps
// are counted, and the fluid, pipe-size and stress-factor pickers are doubles
// that record what the sheet asked for.

#include "../thermowell_fixture.h"
#include "properties/picker_client.h"
#include "properties/process_conditions.h"
#include "properties/property_request.h"
#include "support/sheet_window_test.h"
#include "thermowell/ui/frm_tw.h"

#include <QLabel>
#include <QPushButton>

#include <vector>

class ThermowellSheetTest : public SheetWindowTest<FrmTW>
{
protected:
    void SetUp() override
    {
        ResetProcessConditions();
        gPropRequest.clear();
        installHooks();
        openSheet();
        QObject::connect(sheet.get(), &FrmTW::beeped, [this] { ++beeps; });
        phases.clear();
    }
    void TearDown() override
    {
        SheetWindowTest::TearDown();
        SetThermowellSheetHooks({});
        ClearPickerOpeners();
    }

    // Doubles of the main window's pickers: each records its opening; the
    // pipe-size and stress-factor pickers read and write the sheet that asked
    // as the real ones do, and write what the test queued.
    void installHooks()
    {
        ThermowellSheetHooks hooks;
        hooks.showFluidPicker = [this] { ++fluidPickerOpened; };
        hooks.phaseChanged = [this](std::int16_t phase) { phases.push_back(phase); };
        hooks.unloaded = [this] { ++unloadedCalls; };
        SetThermowellSheetHooks(std::move(hooks));
        RegisterPickerOpener(PickerKind::PipeSize, [this](const PickerRequest &request) {
            ++pipePickerOpened;
            if (PickerClient *client = PickerClientOf(request.calcType); client && !pickedPipe.isEmpty())
                client->setPickedText(PickedBox::kPipeInnerDiameter, pickedPipe);
        });
        RegisterPickerOpener(PickerKind::StressFactor, [this](const PickerRequest &request) {
            ++shapeFactorOpened;
            PickerClient *client = PickerClientOf(request.calcType);
            if (!client)
                return;
            rootSeenByShapeFactor = client->pickerBoxText(PickedBox::kRootDiameter);
            if (!pickedFactor.isEmpty())
                client->setPickedText(PickedBox::kStressFactor, pickedFactor);
        });
    }

    // The sheet the helpers below drive: the test's own, or target.
    FrmTW &current() { return target ? *target : *sheet; }
    // Types a case of the calculation tests into the sheet.
    void enter(const TwSheetEntries &e);
    void calculate() { current().cmd計算->click(); }

    FrmTW *target = nullptr;
    int beeps = 0;
    int fluidPickerOpened = 0;
    int unloadedCalls = 0;
    int pipePickerOpened = 0;
    int shapeFactorOpened = 0;
    std::vector<std::int16_t> phases;
    QString pickedPipe;
    QString pickedFactor;
    QString rootSeenByShapeFactor;
};

// Everything a user sees on the sheet: boxes, the selections of the lists on
// view, captions with their colours and tips, and what is shown.
inline QStringList Snapshot(const FrmTW &sheet)
{
    QStringList state;
    for (const SheetTextBox *box : sheet.findChildren<SheetTextBox *>())
        state << box->objectName() + u'=' + box->text();
    for (const SheetComboBox *combo : sheet.findChildren<SheetComboBox *>())
        if (combo->isVisibleTo(&sheet))
            state << combo->objectName() + u'=' + QString::number(combo->currentIndex()) + u'|' + combo->currentText();
    for (const QLabel *label : sheet.findChildren<QLabel *>())
        if (!label->objectName().isEmpty())
            state << label->objectName() + u'=' + label->text() + u'|'
                         + label->palette().color(QPalette::WindowText).name() + u'|' + label->toolTip()
                         + (label->isVisibleTo(&sheet) ? u'+' : u'-');
    state.sort();
    return state;
}

inline void ThermowellSheetTest::enter(const TwSheetEntries &e)
{
    FrmTW &s = current();
    s.cbo流体->select(e.phase);
    s.cbo圧力単位->select(e.pressureUnit);
    s.txt圧力->setText(e.pressure);
    s.cbo温度単位->select(e.tempUnit);
    s.txt温度->setText(e.temperature);
    s.cbo密度単位L->select(e.densityUnits[0]);
    s.cbo密度単位G->select(e.densityUnits[1]);
    s.cbo密度単位S->select(e.densityUnits[2]);
    s.txt密度->setText(e.density);
    s.cbo粘性係数単位->select(e.viscosityUnit);
    s.txt粘性係数->setText(e.viscosity);
    s.cbo設置形式->select(e.installType);
    s.txt配管内径->setText(e.pipeIdOrSpeedOrVelocity);
    s.txt流量->setText(e.flowOrImpellerDia);
    s.cbo流量単位L->select(e.flowUnits[0]);
    s.cbo流量単位G->select(e.flowUnits[1]);
    s.cbo流量単位S->select(e.flowUnits[2]);
    s.txt攪拌槽内径->setText(e.tankDia);
    s.txt保護管密度->setText(e.wellDensity);
    s.cboヤング率単位->select(e.youngUnit);
    s.txtヤング率->setText(e.young);
    s.cbo許容応力単位->select(e.stressUnit);
    s.txt許容応力->setText(e.allowStress);
    s.txt先端外径->setText(e.tipOD);
    s.txt根元外径->setText(e.rootOD);
    s.txt保護管内径->setText(e.bore);
    s.txt保護管長->setText(e.wellLength);
    s.txt挿入長->setText(e.insertLength);
    s.txtWellT->setText(e.tipThickness);
    s.txt臨界減衰率->setText(e.dampingRatio);
    s.txt応力集中係数->setText(e.stressConcFactor);
}
