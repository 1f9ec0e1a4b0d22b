// Every calculation sheet, the property sheet, the tools and the table
// editors, driven with numbers no calculation can take (beyond the range of a
// double, beyond an int) over reference data with values of that kind: each
// failure ends in a message, and none escapes a handler to end the program.
// The pickers and dialogs the windows open are driven as well, in a main
// window built as the program builds it.

#include "cable_duct/ui/cable_sheet_controls.h"
#include "cable_duct/ui/frm_cable.h"
#include "control_valve/ui/control_valve_registration.h"
#include "control_valve/ui/frm_cv.h"
#include "control_valve/ui/frm_edit_cv_spec.h"
#include "flow_elements/ui/frm_integral.h"
#include "flow_elements/ui/frm_orifice.h"
#include "flow_elements/ui/orifice_registration.h"
#include "flow_piping/ui/frm_press_loss.h"
#include "flow_piping/ui/frm_ro.h"
#include "flow_piping/ui/frm_vortex.h"
#include "properties/picker_client.h"
#include "properties/process_conditions.h"
#include "properties/ui/frm_edit_prop_data.h"
#include "properties/ui/frm_material.h"
#include "properties/ui/frm_pipe_weight.h"
#include "properties/ui/frm_property_estimation.h"
#include "properties/ui/frm_unit_converter.h"
#include "properties/ui/property_windows_registration.h"
#include "properties/unit_table_editing.h"
#include "shell/settings_store.h"
#include "shell/ui/frm_mdi.h"
#include "shell/ui/sheet_registry.h"
#include "shell/ui/shell_session.h"
#include "support/careless_user.h"
#include "thermowell/temp_element.h"
#include "thermowell/ui/frm_te.h"
#include "thermowell/ui/frm_tw.h"
#include "thermowell/ui/thermowell_registration.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

const QString kBeyondDouble = QStringLiteral("1E+999");
const QString kBeyondInt = QStringLiteral("2147483648");
// The largest number a single-precision table takes: it loads, and the
// calculations that go on from it leave the range.
const QString kLargestFloat = QStringLiteral("3.4E+38");

// Reference values damaged where the pickers, the dialogs and the lists of
// the sheets read them; the values the windows' cases below use stay as
// shipped.
std::vector<DamagedValue> DamagedReferenceValues()
{
    std::vector<DamagedValue> damaged;
    // Pipe kinds: name, roughness (mm).
    for (int kind = 0; kind <= 3; ++kind)
        damaged.push_back({QStringLiteral("PressLoss.dat"), 2 * kind + 1, kBeyondDouble});
    // Fittings after the four kinds: name, loss coefficient.
    damaged.push_back({QStringLiteral("PressLoss.dat"), 8 + 2 * 9 + 1, kLargestFloat});
    // Pipes of 4in and larger: outside diameter, then 14 walls.
    for (int size = 12; size <= 24; ++size)
        damaged.push_back({QStringLiteral("PipeThickness.dat"), 15 * size, kLargestFloat});
    // Valve bores by flange rating and body size: the JPI ratings of 2in.
    for (int rating = 8; rating <= 15; ++rating)
        damaged.push_back({QStringLiteral("ValveDia.dat"), 27 * rating + 8, kLargestFloat});
    // Fluids after a line of 24 titles, 24 texts each: ammonia's density,
    // viscosity, critical and vapour pressure fits; methanol's formula
    // numbers. Nitrogen's molecular weight, critical values, viscosity and
    // heat fits; oxygen's formula numbers.
    const auto fluid = [](int record, int field) { return 24 * (record + 1) + field; };
    for (const int field : {2, 3, 4, 5, 9, 10, 15, 17, 18})
        damaged.push_back({QStringLiteral("Liqprop.dat"), fluid(1, field), kBeyondDouble});
    for (const int field : {1, 8, 16})
        damaged.push_back({QStringLiteral("Liqprop.dat"), fluid(2, field), kBeyondInt});
    for (const int field : {1, 2, 3, 4, 5, 7, 8, 14, 15})
        damaged.push_back({QStringLiteral("Gasprop.dat"), fluid(1, field), kBeyondDouble});
    for (const int field : {6, 13})
        damaged.push_back({QStringLiteral("Gasprop.dat"), fluid(2, field), kBeyondInt});
    // The valve catalogue: per maker its name and ten models of six texts
    // (name, FL, Fd, n, rangeability, characteristic) and 22 rows of trim
    // size and rated Cv. The first maker's second model (the case's): its
    // rangeability and some rated Cv; its third model: every number.
    const auto model = [](int maker, int index) { return 501 * maker + 1 + 50 * index; };
    damaged.push_back({QStringLiteral("ValveSpec.dat"), model(0, 1) + 4, kBeyondDouble});
    for (const int row : {1, 3, 5})
        damaged.push_back({QStringLiteral("ValveSpec.dat"), model(0, 1) + 7 + 2 * row, kBeyondDouble});
    damaged.push_back({QStringLiteral("ValveSpec.dat"), model(0, 1) + 7 + 2 * 4, kBeyondInt});
    for (const int field : {1, 2, 3, 4})
        damaged.push_back({QStringLiteral("ValveSpec.dat"), model(0, 2) + field, kBeyondDouble});
    damaged.push_back({QStringLiteral("ValveSpec.dat"), model(0, 2) + 5, kBeyondInt});
    for (int row = 0; row <= 21; ++row)
        damaged.push_back({QStringLiteral("ValveSpec.dat"), model(0, 2) + 7 + 2 * row, kBeyondDouble});
    // Materials: eight names, then per material eight fits of six values
    // (lower and upper temperature, four coefficients): STPT370's density.
    damaged.push_back({QStringLiteral("Material.dat"), 8 + (1 * 8 + 0) * 6 + 2, kBeyondDouble});
    // Cables: three labels, diameter and weight each; the control cables
    // CVV-SB 30c in all four sizes, the compensating leads' last type.
    const auto cable = [](int type, int cores, int size) { return 5 * ((type * 12 + cores) * 4 + size) + 3; };
    for (int size = 0; size <= 3; ++size) {
        damaged.push_back({QStringLiteral("CableData.dat"), cable(2, 11, size), kLargestFloat});
        damaged.push_back({QStringLiteral("CableData.dat"), cable(2, 11, size) + 1, kLargestFloat});
        damaged.push_back({QStringLiteral("CableData.dat"), 5 * 144 + cable(2, 11, size), kLargestFloat});
    }
    return damaged;
}

