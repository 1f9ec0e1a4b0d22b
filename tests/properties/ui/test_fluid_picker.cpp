#include "../published_fluids.h"
#include "common/calc_error.h"
#include "common/message_box.h"
#include "common/number_text.h"
#include "properties/fluid_picker_client.h"
#include "properties/fluid_picker_dispatch.h"
#include "properties/process_conditions.h"
#include "properties/property_request.h"
#include "properties/reference_tables.h"
#include "properties/ui/frm_fluid_name_display.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

namespace Box = PickerBox;
namespace Req = FluidPickerRequest;
using namespace PickerSheet;
using E = PickerEstimate;

const QString kTitle = QStringLiteral("物性推算");
const QString kNoFluidChosen = QStringLiteral("流体名が選択されていません");
constexpr double kAtm = 1.03323; // kgf/cm² abs

// --- The tables -------------------------------------------------------------------

TEST(FluidPickerDispatch, OnePropertyByRequestSheetAndPhase)
{
    struct Case {
        QString request;
        QString calcType;
        int phase;
        std::optional<PickerWrite> expected;
    };
    const std::vector<Case> cases = {
        {Req::kDensity, kOrifice, 0, PickerWrite{E::LiqDensity, kOrifice, Box::kDensity}},
        {Req::kDensity, kThermowell, 1, PickerWrite{E::GasDensity, kThermowell, Box::kDensity}},
        {Req::kViscosity, kRestrictionOrifice, 0, PickerWrite{E::LiqViscosity, kRestrictionOrifice, Box::kViscosity}},
        {Req::kViscosity, kPressLoss, 1, PickerWrite{E::GasViscosity, kPressLoss, Box::kViscosity}},
        {Req::kDeviationFactor, kControlValve, 1, PickerWrite{E::GasZRatio, kControlValve, Box::kDeviationFactor}},
        {Req::kDeviationFactor, kRestrictionOrifice, 1,
         PickerWrite{E::GasZ, kRestrictionOrifice, Box::kCompressibility}},
        {Req::kKappa, kIntegral, 1, PickerWrite{E::GasKappa, kIntegral, Box::kKappa}},
        {Req::kVapourPressure, kVortex, 0, PickerWrite{E::LiqVapourPressure, kVortex, Box::kVapourPressure}},
        // The critical pressure always goes to the control-valve sheet.
        {Req::kCriticalPressure, kOrifice, 0, PickerWrite{E::LiqCriticalPressure, kControlValve, Box::kCriticalPressure}},
        {Req::kCriticalPressure, QString(), 0,
         PickerWrite{E::LiqCriticalPressure, kControlValve, Box::kCriticalPressure}},
        // Nothing: steam, a sheet without the box, the sheets' own request, a
        // sheet outside the list, empty or unknown requests.
        {Req::kDensity, kOrifice, 2, std::nullopt},
        {Req::kDeviationFactor, kThermowell, 1, std::nullopt},
        {Req::kKappa, kVortex, 1, std::nullopt},
        {Req::kVapourPressure, kOrifice, 0, std::nullopt},
        {Req::kSatWaterVapourPressure, kOrifice, 1, std::nullopt},
        {Req::kDensity, QStringLiteral("物性推算"), 0, std::nullopt},
        {QString(), kOrifice, 0, std::nullopt},
        {QStringLiteral("温度"), kOrifice, 0, std::nullopt},
        // A request left over from the other phase: no gas estimate from a
        // liquid record, no liquid estimate from a gas record.
        {Req::kDeviationFactor, kOrifice, 0, std::nullopt},
        {Req::kKappa, kControlValve, 0, std::nullopt},
        {Req::kKappa, kOrifice, 2, std::nullopt},
        {Req::kVapourPressure, kControlValve, 1, std::nullopt},
        {Req::kCriticalPressure, kControlValve, 1, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SinglePropertyWrite(c.request, c.calcType, c.phase), c.expected)
            << c.request.toStdString() << " / " << c.calcType.toStdString() << " / " << c.phase;
}

TEST(FluidPickerDispatch, AllPropertiesBySheetAndPhaseInOrder)
{
    struct Case {
        QString calcType;
        int phase;
        std::vector<std::pair<PickerEstimate, QString>> expected;
    };
    const std::vector<Case> cases = {
        {kOrifice, 0, {{E::LiqDensity, Box::kDensity}, {E::LiqViscosity, Box::kViscosity}}},
        {kOrifice, 1,
         {{E::GasDensity, Box::kDensity}, {E::GasViscosity, Box::kViscosity},
          {E::HumidityStep, Box::kSatWaterVapourPressure}, {E::GasZRatio, Box::kDeviationFactor},
          {E::GasKappa, Box::kKappa}}},
        {kVortex, 0,
         {{E::LiqDensity, Box::kDensity}, {E::LiqViscosity, Box::kViscosity},
          {E::LiqVapourPressure, Box::kVapourPressure}}},
        {kThermowell, 1, {{E::GasDensity, Box::kDensity}, {E::GasViscosity, Box::kViscosity}}},
        {kControlValve, 0,
         {{E::LiqDensity, Box::kDensity}, {E::LiqViscosity, Box::kViscosity},
          {E::LiqVapourPressure, Box::kVapourPressure}, {E::LiqCriticalPressure, Box::kCriticalPressure}}},
        {kPressLoss, 1,
         {{E::GasDensity, Box::kDensity}, {E::GasViscosity, Box::kViscosity},
          {E::HumidityStep, Box::kSatWaterVapourPressure}, {E::GasZRatio, Box::kDeviationFactor}}},
        {kRestrictionOrifice, 1,
         {{E::GasDensity, Box::kDensity}, {E::GasViscosity, Box::kViscosity},
          {E::HumidityStep, Box::kSatWaterVapourPressure}, {E::GasZ, Box::kCompressibility},
          {E::GasKappa, Box::kKappa}}},
        // Steam has no registered fluid: nothing, on every sheet.
        {kOrifice, 2, {}},
        {kRestrictionOrifice, 2, {}},
        {QStringLiteral("物性推算"), 0, {}},
        {QString(), 1, {}},
    };
    for (const Case &c : cases) {
        std::vector<PickerWrite> expected;
        for (const auto &[estimate, box] : c.expected)
            expected.push_back({estimate, c.calcType, box});
        EXPECT_EQ(AllPropertiesWrites(c.calcType, c.phase), expected)
            << c.calcType.toStdString() << " / " << c.phase;
    }
}

// --- The window -------------------------------------------------------------------

// A sheet with the property boxes of the orifice sheet (or any other): it
// records what the picker writes, and a change of a property box clears the
// sheet's result, as typing does. Double-clicking the density box asks for
// the density and opens the picker.
class FakeSheet : public QWidget, public FluidPickerClient
{
public:
    FakeSheet(const QString &calcType, const QStringList &boxes, QWidget *mainWindow)
        : m_registration(calcType, this)
    {
        result = new QLabel(QStringLiteral("123.4"), this);
        for (const QString &name : boxes) {
            auto *box = new QLineEdit(this);
            box->setObjectName(name);
            box->setText(QStringLiteral("old"));
            connect(box, &QLineEdit::textChanged, this, [this] { result->clear(); });
            m_boxes[name] = box;
        }
        humidity = new QLineEdit(this);
        humidity->setObjectName(Box::kRelativeHumidity);
        if (m_boxes.count(Box::kDensity))
            m_boxes[Box::kDensity]->installEventFilter(this);
        m_mainWindow = mainWindow;
    }

    void setPropertyText(const QString &boxName, const QString &text) override
    {
        auto it = m_boxes.find(boxName);
        if (it == m_boxes.end())
            return;
        writes.push_back({boxName, text});
        it->second->setText(text);
    }
    QString relativeHumidityText() const override { return humidity->text(); }

    QLineEdit *box(const QString &name) const { return m_boxes.at(name); }

    struct Write {
        QString box;
        QString text;
    };
    std::vector<Write> writes;
    QLabel *result = nullptr;
    QLineEdit *humidity = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            gPropRequest = Req::kDensity;
            ShowFluidPickerWindow(m_mainWindow);
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    FluidPickerClientRegistration m_registration;
    std::map<QString, QLineEdit *> m_boxes;
    QWidget *m_mainWindow = nullptr;
};

const QStringList kOrificeBoxes = {Box::kDensity, Box::kViscosity, Box::kDeviationFactor, Box::kKappa,
                                   Box::kSatWaterVapourPressure};

class FluidPickerWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessConditions();
        ResetReferenceTables();
        PublishedFluids::fill();
        gPropRequest.clear();
        SetActiveCalcTypeSource([this] { return calcType; });
        mainWindow.move(100, 80);
        mainWindow.resize(800, 600);
        mainWindow.show();
    }
    void TearDown() override
    {
        CloseFluidPicker();
        SetActiveCalcTypeSource({});
        gPropRequest.clear();
        ResetProcessConditions();
        ResetReferenceTables();
    }

    // The orifice sheet active in the phase at 20 °C and atmospheric pressure.
    std::unique_ptr<FakeSheet> openSheet(const QString &type, const QStringList &boxes, std::int16_t phase)
    {
        calcType = type;
        gFluidPhase = phase;
        gPress = kAtm;
        gTempC = 20.0;
        gTempK = 293.15;
        auto sheet = std::make_unique<FakeSheet>(type, boxes, &mainWindow);
        sheet->show();
        return sheet;
    }

    frmFluidNameDisplay *openPicker()
    {
        frmFluidNameDisplay *picker = ShowFluidPickerWindow(&mainWindow);
        EXPECT_NE(picker, nullptr);
        return picker;
    }

    static void choose(frmFluidNameDisplay *picker, int row) { picker->lst物性推算->setCurrentRow(row); }

    QString calcType;
    QMainWindow mainWindow;
    RecordingMessageSink messages;
};

