// The small pickers on a sheet double: what they preselect, what they write
// into the sheet that asked, and that every way of closing them gives the
// program its input back.
#include "../shipped_data_folder.h"
#include "picker_test_support.h"

#include "common/calc_error.h"
#include "properties/ui/frm_inlet_type.h"
#include "properties/ui/frm_pipe_dia.h"
#include "properties/ui/frm_rating.h"
#include "properties/ui/frm_roughness.h"
#include "properties/ui/frm_stress_factor.h"
#include "sheet_kit/sheet_controls.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <optional>
#include <vector>

namespace {

const QString kThermowell = QStringLiteral("TW");
const QString kControlValve = QStringLiteral("CV");
const QString kPressLoss = QStringLiteral("圧力損失");

class PickerTest : public ShippedDataTest
{
protected:
    void TearDown() override
    {
        UnregisterPickerClient(&sheet);
        // Pickers closed by a test are deleted here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ShippedDataTest::TearDown();
    }

    // Opens a picker of type Picker for the sheet double registered as type.
    template <typename Picker>
    Picker *open(const QString &type, int pipeSide = 0)
    {
        RegisterPickerClient(type, &sheet);
        auto *picker = new Picker(PickerRequest {type, pipeSide});
        picker->show();
        return picker;
    }

    static bool closed(const QPointer<QWidget> &picker)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !picker || !picker->isVisible();
    }

    SheetDouble sheet;
};

// --- Pipe size ----------------------------------------------------------------------

TEST_F(PickerTest, PipeSizePresetsByTheSheetAndItsBodySize)
{
    struct Case {
        QString type;
        int bodySize;
        int nominalRow;
    };
    const std::vector<Case> cases = {
        {kThermowell, -1, 12}, {kPressLoss, 3, 12},  {kControlValve, 5, 5},  {kControlValve, 24, 24},
        {kControlValve, -1, 8}, {kControlValve, 25, 8}, {kControlValve, 26, 8},
    };
    for (const Case &c : cases) {
        sheet.bodySize = c.bodySize;
        frmPipeDia *picker = open<frmPipeDia>(c.type, 1);
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("Pipe Dia."));
        ASSERT_EQ(picker->lstNominal->count(), 25);
        EXPECT_EQ(picker->lstNominal->item(8)->text(), QStringLiteral("2in"));
        ASSERT_EQ(picker->lstSchedule->count(), 14);
        EXPECT_EQ(picker->lstNominal->currentRow(), c.nominalRow) << c.type.toStdString() << " " << c.bodySize;
        EXPECT_EQ(picker->lstSchedule->currentRow(), 7);
        EXPECT_EQ(picker->lstSchedule->currentItem()->text(), QStringLiteral("Sch40"));
        delete picker;
    }
}

TEST_F(PickerTest, PipeSizeWritesIntoTheSheetThatAsked)
{
    struct Case {
        QString type;
        int side;
        int nominal;
        int schedule;
        QStringList writes;
        bool staysOpen;
    };
    const std::vector<Case> cases = {
        {kThermowell, 0, 12, 7, {QStringLiteral("txt配管内径=102.3")}, false},
        {kThermowell, 0, 8, 7, {QStringLiteral("txt配管内径=52.7")}, false},
        {kControlValve, 1, 8, 7, {QStringLiteral("txt上流配管外径=60.5"), QStringLiteral("txt上流配管厚=3.9")}, false},
        {kControlValve, 2, 8, 7, {QStringLiteral("txt下流配管外径=60.5"), QStringLiteral("txt下流配管厚=3.9")}, false},
        {kControlValve, 0, 8, 7, {}, false},  // no pipe named
        {kPressLoss, 0, 8, 7, {}, false},     // a sheet without the boxes
        {kThermowell, 0, 8, 4, {}, true},     // 2in is not made in Sch10
    };
    for (const Case &c : cases) {
        sheet.writes.clear();
        messages.clear();
        QPointer<QWidget> picker = open<frmPipeDia>(c.type, c.side);
        auto *pipe = static_cast<frmPipeDia *>(picker.data());
        pipe->lstNominal->setCurrentRow(c.nominal);
        pipe->lstSchedule->setCurrentRow(c.schedule);
        pipe->cmdSet->click();
        EXPECT_EQ(sheet.writes, c.writes) << c.type.toStdString() << " " << c.side;
        EXPECT_EQ(!closed(picker), c.staysOpen);
        if (c.staysOpen) {
            ASSERT_EQ(messages.requests().size(), 1u);
            EXPECT_EQ(messages.lastText(), QStringLiteral("該当の配管はありません。"));
            EXPECT_EQ(messages.requests()[0].title, QString());
            delete picker.data();
        } else {
            EXPECT_TRUE(messages.requests().empty());
        }
    }
}