class NoFailureEscapes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_data = LoadShippedReferenceData(DamagedReferenceValues());
        // The damaged values are in the tables (not refused at loading).
        ASSERT_EQ(gPipeKind(1, 1), kBeyondDouble);
        ASSERT_EQ(gPipeTable(12, 0), kLargestFloat.toFloat());
        ASSERT_EQ(gValveBore(15, 8), kLargestFloat.toFloat());
        ASSERT_EQ(gLiqProp(1, 2), kBeyondDouble);
        ASSERT_EQ(gGasProp(2, 6), kBeyondInt);
        ASSERT_EQ(gCvRatedCv(0, 1, 1), kBeyondDouble);
        ASSERT_EQ(gMaterial(1, 0, 2), kBeyondDouble);
        ASSERT_EQ(gCtrlCableTable(2, 11, 0, 0), kLargestFloat.toFloat());
        ResetProcessConditions();
        ResetUnitToolState();
        // The pickers, the fluid picker among them, open as in the program.
        RegisterPropertyWindows();
        RegisterOrificeSheet();
        RegisterControlValveWindows();
        RegisterThermowellSheet();
        m_settings = std::make_unique<SettingsStore>(m_data->filePath(QStringLiteral("settings.ini")));
        SetAppSettings(m_settings.get());
        m_session = std::make_unique<ShellSession>();
        m_main = std::make_unique<frmMDI>(*m_settings, m_session->documents(), m_session->commands());
        m_session->attach(*m_main);
        m_main->MDIForm_Load();
        m_main->show();
    }
    void TearDown() override
    {
        if (m_main)
            m_main->close();
        m_main.reset();
        m_session.reset();
        SetAppSettings(nullptr);
        ClearSheetRegistry();
        ClearPickerOpeners();
        SetOrificeSheetHooks({});
        SetCvSheetHooks({});
        SetThermowellSheetHooks({});
        gCalcType.clear();
        ResetProcessConditions();
        ResetUnitToolState();
        ResetReferenceTables();
        m_data.reset();
    }

    // The window, shown with its case entered once; enterCase runs again
    // before each box takes its number.
    template<typename Window>
    void expectNoEscapes(Window &window, const std::function<void()> &enterCase = [] {})
    {
        if constexpr (requires { window.calcType(); })
            gCalcType = window.calcType();
        window.show();
        CarelessUser user(&window, enterCase);
        const QStringList escaped = user.escapes();
        EXPECT_TRUE(escaped.isEmpty()) << window.objectName().toStdString() << ":\n"
                                       << escaped.join(u'\n').toStdString();
    }

    RecordingMessageSink messages {MessageAnswer::Ok};