TEST_F(FluidPickerWindow, ListsEveryRecordOfThePhaseAndRefusesNoChoiceOrABlankRow)
{
    auto sheet = openSheet(kOrifice, kOrificeBoxes, kPhaseLiquid);
    frmFluidNameDisplay *picker = openPicker();
    EXPECT_EQ(picker->objectName(), QStringLiteral("frm流体名表示"));
    EXPECT_EQ(picker->windowTitle(), kTitle);
    ASSERT_EQ(picker->lst物性推算->count(), 50);
    EXPECT_EQ(picker->lst物性推算->item(0)->text(), QStringLiteral(" 水"));
    EXPECT_EQ(picker->lst物性推算->item(PublishedFluids::kNamelessLiquid)->text(), QStringLiteral(" "));
    EXPECT_TRUE(picker->lst物性推算->selectedItems().isEmpty());

    gPropRequest = Req::kDensity;
    for (int row : {-1, PublishedFluids::kNamelessLiquid}) {
        choose(picker, row);
        QTest::mouseClick(picker->cmd単独物性, Qt::LeftButton);
        QTest::mouseClick(picker->cmd全物性, Qt::LeftButton);
        ASSERT_EQ(messages.requests().size(), 2u);
        for (const MessageRequest &request : messages.requests()) {
            EXPECT_EQ(request.text, kNoFluidChosen);
            EXPECT_EQ(request.title, kTitle);
            EXPECT_EQ(request.buttons, MessageButtons::Ok);
        }
        messages.clear();
    }
    EXPECT_TRUE(sheet->writes.empty());
    EXPECT_EQ(::FluidPicker(), picker);

    // The gas list of the same length follows a phase change.
    gFluidPhase = kPhaseGas;
    RefillFluidPicker();
    ASSERT_EQ(picker->lst物性推算->count(), 50);
    EXPECT_EQ(picker->lst物性推算->item(PublishedFluids::kMethane)->text(), QStringLiteral(" メタン"));
}