TEST_F(PickerTest, PipeSizeDoubleClickActsAsTheButton)
{
    frmPipeDia *picker = open<frmPipeDia>(kThermowell);
    QPointer<QWidget> guard(picker);
    picker->lstSchedule->setCurrentRow(7);
    QListWidgetItem *twoInch = picker->lstNominal->item(8);
    picker->lstNominal->scrollToItem(twoInch);
    const QPoint at = picker->lstNominal->visualItemRect(twoInch).center();
    QTest::mouseClick(picker->lstNominal->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(picker->lstNominal->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(sheet.boxes.value(PickedBox::kPipeInnerDiameter), QStringLiteral("52.7"));
    EXPECT_TRUE(closed(guard));
}

// --- Modality and the ways of closing ---------------------------------------------------

TEST_F(PickerTest, EveryClosePathGivesTheProgramItsInputBackAndWritesNothing)
{
    struct Case {
        const char *name;
        std::function<PickerWindow *()> open;
        std::function<void(PickerWindow *)> close;
    };
    const auto cancel = [](const char *button) {
        return [button](PickerWindow *picker) {
            picker->findChild<QPushButton *>(QString::fromUtf8(button))->click();
        };
    };
    const auto escape = [](PickerWindow *picker) { QTest::keyClick(picker, Qt::Key_Escape); };
    const auto closeBox = [](PickerWindow *picker) { picker->close(); };
    const std::vector<Case> cases = {
        {"pipe size, cancel", [this] { return open<frmPipeDia>(kThermowell); }, cancel("cmdCancel")},
        {"pipe size, Escape", [this] { return open<frmPipeDia>(kThermowell); }, escape},
        {"pipe size, close box", [this] { return open<frmPipeDia>(kThermowell); }, closeBox},
        {"roughness, cancel", [this] { return open<frmRoughness>(kPressLoss); }, cancel("cmdCancel")},
        {"roughness, close box", [this] { return open<frmRoughness>(kPressLoss); }, closeBox},
        {"inlet, Escape", [this] { return open<frmInletType>(kPressLoss); }, escape},
        {"inlet, close box", [this] { return open<frmInletType>(kPressLoss); }, closeBox},
        {"stress, cancel", [this] { return open<frmStressFactor>(kThermowell); }, cancel("Command2")},
        {"rating, cancel", [this] { return open<frmRating>(kControlValve); }, cancel("cmdCancel")},
    };
    sheet.boxes[PickedBox::kRootDiameter] = QStringLiteral("20");
    for (const Case &c : cases) {
        sheet.writes.clear();
        QPointer<QWidget> picker = c.open();
        const bool modal = picker->windowModality() == Qt::ApplicationModal;
        EXPECT_EQ(modal, QApplication::activeModalWidget() == picker) << c.name;
        c.close(static_cast<PickerWindow *>(picker.data()));
        EXPECT_TRUE(closed(picker)) << c.name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.name;
        EXPECT_TRUE(sheet.writes.isEmpty()) << c.name;
    }
}

TEST_F(PickerTest, PickersHoldTheProgramAsTheirKindRequires)
{
    sheet.boxes[PickedBox::kRootDiameter] = QStringLiteral("20");
    const std::vector<std::pair<QWidget *, Qt::WindowModality>> pickers = {
        {open<frmPipeDia>(kThermowell), Qt::ApplicationModal},
        {open<frmRoughness>(kPressLoss), Qt::ApplicationModal},
        {open<frmInletType>(kPressLoss), Qt::ApplicationModal},
        {open<frmStressFactor>(kThermowell), Qt::ApplicationModal},
        {open<frmRating>(kControlValve), Qt::NonModal},
    };
    for (const auto &[picker, modality] : pickers) {
        EXPECT_EQ(picker->windowModality(), modality) << picker->objectName().toStdString();
        delete picker;
    }
}

TEST_F(PickerTest, APickerClosesUnwrittenWhenItsSheetCloses)
{
    sheet.bodySize = 8;
    frmRating *rating = open<frmRating>(kControlValve);
    QPointer<QWidget> guard(rating);
    rating->lstRating->setCurrentRow(2);
    UnregisterPickerClient(&sheet);
    EXPECT_TRUE(closed(guard));
    EXPECT_TRUE(sheet.writes.isEmpty());

    // Another sheet of the same type opened meanwhile receives nothing from
    // a picker opened for the first.
    SheetDouble other;
    frmPipeDia *pipe = open<frmPipeDia>(kThermowell);
    QPointer<QWidget> pipeGuard(pipe);
    RegisterPickerClient(kThermowell, &other);
    EXPECT_TRUE(closed(pipeGuard));
    EXPECT_TRUE(other.writes.isEmpty());
    UnregisterPickerClient(&other);
}

// --- Flange rating -------------------------------------------------------------------

TEST_F(PickerTest, RatingPreselectsTheSheetsRatingExactly)
{
    const std::vector<std::pair<QString, int>> cases = {
        {QStringLiteral(" JPI 300#"), 10}, {QStringLiteral("JPI 300#"), -1}, {QString(), -1},
        {QStringLiteral(" JIS 2K"), 0},    {QStringLiteral(" JPI 2500#"), 15},
    };
    for (const auto &[kept, row] : cases) {
        sheet.rating = kept;
        frmRating *picker = open<frmRating>(kControlValve);
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("フランジ規格"));
        ASSERT_EQ(picker->lstRating->count(), 16);
        EXPECT_EQ(picker->lstRating->item(8)->text(), QStringLiteral(" JPI 125#"));
        EXPECT_EQ(picker->lstRating->currentRow(), row) << kept.toStdString();
        delete picker;
    }
}

TEST_F(PickerTest, RatingWritesTheBoreOfTheBodySizeAndKeepsTheRating)
{
    struct Case {
        int rating;
        int bodySize;
        QString bore;
        QString kept;
    };
    const std::vector<Case> cases = {
        {2, 8, QStringLiteral("52.7"), QStringLiteral(" JIS 10K")},
        {12, 12, QStringLiteral("97.1"), QStringLiteral(" JPI 600#")},
    };
    for (const Case &c : cases) {
        sheet.writes.clear();
        sheet.bodySize = c.bodySize;
        QPointer<QWidget> guard = open<frmRating>(kControlValve);
        auto *picker = static_cast<frmRating *>(guard.data());
        picker->lstRating->setCurrentRow(c.rating);
        picker->cmdOK->click();
        // The bore first, then the rating.
        EXPECT_EQ(sheet.writes, QStringList({QStringLiteral("txt弁口径=") + c.bore, QStringLiteral("rating=") + c.kept}));
        EXPECT_TRUE(closed(guard));
    }
}

TEST_F(PickerTest, RatingRefusesWithoutARatingOrABodySize)
{
    frmRating *picker = open<frmRating>(kControlValve);
    picker->cmdOK->click();
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("フランジ規格が選択されていません。"));
    EXPECT_EQ(messages.requests()[0].icon, MessageIcon::Warning);

    picker->lstRating->setCurrentRow(2);
    sheet.bodySize = -1;
    picker->cmdOK->click();
    ASSERT_EQ(messages.requests().size(), 2u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("指定の弁サイズはﾃﾞｰﾀﾍﾞｰｽに登録されていません。"));
    EXPECT_EQ(messages.requests()[1].title, QStringLiteral("調節弁口径"));
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(sheet.writes.isEmpty());
    delete picker;
}