private:
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ShellSession> m_session;
    std::unique_ptr<frmMDI> m_main;
};

} // namespace

TEST_F(NoFailureEscapes, FlowElementSheets)
{
    FrmOrifice orifice;
    Enter({{orifice.cbo圧力単位, 2}, {orifice.cbo設計差圧単位, 1}},
          {{orifice.txt目盛流量, "60000"}, {orifice.txt常用流量, "48000"}, {orifice.txt圧力, "3.96677"},
           {orifice.txt温度, "80"}, {orifice.txt密度, "971.8"}, {orifice.txt粘性係数, "0.355"},
           {orifice.txt絞り部膨張率, "16"}, {orifice.txt配管内径, "102.3"}, {orifice.txt配管線膨張率, "11"},
           {orifice.txt設計差圧, "2500"}});
    expectNoEscapes(orifice, [&] { orifice.cmd計算->click(); });

    FrmIntegral integral;
    Enter({{integral.cbo計器型式, 0}, {integral.cbo流体, 0}, {integral.cbo流量単位L, 0}, {integral.cbo圧力単位, 2}},
          {{integral.txt目盛流量, "60"}, {integral.txt常用流量, "40"}, {integral.txt圧力, "5"},
           {integral.txt温度, "20"}, {integral.txt密度, "1000"}, {integral.txt粘性係数, "1"}});
    expectNoEscapes(integral, [&] {
        integral.cmd計算->click();
        integral.cboOrificeNo->select(3);
    });
}

TEST_F(NoFailureEscapes, ControlValveSheetAndCatalogueEditor)
{
    // A globe valve of the first maker, and the micro-flow valves of 丁社計装
    // and 戊社, whose sizing shows correction dialogs of their own.
    for (const auto &[maker, model] : {std::pair {0, 1}, std::pair {3, 0}, std::pair {4, 0}}) {
        FrmCV cv;
        // With a body size, for the flange-rating picker's bore.
        Enter({{cv.cboMaker, maker}, {cv.cboValveModel, model}, {cv.cbo流体, 0}, {cv.cbo流量単位L, 0},
               {cv.cbo圧力単位, 2}, {cv.cbo差圧単位, 2}, {cv.cbo飽和蒸気圧単位, 2}, {cv.cbo臨界圧力単位, 2},
               {cv.cboCharact, 0}, {cv.cboBodySize, 8}},
              {{cv.txt流量, "10000"}, {cv.txt圧力, "5"}, {cv.txt差圧, "1"}, {cv.txt温度, "20"}, {cv.txt密度, "1000"},
               {cv.txt粘性係数, "1"}, {cv.txt飽和蒸気圧, "0.0433"}, {cv.txt臨界圧力, "225.5"}, {cv.txtFL, "0.9"},
               {cv.txtCvv, "20"}, {cv.txtRangeability, "50"}, {cv.txt弁口径, "50"}, {cv.txt上流配管外径, "50"},
               {cv.txt下流配管外径, "50"}, {cv.txt下流配管厚, "3.9"}});
        cv.cbo配管材質->select(0);
        expectNoEscapes(cv, [&] {
            if (gOutletPressureMode) // a double-click on the drop box switched it
                cv.txt差圧_DblClick();
            cv.cmdCv計算->click();
            cv.cmdSizing->click();
        });
    }

    FrmEditCVspec catalogue;
    expectNoEscapes(catalogue);
}

TEST_F(NoFailureEscapes, ThermowellAndTemperatureElementSheets)
{
    // Steam, whose properties the sheet estimates itself, and a gas, whose
    // properties the fluid picker estimates.
    for (const int phase : {kPhaseSteam, kPhaseGas}) {
        FrmTW tw;
        Enter({{tw.cbo流体, phase}, {tw.cbo圧力単位, 1}, {tw.cbo温度単位, 0}, {tw.cbo粘性係数単位, 0},
               {tw.cbo設置形式, 1}, {tw.cboヤング率単位, 1}, {tw.cbo許容応力単位, 1}},
              {{tw.txt圧力, "1"}, {tw.txt温度, "200"}, {tw.txt密度, "5.1"}, {tw.txt粘性係数, "0.0162"},
               {tw.txt配管内径, "120"}, {tw.txt流量, "500"}, {tw.txt攪拌槽内径, "2000"}, {tw.txt保護管密度, "7930"},
               {tw.txtヤング率, "193000"}, {tw.txt許容応力, "137"}, {tw.txt先端外径, "20"}, {tw.txt根元外径, "20"},
               {tw.txt保護管内径, "6.5"}, {tw.txt保護管長, "250"}, {tw.txt挿入長, "150"}, {tw.txtWellT, "6"},
               {tw.txt臨界減衰率, "0.005"}, {tw.txt応力集中係数, "3"}});
        expectNoEscapes(tw, [&] { tw.cmd計算->click(); });
    }

    FrmTE te;
    Enter({}, {{te.txtScale[0], "0"}, {te.txtScale[1], "100"}});
    te.optTC[kTeK]->click();
    expectNoEscapes(te, [&] { te.cmd計算->click(); });
}