TEST_F(FluidPickerWindow, SteamShowsNoPickerAndClosesAnOpenOne)
{
    auto sheet = openSheet(kOrifice, kOrificeBoxes, kPhaseSteam);
    EXPECT_EQ(ShowFluidPickerWindow(&mainWindow), nullptr);
    EXPECT_EQ(::FluidPicker(), nullptr);

    gFluidPhase = kPhaseLiquid;
    ASSERT_NE(openPicker(), nullptr);
    gFluidPhase = kPhaseSteam;
    RefillFluidPicker();
    EXPECT_EQ(::FluidPicker(), nullptr);
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(FluidPickerWindow, StandsAtItsOffsetFromTheMainWindow)
{
    auto sheet = openSheet(kOrifice, kOrificeBoxes, kPhaseLiquid);
    frmFluidNameDisplay *picker = openPicker();
    const double twipsX = 1440.0 / mainWindow.logicalDpiX();
    const double twipsY = 1440.0 / mainWindow.logicalDpiY();
    EXPECT_EQ(picker->pos(), mainWindow.frameGeometry().topLeft() +
                                 QPoint(qRound(4800 / twipsX), qRound(2800 / twipsY)));
    EXPECT_EQ(picker->parentWidget(), &mainWindow);
    EXPECT_FALSE(picker->isModal());
}

TEST_F(FluidPickerWindow, DensityOfWaterOnTheOrificeSheetAtItsTemperature)
{
    auto sheet = openSheet(kOrifice, kOrificeBoxes, kPhaseLiquid);
    QTest::mouseDClick(sheet->box(Box::kDensity), Qt::LeftButton);
    frmFluidNameDisplay *picker = ::FluidPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(gPropRequest, Req::kDensity);

    choose(picker, PublishedFluids::kWater);
    QTest::mouseClick(picker->cmd単独物性, Qt::LeftButton);

    ASSERT_EQ(sheet->writes.size(), 1u);
    EXPECT_EQ(sheet->writes[0].box, Box::kDensity);
    // Water at 20 °C: 998.21 kg/m³ (IAPWS-95).
    EXPECT_NEAR(LeadingNumber(sheet->box(Box::kDensity)->text()), 998.21, 0.15);
    EXPECT_TRUE(sheet->result->text().isEmpty()) << "the density's change handling clears the results";
    EXPECT_EQ(::FluidPicker(), picker) << "the picker stays open";
    EXPECT_TRUE(messages.requests().empty());

    // Double-click and Enter on a row do the same.
    sheet->writes.clear();
    gTempC = 0.0;
    gTempK = 273.15;
    QListWidget *list = picker->lst物性推算;
    const QRect row = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    ASSERT_EQ(sheet->writes.size(), 1u) << "double-click";
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(sheet->writes.size(), 2u) << "Enter";
    // Water at 0 °C: 999.84 kg/m³ (IAPWS-95).
    EXPECT_NEAR(LeadingNumber(sheet->writes[1].text), 999.84, 0.15);
}

TEST_F(FluidPickerWindow, RequestsWithoutARowWriteNothingAndSayNothing)
{
    struct Case {
        QString request;
        QString calcType;
        std::int16_t phase;
    };
    const std::vector<Case> cases = {
        {Req::kSatWaterVapourPressure, kOrifice, kPhaseGas},
        {Req::kDensity, QStringLiteral("物性推算"), kPhaseLiquid},
        {Req::kDeviationFactor, kOrifice, kPhaseLiquid},
        {Req::kKappa, kOrifice, kPhaseLiquid},
        {QString(), kOrifice, kPhaseLiquid},
    };
    for (const Case &c : cases) {
        auto sheet = openSheet(kOrifice, kOrificeBoxes, c.phase);
        calcType = c.calcType;
        frmFluidNameDisplay *picker = openPicker();
        choose(picker, 0);
        gPropRequest = c.request;
        QTest::mouseClick(picker->cmd単独物性, Qt::LeftButton);
        EXPECT_TRUE(sheet->writes.empty()) << c.request.toStdString();
        EXPECT_TRUE(messages.requests().empty()) << c.request.toStdString();
        EXPECT_EQ(::FluidPicker(), picker);
        CloseFluidPicker();
    }
}

TEST_F(FluidPickerWindow, AllPropertiesOfALiquidOrificeSheetWritesDensityAndViscosityAndCloses)
{
    auto sheet = openSheet(kOrifice, kOrificeBoxes, kPhaseLiquid);
    frmFluidNameDisplay *picker = openPicker();
    choose(picker, PublishedFluids::kWater);
    QTest::mouseClick(picker->cmd全物性, Qt::LeftButton);

    ASSERT_EQ(sheet->writes.size(), 2u);
    EXPECT_EQ(sheet->writes[0].box, Box::kDensity);
    EXPECT_EQ(sheet->writes[1].box, Box::kViscosity);
    EXPECT_NEAR(LeadingNumber(sheet->writes[0].text), 998.21, 0.15);
    // Water at 20 °C: 1.0016 mPa·s (IAPWS 2008); the fit is within 0.5 %.
    EXPECT_NEAR(LeadingNumber(sheet->writes[1].text), 1.0016, 0.005);
    EXPECT_EQ(sheet->box(Box::kDeviationFactor)->text(), QStringLiteral("old"));
    EXPECT_EQ(sheet->box(Box::kKappa)->text(), QStringLiteral("old"));
    EXPECT_EQ(::FluidPicker(), nullptr);
}

TEST_F(FluidPickerWindow, HumidityStepOfAGasSheet)
{
    struct Case {
        QString humidity;
        std::optional<double> expected; // kPa abs, empty: an empty box
    };
    // Saturated water-vapour pressure at 20 °C: 2.3393 kPa (IAPWS-95); the
    // sheets' fit is within 1 %.
    const std::vector<Case> cases = {{QStringLiteral("0"), std::nullopt},
                                     {QString(), std::nullopt},
                                     {QStringLiteral("50"), 2.3393}};
    for (const Case &c : cases) {
        for (const QString &type : {kOrifice, kPressLoss, kRestrictionOrifice}) {
            QStringList boxes = kOrificeBoxes;
            boxes << Box::kCompressibility;
            auto sheet = openSheet(type, boxes, kPhaseGas);
            sheet->humidity->setText(c.humidity);
            frmFluidNameDisplay *picker = openPicker();
            choose(picker, PublishedFluids::kNitrogen);
            QTest::mouseClick(picker->cmd全物性, Qt::LeftButton);
            const QString vapour = sheet->box(Box::kSatWaterVapourPressure)->text();
            if (c.expected)
                EXPECT_NEAR(LeadingNumber(vapour), *c.expected, 0.025) << type.toStdString();
            else
                EXPECT_TRUE(vapour.isEmpty()) << type.toStdString() << " " << vapour.toStdString();
            EXPECT_EQ(::FluidPicker(), nullptr);
        }
    }
    EXPECT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();
}

TEST_F(FluidPickerWindow, GasSheetGetsEveryPropertyInOrderAndGoesOnPastAMissingFormula)
{
    auto sheet = openSheet(kOrifice, kOrificeBoxes, kPhaseGas);
    gTempC = 0.0;
    gTempK = 273.15;
    frmFluidNameDisplay *picker = openPicker();
    choose(picker, PublishedFluids::kNitrogen);
    QTest::mouseClick(picker->cmd全物性, Qt::LeftButton);
    ASSERT_EQ(sheet->writes.size(), 5u);
    const QStringList order = {Box::kDensity, Box::kViscosity, Box::kSatWaterVapourPressure,
                               Box::kDeviationFactor, Box::kKappa};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sheet->writes[i].box, order[i]);
    // Nitrogen at 0 °C, 1 atm (NIST): 1.2506 kg/m³ normal density; 16.6 µPa·s;
    // Z/Zn = 1 at normal conditions; Cp/Cv = 1.40.
    EXPECT_NEAR(LeadingNumber(sheet->writes[0].text), 1.2506, 0.002);
    EXPECT_NEAR(LeadingNumber(sheet->writes[1].text), 0.0166, 0.0008);
    EXPECT_NEAR(LeadingNumber(sheet->writes[3].text), 1.0, 0.001);
    EXPECT_NEAR(LeadingNumber(sheet->writes[4].text), 1.40, 0.01);
    EXPECT_TRUE(messages.requests().empty()) << messages.lastText().toStdString();

    // Methane has no viscosity and no molar-heat formula: empty boxes with
    // the estimations' messages, and the others are still estimated.
    sheet->writes.clear();
    picker = openPicker();
    choose(picker, PublishedFluids::kMethane);
    QTest::mouseClick(picker->cmd全物性, Qt::LeftButton);
    ASSERT_EQ(sheet->writes.size(), 5u);
    EXPECT_FALSE(sheet->writes[0].text.isEmpty());
    EXPECT_TRUE(sheet->writes[1].text.isEmpty());
    EXPECT_FALSE(sheet->writes[3].text.isEmpty());
    EXPECT_TRUE(sheet->writes[4].text.isEmpty());
    ASSERT_EQ(messages.requests().size(), 2u);
    EXPECT_EQ(messages.requests()[0].title, kTitle);
}