TEST_F(PickerTest, OneRatingPickerAtATime)
{
    const auto shownPickers = [] {
        std::vector<QWidget *> shown;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<frmRating *>(window) && window->isVisible())
                shown.push_back(window);
        return shown;
    };
    RegisterPickerClient(kControlValve, &sheet);
    OpenRatingPicker({kControlValve});
    OpenRatingPicker({kControlValve});
    const std::vector<QWidget *> shown = shownPickers();
    ASSERT_EQ(shown.size(), 1u);
    delete shown.front();
}

// --- Roughness and inlet shape ----------------------------------------------------------

TEST_F(PickerTest, RoughnessWritesTheLeadingNumberOfTheChosenKind)
{
    struct Case {
        QString stored;
        int row; // -1: no row chosen
        std::optional<QString> written;
        QStringList shown;
    };
    const std::vector<Case> cases = {
        {QString(), 1, QStringLiteral("0.045"), {}}, // the shipped commercial steel pipe, preselected
        {QStringLiteral("0.05abc"), 1, QStringLiteral("0.05"), {}},
        {QStringLiteral("0.05"), 1, QStringLiteral("0.05"), {}},
        {QString(), -1, std::nullopt, {}},
        // A damaged data file: the failure is shown and the picker stays.
        {QStringLiteral("1E+999"), 1, std::nullopt, {CalcFailureText(CalcError(CalcError::Kind::Overflow))}},
    };
    for (const Case &c : cases) {
        sheet.boxes.clear();
        messages.clear();
        if (!c.stored.isEmpty())
            gPipeKind(1, 1) = c.stored;
        QPointer<QWidget> guard = open<frmRoughness>(kPressLoss);
        auto *picker = static_cast<frmRoughness *>(guard.data());
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("配管種類"));
        EXPECT_EQ(picker->lst配管種類->count(), 4);
        EXPECT_EQ(picker->lst配管種類->currentRow(), 1);
        if (c.row < 0)
            picker->lst配管種類->clearSelection();
        picker->cmdRoughness->click();
        EXPECT_EQ(sheet.boxes.contains(PickedBox::kPipeRoughness), c.written.has_value());
        EXPECT_EQ(messages.texts(), c.shown) << c.stored.toStdString();
        if (c.written) {
            EXPECT_EQ(sheet.boxes.value(PickedBox::kPipeRoughness), *c.written);
            EXPECT_TRUE(closed(guard));
        } else {
            EXPECT_FALSE(closed(guard));
            delete guard.data();
        }
    }
}