TEST_F(NoFailureEscapes, VortexPressLossAndRestrictionOrificeSheets)
{
    FrmVortex vortex;
    Enter({{vortex.cbo流体, 0}, {vortex.cboMaker, 0}, {vortex.cbo流量単位L, 0}, {vortex.cbo圧力単位, 0},
           {vortex.cbo飽和蒸気圧単位, 0}},
          {{vortex.txt目盛流量, "20000"}, {vortex.txt最少流量, "4000"}, {vortex.txt圧力, "300"},
           {vortex.txt温度, "20"}, {vortex.txt密度, "998.2"}, {vortex.txt粘性係数, "1.002"},
           {vortex.txt飽和蒸気圧, "2.339"}});
    expectNoEscapes(vortex, [&] { vortex.cmd計算->click(); });

    FrmPressLoss loss;
    Enter({{loss.cbo流体, 0}, {loss.cbo流量単位L, 0}, {loss.cbo圧力単位, 0},
           {loss.cbo配管呼称径, loss.cbo配管呼称径->findText(QStringLiteral("2in"))},
           {loss.cboSchedule, loss.cboSchedule->findText(QStringLiteral("Sch40"))}},
          {{loss.txt流量, "20000"}, {loss.txt圧力, "300"}, {loss.txt温度, "20"}, {loss.txt密度, "998.2"},
           {loss.txt粘性係数, "1.002"}, {loss.txtPipeRoughness, "0.05"}, {loss.txtPipeLength, "100"},
           {loss.txt付属品数[0], "4"}, {loss.txtInletType, "1"}, {loss.txt管径比率[0], "0.01"},
           {loss.txt管径比率[1], "1"}, {loss.txt円錐角度[0], "180"}, {loss.txt円錐角度[1], "0"}});
    expectNoEscapes(loss, [&] { loss.cmd計算->click(); });

    FrmRO ro;
    Enter({{ro.cbo流体, 0}, {ro.cbo流量単位L, 0}, {ro.cbo圧力単位, 2}, {ro.cbo差圧単位, 2}, {ro.cboヤング率単位, 1},
           {ro.cbo許容応力単位, 1}},
          {{ro.txt流量, "20000"}, {ro.txt圧力, "10"}, {ro.txt差圧, "5"}, {ro.txt温度, "20"}, {ro.txt密度, "998.2"},
           {ro.txt粘性係数, "1.002"}, {ro.txtヤング率, "193000"}, {ro.txt許容応力, "137"}, {ro.txt配管内径, "52.7"},
           {ro.txtThickness, "5"}});
    expectNoEscapes(ro, [&] { ro.cmd計算->click(); });
}

TEST_F(NoFailureEscapes, CableDuctSheet)
{
    FrmCable cable;
    // The cable entry dialog rewrites the rows: the case writes them again.
    const std::pair<int, QStringList> rows[] = {
        {0, {"CVV-SB  ", "30c", "0.9", "21.8", "746", "12"}},
        {1, {"CVV-SB  ", "30c", "3.5 ", "32.6", "1920", "8"}},
    };
    expectNoEscapes(cable, [&] {
        for (const auto &[row, texts] : rows) {
            const auto k = std::size_t(row);
            cable.lblCable[k]->setText(texts[0]);
            cable.lbl芯数[k]->setText(texts[1]);
            cable.lblSize[k]->setText(texts[2]);
            cable.lblCableDia[k]->setText(texts[3]);
            cable.lblUnitWeight[k]->setText(texts[4]);
            cable.txt本数[k]->setText(texts[5]);
        }
        cable.cmd計算->click();
    });
}

TEST_F(NoFailureEscapes, PropertySheetToolsAndTableEditors)
{
    frmPropertyEstimation properties;
    Enter({}, {{properties.txtPress, "0.5"}, {properties.txtTemp, "200"}});
    expectNoEscapes(properties, [&] { properties.cmd計算_Click(); });

    frmUnitConverter units;
    expectNoEscapes(units);
    frmPipeWeight pipes;
    expectNoEscapes(pipes);
    frmEditPropData fluids;
    expectNoEscapes(fluids);
    frmMaterial materials;
    expectNoEscapes(materials);
}