TEST_F(FluidPickerWindow, CriticalPressureGoesToTheOpenValveSheetOnly)
{
    auto orifice = openSheet(kOrifice, kOrificeBoxes, kPhaseLiquid);
    frmFluidNameDisplay *picker = openPicker();
    choose(picker, PublishedFluids::kWater);
    gPropRequest = Req::kCriticalPressure;

    // No valve sheet open: the picker writes nowhere and opens nothing.
    QTest::mouseClick(picker->cmd単独物性, Qt::LeftButton);
    EXPECT_TRUE(orifice->writes.empty());
    EXPECT_EQ(FluidPickerClientOf(kControlValve), nullptr);

    FakeSheet valve(kControlValve, {Box::kDensity, Box::kCriticalPressure}, &mainWindow);
    QTest::mouseClick(picker->cmd単独物性, Qt::LeftButton);
    EXPECT_TRUE(orifice->writes.empty());
    ASSERT_EQ(valve.writes.size(), 1u);
    EXPECT_EQ(valve.writes[0].box, Box::kCriticalPressure);
    // 22.064 MPa (IAPWS) in the unit of gPcUnit.
    EXPECT_EQ(valve.writes[0].text, GetLiqCriticalPressure(PublishedFluids::kWater));
    EXPECT_FALSE(valve.writes[0].text.isEmpty());
}