TEST_F(PickerTest, InletButtonsWriteShapeRatioAndAngleInThatOrder)
{
    const std::vector<QStringList> expected = {
        {QStringLiteral("txtInletType=0"), QStringLiteral("txt管径比率_0=1"), QStringLiteral("txt円錐角度_0=0")},
        {QStringLiteral("txtInletType=1"), QStringLiteral("txt管径比率_0=0.01"), QStringLiteral("txt円錐角度_0=180")},
        {QStringLiteral("txtInletType=2"), QStringLiteral("txt管径比率_0=0.01"), QStringLiteral("txt円錐角度_0=180")},
        {QStringLiteral("txtInletType=3"), QStringLiteral("txt管径比率_0=0.01"), QStringLiteral("txt円錐角度_0=180")},
        {QStringLiteral("txtInletType=4"), QStringLiteral("txt管径比率_0="), QStringLiteral("txt円錐角度_0=")},
    };
    for (int button = 0; button < kInletShapeCount; ++button) {
        sheet.writes.clear();
        QPointer<QWidget> guard = open<frmInletType>(kPressLoss);
        auto *picker = static_cast<frmInletType *>(guard.data());
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("流入部形状選択"));
        EXPECT_FALSE(picker->Command1[std::size_t(button)]->icon().isNull());
        picker->Command1[std::size_t(button)]->click();
        EXPECT_EQ(sheet.writes, expected[std::size_t(button)]) << button;
        EXPECT_TRUE(closed(guard));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// --- Stress-concentration factor ----------------------------------------------------------

class StressPickerTest : public PickerTest
{
protected:
    frmStressFactor *openFor(const QString &rootDiameter)
    {
        sheet.boxes[PickedBox::kRootDiameter] = rootDiameter;
        picker = open<frmStressFactor>(kThermowell);
        return static_cast<frmStressFactor *>(picker.data());
    }
    void TearDown() override
    {
        delete picker.data();
        PickerTest::TearDown();
    }

    QPointer<QWidget> picker;
};

TEST_F(StressPickerTest, OpensWithTheRootDiameterAndTheStartRadius)
{
    frmStressFactor *stress = openFor(QStringLiteral("20"));
    EXPECT_EQ(stress->windowTitle(), QStringLiteral("応力集中係数推算（中実丸棒）"));
    EXPECT_EQ(stress->lbl保護管径->text(), QStringLiteral("20"));
    EXPECT_EQ(stress->lblSupportDia->text(), QStringLiteral("40"));
    EXPECT_EQ(stress->txt切欠き->text(), QStringLiteral("2"));
    EXPECT_EQ(stress->VScroll1->value(), 98);
    EXPECT_EQ(stress->lbl形状係数->text(), QStringLiteral("1.77"));
    EXPECT_TRUE(stress->Command1->isEnabled());
    EXPECT_EQ(stress->Label6->toolTip(), QStringLiteral("段付き丸棒(中実)として推算"));
    EXPECT_EQ(stress->lblSupportDia->toolTip(), QStringLiteral("固定部直径は保護管径の2倍と仮定"));
    EXPECT_TRUE(messages.requests().empty());

    stress->Command1->click();
    EXPECT_EQ(sheet.writes, QStringList {QStringLiteral("txt応力集中係数=1.77")});
    EXPECT_TRUE(closed(picker));
}

TEST_F(StressPickerTest, TypingMovesTheScrollBarWithoutWritingBack)
{
    struct Case {
        QString typed;
        int position;
        QString factor;
        bool refused;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("2.5"), 98, QStringLiteral("1.63"), false}, // 97.5 to the even 98
        {QStringLiteral("2.7"), 97, QStringLiteral("1.59"), false},
        {QStringLiteral("0"), 100, QStringLiteral("3.50"), false},
        {QStringLiteral("5"), 95, QStringLiteral("1.34"), false},
        {QStringLiteral("1E+309"), 95, QStringLiteral("1.34"), true}, // beyond range: its message
        {QStringLiteral("150"), 0, QStringLiteral("1.34"), true},   // the last factor stays
    };
    frmStressFactor *stress = openFor(QStringLiteral("20"));
    for (const Case &c : cases) {
        messages.clear();
        stress->txt切欠き->setText(c.typed);
        EXPECT_EQ(stress->txt切欠き->text(), c.typed);
        EXPECT_EQ(stress->VScroll1->value(), c.position) << c.typed.toStdString();
        EXPECT_EQ(stress->lbl形状係数->text(), c.factor) << c.typed.toStdString();
        EXPECT_EQ(messages.requests().size(), c.refused ? 1u : 0u);
    }
    EXPECT_EQ(messages.lastText(), QStringLiteral("面取り半径/保護管直径が0.5以上は計算できません。"));
    EXPECT_EQ(messages.requests().back().title, QStringLiteral("応力集中係数"));
    EXPECT_EQ(messages.requests().back().icon, MessageIcon::Information);
}