TEST_F(FluidPickerWindow, APhaseChangedBehindTheListEstimatesNothingAndRefillsTheList)
{
    auto sheet = openSheet(kOrifice, kOrificeBoxes, kPhaseLiquid);
    frmFluidNameDisplay *picker = openPicker();
    choose(picker, PublishedFluids::kWater);
    gFluidPhase = kPhaseGas; // another sheet in the gas phase became active
    gPropRequest = Req::kDensity;
    QTest::mouseClick(picker->cmd単独物性, Qt::LeftButton);
    EXPECT_TRUE(sheet->writes.empty());
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].title, kTitle);
    EXPECT_EQ(picker->listPhase(), kPhaseGas);
    EXPECT_EQ(picker->lst物性推算->item(0)->text(), QStringLiteral(" 窒素"));
    EXPECT_TRUE(picker->lst物性推算->selectedItems().isEmpty());
}

TEST_F(FluidPickerWindow, AFailureEndsThePressAndLeavesThePickerOpen)
{
    auto sheet = openSheet(kOrifice, kOrificeBoxes, kPhaseLiquid);
    // Viscosity in cSt needs the operating density, which this sheet never
    // set: the conversion divides by zero.
    gViscUnit = 2;
    frmFluidNameDisplay *picker = openPicker();
    choose(picker, PublishedFluids::kWater);
    QTest::mouseClick(picker->cmd全物性, Qt::LeftButton);

    ASSERT_EQ(sheet->writes.size(), 1u);
    EXPECT_EQ(sheet->writes[0].box, Box::kDensity);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text, CalcError(CalcError::Kind::DivisionByZero).message());
    EXPECT_TRUE(messages.requests()[0].title.isEmpty());
    EXPECT_EQ(::FluidPicker(), picker);
}

TEST_F(FluidPickerWindow, CancelCloses)
{
    auto sheet = openSheet(kOrifice, kOrificeBoxes, kPhaseLiquid);
    frmFluidNameDisplay *picker = openPicker();
    EXPECT_EQ(picker->cmdCancel->text(), QStringLiteral("ｷｬﾝｾﾙ"));
    QTest::mouseClick(picker->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(::FluidPicker(), nullptr);
}

} // namespace