TEST_F(StressPickerTest, ScrollingWritesTheRadius)
{
    frmStressFactor *stress = openFor(QStringLiteral("20"));
    stress->VScroll1->setValue(95);
    EXPECT_EQ(stress->txt切欠き->text(), QStringLiteral("5"));
    EXPECT_EQ(stress->lbl形状係数->text(), QStringLiteral("1.34"));
    stress->Command1->click();
    EXPECT_EQ(sheet.boxes.value(PickedBox::kStressFactor), QStringLiteral("1.34"));
}

TEST_F(StressPickerTest, WhileTheRadiusOnViewIsRefusedOkIsOff)
{
    frmStressFactor *stress = openFor(QStringLiteral("20"));
    QApplication::setActiveWindow(stress);
    ASSERT_TRUE(QTest::qWaitForWindowActive(stress));
    // Typing 10 computes for 1 first (2.24), then refuses 10.
    stress->txt切欠き->setFocus();
    stress->txt切欠き->selectAll();
    QTest::keyClicks(stress->txt切欠き, QStringLiteral("10"));
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("面取り半径/保護管直径が0.5以上は計算できません。"));
    EXPECT_EQ(stress->lbl形状係数->text(), QStringLiteral("2.24"));
    EXPECT_FALSE(stress->Command1->isEnabled());
    stress->Command1_Click();
    EXPECT_TRUE(sheet.writes.isEmpty());
    EXPECT_FALSE(closed(picker));

    // Back to a radius the fit holds: ＯＫ writes its factor.
    QTest::keyClick(stress->txt切欠き, Qt::Key_Backspace);
    EXPECT_TRUE(stress->Command1->isEnabled());
    stress->Command1->click();
    EXPECT_EQ(sheet.writes, QStringList {QStringLiteral("txt応力集中係数=2.24")});
}

// The scroll bar's arrow that widens the radius (it lowers the position).
QPoint WideningArrow(QScrollBar *bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine, bar).center();
}

// A refusal opened from the arrow ends the arrow's repeating: the message box
// would take the release, and the arrow would step on to the end of the bar
// with a message at every step.
TEST_F(StressPickerTest, ARefusalFromTheScrollArrowStopsItsRepeating)
{
    frmStressFactor *stress = openFor(QStringLiteral("20"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(stress));
    stress->txt切欠き->setText(QStringLiteral("9"));
    messages.clear();
    QScrollBar *bar = stress->VScroll1;
    for (const QString &radius : {QStringLiteral("10"), QStringLiteral("11")}) {
        QTest::mousePress(bar, Qt::LeftButton, {}, WideningArrow(bar));
        // Held beyond the half second after which the arrow would repeat.
        QTest::qWait(700);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, WideningArrow(bar));
        EXPECT_EQ(stress->txt切欠き->text(), radius);
    }
    EXPECT_EQ(messages.texts(), QStringList(2, QStringLiteral("面取り半径/保護管直径が0.5以上は計算できません。")));
}

TEST_F(StressPickerTest, AThinWellRefusesTheStartRadiusAndOkStaysOff)
{
    frmStressFactor *stress = openFor(QStringLiteral("4"));
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_FALSE(stress->Command1->isEnabled());
    EXPECT_TRUE(stress->lbl形状係数->text().isEmpty());
    stress->Command1->click();
    EXPECT_TRUE(sheet.writes.isEmpty());
}

TEST_F(StressPickerTest, KeysOfTheRadiusBox)
{
    frmStressFactor *stress = openFor(QStringLiteral("20"));
    QApplication::setActiveWindow(stress);
    ASSERT_TRUE(QTest::qWaitForWindowActive(stress));
    QSignalSpy refused(stress->txt切欠き, &SheetTextBox::keyRefused);
    stress->txt切欠き->setFocus();
    stress->txt切欠き->selectAll();
    QTest::keyClicks(stress->txt切欠き, QStringLiteral("3a"));
    EXPECT_EQ(stress->txt切欠き->text(), QStringLiteral("3"));
    EXPECT_EQ(refused.count(), 1);
    QApplication::clipboard()->setText(QStringLiteral("-1"));
    QTest::keySequence(stress->txt切欠き, QKeySequence::Paste);
    EXPECT_EQ(stress->txt切欠き->text(), QStringLiteral("3"));
    EXPECT_EQ(refused.count(), 2);

    QTest::keyClick(stress->txt切欠き, Qt::Key_Return);
    EXPECT_TRUE(stress->Command1->hasFocus());
    QTest::keyClick(stress->txt切欠き, Qt::Key_Escape);
    EXPECT_TRUE(closed(picker));
    EXPECT_TRUE(sheet.writes.isEmpty());
}

TEST_F(StressPickerTest, AZeroDiameterShowsTheRunTimeMessage)
{
    frmStressFactor *stress = openFor(QStringLiteral("0"));
    ASSERT_FALSE(messages.requests().empty());
    EXPECT_TRUE(messages.lastText().endsWith(QStringLiteral("データを見直してください。")));
    EXPECT_FALSE(stress->Command1->isEnabled());
}

} // namespace
