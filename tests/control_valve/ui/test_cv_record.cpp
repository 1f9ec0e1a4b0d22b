// The control-valve sheet as a "CV" record: stored, saved in a project file,
// read back and called into a new sheet; loading calculates nothing.
#include "cv_sheet_fixture.h"

#include "common/bgr_color.h"
#include "control_valve/control_valve_record.h"
#include "shell/calc_form.h"
#include "shell/tag_table.h"
#include "support/record_test_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>

namespace {

// What the sheet shows: every box, list and label by name, with the lists'
// positions and the visible unit controls.
struct SheetView {
    QMap<QString, QString> texts;
    QMap<QString, int> positions;
    QMap<QString, bool> visible;
    QColor velocityColor;
    bool outletMode = false;

    bool operator==(const SheetView &) const = default;
};

SheetView ViewOf(const FrmCV &sheet)
{
    SheetView view;
    for (const QLineEdit *box : sheet.findChildren<const QLineEdit *>())
        if (!box->objectName().isEmpty())
            view.texts[box->objectName()] = box->text();
    for (const QComboBox *list : sheet.findChildren<const QComboBox *>()) {
        view.texts[list->objectName()] = list->currentText();
        view.positions[list->objectName()] = list->currentIndex();
        view.visible[list->objectName()] = list->isVisibleTo(&sheet);
    }
    for (const QLabel *label : sheet.findChildren<const QLabel *>()) {
        if (label->objectName().isEmpty() || label == sheet.lblFlash || label == sheet.lblCritical)
            continue;
        view.texts[label->objectName()] = label->text();
        view.visible[label->objectName()] = label->isVisibleTo(&sheet);
    }
    view.velocityColor = sheet.lblVelocity->palette().color(QPalette::WindowText);
    view.outletMode = gOutletPressureMode;
    return view;
}

QString Describe(const SheetView &a, const SheetView &b)
{
    QStringList differences;
    for (auto it = a.texts.cbegin(); it != a.texts.cend(); ++it)
        if (b.texts.value(it.key()) != it.value())
            differences << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" / ") + b.texts.value(it.key());
    for (auto it = a.positions.cbegin(); it != a.positions.cend(); ++it)
        if (b.positions.value(it.key()) != it.value())
            differences << it.key() + QStringLiteral(" position");
    for (auto it = a.visible.cbegin(); it != a.visible.cend(); ++it)
        if (b.visible.value(it.key()) != it.value())
            differences << it.key() + QStringLiteral(" visible");
    return differences.join(u'\n');
}

class CvRecordTest : public CvSheetTest
{
protected:
    void SetUp() override
    {
        CvSheetTest::SetUp();
        ResetTagTable();
        gCalcType = QStringLiteral("CV");
        RegisterCalcForm({QStringLiteral("CV"), {}, [this]() -> CalcForm * { return sheet; }});
    }
    void TearDown() override
    {
        ClearCalcFormRegistry();
        ResetTagTable();
        gCalcType.clear();
        CvSheetTest::TearDown();
    }

    // Stores the sheet as row 1, writes and reads the project file, and
    // calls the row back into a new sheet through the calculation-form
    // registry.
    void storeSaveOpenAndCallBack()
    {
        std::int16_t row = 1;
        gTagCount = 1;
        CalcFormInstance(u"CV")->addRecord(row);
        ASSERT_TRUE(gDataModified);
        const QByteArray file = ProjectFileBytes(gTagData, gTagCount);
        QString error;
        const std::optional<ProjectData> read = ParseProjectFile(file, &error);
        ASSERT_TRUE(read) << error.toStdString();
        gTagData = read->table;
        newSheet();
        CalcFormInstance(u"CV")->getRecord(row);
    }

    void newSheet()
    {
        owner = std::make_unique<QWidget>();
        gOutletPressureMode = false;
        sheet = new FrmCV(owner.get());
        sheet->setWindowFlag(Qt::Window);
        sheet->show();
    }

    void typeAir()
    {
        sheet->cbo流体->select(kPhaseGas);
        type(sheet->txt流量, QStringLiteral("1000"));
        sheet->cbo圧力単位->select(2);
        type(sheet->txt圧力, QStringLiteral("5"));
        type(sheet->txt温度, QStringLiteral("20"));
        type(sheet->txt密度, QStringLiteral("1.293"));
        sheet->txt差圧_DblClick();
        type(sheet->txt差圧, QStringLiteral("0.5")); // x = 0.75, past the choke at Fk xT = 0.68
        for (SheetTextBox *box : {sheet->txt弁口径, sheet->txt上流配管外径, sheet->txt下流配管外径})
            type(box, QStringLiteral("50"));
        type(sheet->txtCvv, QStringLiteral("20"));
        type(sheet->txtRangeability, QStringLiteral("50"));
        sheet->cboCharact->select(1);
    }
};

} // namespace

TEST_F(CvRecordTest, LiquidInDropModeComesBackAsShown)
{
    sheet->cboMaker->select(0);
    sheet->cboValveModel->select(1);
    typeWorkedExample();
    type(sheet->txtTagNo, QStringLiteral("FV-101"));
    type(sheet->txt用途, QStringLiteral("冷却水"));
    type(sheet->txt温度, QStringLiteral("0")); // 200 ℃
    sheet->cboBodySize->select(8);
    sheet->setFlangeRatingText(QStringLiteral(" JIS 10K"));
    type(sheet->txt下流配管厚, QStringLiteral("3.9"));
    sheet->cbo配管材質->select(0);
    sheet->cmdCv計算->click();
    sheet->cmdSizing->click();
    ASSERT_FALSE(sheet->lblNoise->text().isEmpty()) << sink.lastText().toStdString();
    const SheetView before = ViewOf(*sheet);

    storeSaveOpenAndCallBack();
    EXPECT_TRUE(sink.requests().empty()) << sink.lastText().toStdString();
    const SheetView after = ViewOf(*sheet);
    EXPECT_TRUE(after == before) << Describe(before, after).toStdString();
    EXPECT_EQ(sheet->makerIndex(), 0);
    EXPECT_EQ(sheet->modelIndex(), 1);
    EXPECT_EQ(sheet->flangeRatingText(), QStringLiteral(" JIS 10K"));
    EXPECT_EQ(gTagData(1, ControlValveField::DPIsOutletPressure), QStringLiteral("False"));
    EXPECT_EQ(gTagData(1, ControlValveField::VelocityColor), QStringLiteral("0"));
    EXPECT_EQ(gTempC.value(), 200.0);
}

TEST_F(CvRecordTest, GasInOutletModeComesBackWithItsMode)
{
    typeAir();
    sheet->cmdCv計算->click();
    sheet->cmdSizing->click();
    ASSERT_TRUE(sheet->workValues().chokedSizing);
    const SheetView before = ViewOf(*sheet);

    storeSaveOpenAndCallBack();
    using namespace ControlValveField;
    EXPECT_EQ(gTagData(1, DPIsOutletPressure), QStringLiteral("True"));
    EXPECT_EQ(gTagData(1, DPLabel), QStringLiteral("弁 下 流 圧 力"));
    EXPECT_EQ(gTagData(1, DPUnitIdx), QStringLiteral("2")); // the inlet pressure's unit
    const SheetView after = ViewOf(*sheet);
    EXPECT_TRUE(after == before) << Describe(before, after).toStdString();
    EXPECT_TRUE(gOutletPressureMode);
    EXPECT_EQ(sheet->lbl二次圧単位->text(), QStringLiteral("kgf/cm2G"));
    EXPECT_TRUE(sheet->lbl二次圧単位->isVisibleTo(sheet));
    EXPECT_FALSE(sheet->cbo差圧単位->isVisibleTo(sheet));
    // A loaded sheet carries no mark of an earlier calculation.
    EXPECT_FALSE(sheet->workValues().chokedSizing);
    EXPECT_FALSE(sheet->workValues().chokedIsa);
    EXPECT_FALSE(sheet->lblCritical->isVisibleTo(sheet));
    EXPECT_FALSE(sheet->lblFlash->isVisibleTo(sheet));
}

TEST_F(CvRecordTest, SteamComesBackAsShown)
{
    sheet->cbo流体->select(kPhaseSteam);
    type(sheet->txt流量, QStringLiteral("1000"));
    sheet->cbo流量単位S->select(0);
    sheet->cbo圧力単位->select(2);
    type(sheet->txt圧力, QStringLiteral("10"));
    type(sheet->txt差圧, QStringLiteral("2"));
    sheet->cbo差圧単位->select(2);
    type(sheet->txt温度, QStringLiteral("250"));
    type(sheet->txt密度, QStringLiteral("5.3"));
    type(sheet->txt比熱比, QStringLiteral("1.3"));
    for (SheetTextBox *box : {sheet->txt弁口径, sheet->txt上流配管外径, sheet->txt下流配管外径})
        type(box, QStringLiteral("50"));
    type(sheet->txtCvv, QStringLiteral("40"));
    type(sheet->txtRangeability, QStringLiteral("50"));
    sheet->cboCharact->select(3);
    sheet->cmdCv計算->click();
    sheet->cmdSizing->click();
    ASSERT_FALSE(sheet->lblVelocity->text().isEmpty()) << sink.lastText().toStdString();
    const SheetView before = ViewOf(*sheet);

    storeSaveOpenAndCallBack();
    const SheetView after = ViewOf(*sheet);
    EXPECT_TRUE(after == before) << Describe(before, after).toStdString();
    EXPECT_EQ(gFluidPhase, kPhaseSteam);
}

TEST_F(CvRecordTest, VelocityColoursComeBack)
{
    std::int16_t row = 1;
    sheet->AddCV(row);
    // Stored by a sheet never sized: the window-text colour.
    EXPECT_EQ(gTagData(1, ControlValveField::VelocityColor), QStringLiteral("-2147483640"));
    for (const long long bgr : {255LL, 16711935LL, 0LL, -2147483640LL}) {
        gTagData(1, ControlValveField::VelocityColor) = QString::number(bgr);
        sheet->GetCV(row);
        EXPECT_EQ(sheet->lblVelocity->palette().color(QPalette::WindowText), ColorFromBgr(bgr)) << bgr;
        std::int16_t other = 2;
        sheet->AddCV(other);
        EXPECT_EQ(gTagData(2, ControlValveField::VelocityColor), QString::number(bgr));
    }
    EXPECT_TRUE(sink.requests().empty());
}

TEST_F(CvRecordTest, MakerModelAndStoredValveData)
{
    using namespace ControlValveField;
    std::int16_t row = 1;
    sheet->AddCV(row);
    // An old record's short maker name; the valve data as the user kept them.
    gTagData(1, Maker) = QStringLiteral("丁社");
    gTagData(1, ValveModel) = QStringLiteral("VSM 微少流量弁");
    gTagData(1, FL) = QStringLiteral("0.75");
    gTagData(1, NoiseCoefN) = QStringLiteral("2.2");
    gTagData(1, TrimSize) = QStringLiteral("1/2");
    gTagData(1, Fd) = QStringLiteral("0.5");
    gTagData(1, RatedCv) = QStringLiteral("0.16");
    gTagData(1, Rangeability) = QStringLiteral("30");
    gTagData(1, SizingCv) = QStringLiteral("0.1234");
    sheet->GetCV(row);
    EXPECT_EQ(sheet->cboMaker->currentText(), QStringLiteral("丁社計装"));
    EXPECT_EQ(sheet->makerIndex(), 3);
    EXPECT_EQ(sheet->modelIndex(), 0);
    EXPECT_EQ(sheet->cboValveModel->count(), 10);
    EXPECT_EQ(sheet->txtFL->text(), QStringLiteral("0.75"));
    EXPECT_EQ(sheet->txtN係数->text(), QStringLiteral("2.2"));
    EXPECT_EQ(sheet->txt弁Fd->text(), QStringLiteral("0.5"));
    EXPECT_EQ(sheet->txtCvv->text(), QStringLiteral("0.16"));
    EXPECT_EQ(sheet->txtRangeability->text(), QStringLiteral("30"));
    EXPECT_EQ(sheet->lblSizingCv->text(), QStringLiteral("0.1234"));

    // A maker the catalogue does not hold stays shown, with no selection.
    gTagData(1, Maker) = QStringLiteral("他社");
    gTagData(1, ValveModel) = QStringLiteral("特注弁");
    sheet->GetCV(row);
    EXPECT_EQ(sheet->cboMaker->currentText(), QStringLiteral("他社"));
    EXPECT_EQ(sheet->makerIndex(), -1);
    EXPECT_EQ(sheet->modelIndex(), -1);
    EXPECT_EQ(sheet->cboValveModel->count(), 0);
    EXPECT_EQ(sheet->cboValveModel->currentText(), QStringLiteral("特注弁"));
    EXPECT_TRUE(sink.requests().empty());
}

TEST_F(CvRecordTest, MaterialOutsideItsTemperatureRangeLoadsSilently)
{
    using namespace ControlValveField;
    std::int16_t row = 1;
    sheet->AddCV(row);
    gTagData(1, Temperature) = QStringLiteral("1200");
    gTagData(1, TempUnitIdx) = QStringLiteral("0");
    gTagData(1, DownPipeThick) = QStringLiteral("3.9");
    gTagData(1, PipeMaterial) = gMaterialName(0);
    gTagData(1, PipeMaterialIdx) = QStringLiteral("0");
    gTagData(1, WallWeight) = QStringLiteral("30.6");
    sheet->GetCV(row);
    EXPECT_TRUE(sink.requests().empty()) << sink.lastText().toStdString();
    EXPECT_EQ(sheet->cbo配管材質->currentIndex(), 0);
    EXPECT_EQ(sheet->txtWallWeight->text(), QStringLiteral("30.6"));
}

TEST_F(CvRecordTest, StoringOverAnotherTypeWritesEveryField)
{
    for (int field = 0; field <= kTagLastField; ++field)
        gTagData(1, field) = QStringLiteral("old");
    std::int16_t row = 1;
    sheet->AddCV(row);
    for (int field = 2; field < kTagLastField; ++field)
        EXPECT_NE(gTagData(1, field), QStringLiteral("old")) << field;
    EXPECT_EQ(gTagData(1, ControlValveField::RecordType), QStringLiteral("CV"));
    EXPECT_EQ(gTagData(1, ControlValveField::FlowUnitIdx), QStringLiteral("0"));
    EXPECT_EQ(gTagData(1, ControlValveField::DensityUnitIdx), QStringLiteral("0"));
}

TEST_F(CvRecordTest, DamagedFieldIsNamedOnceAndTheResultsCleared)
{
    using namespace ControlValveField;
    typeWorkedExample();
    type(sheet->txtTagNo, QStringLiteral("FV-9"));
    sheet->cmdCv計算->click();
    std::int16_t row = 1;
    sheet->AddCV(row);
    gTagData(1, TempUnitIdx) = QStringLiteral("x");
    sheet->cmdAllData消去->click();
    sheet->GetCV(row);
    ExpectOneMessageNaming(sink, {QStringLiteral("FV-9"), QStringLiteral("TempUnitIdx")});
    EXPECT_EQ(sheet->txt流量->text(), QStringLiteral("10000")); // the rest loaded
    EXPECT_TRUE(sheet->lblFCI計算CvR->text().isEmpty());

    // Another type's row is left alone.
    gTagData(1, RecordType) = QStringLiteral("TW");
    sink.clear();
    sheet->cmdAllData消去->click();
    sheet->GetCV(row);
    EXPECT_TRUE(sheet->txt流量->text().isEmpty());
    EXPECT_TRUE(sink.requests().empty());
}

TEST_F(CvRecordTest, AnEmptyListPositionIsNamedOnItsFirstLoad)
{
    using namespace ControlValveField;
    Array2<QString> fresh = NewTagTable();
    std::make_unique<FrmCV>()->AddCV(fresh, 1);
    const auto loadAndStore = [](const Array2<QString> &table) {
        auto loaded = std::make_unique<FrmCV>();
        loaded->GetCV(table, 1);
        Array2<QString> again = NewTagTable();
        loaded->AddCV(again, 1);
        return again;
    };
    ExpectEmptyPositionsNamedOnce(sink, fresh, loadAndStore, ControlValveFieldName,
                                  {PhaseIdx, FlowUnitIdx, PressureUnitIdx, DPUnitIdx, TempUnitIdx, DensityUnitIdx,
                                   ViscosityUnitIdx, VapourPressUnitIdx, CriticalPressUnitIdx},
                                  {CharacteristicIdx, PipeMaterialIdx}); // none chosen, or a typed text
}

TEST_F(CvRecordTest, VersionOneRecordIsConvertedAndLoads)
{
    using namespace ControlValveField;
    std::int16_t row = 1;
    gTagCount = 1;
    sheet->AddCV(row);
    gTagData(1, TagNo) = QStringLiteral("FV-OLD");
    gTagData(1, BodySize) = QStringLiteral("3"); // a position in the body-size list
    gTagData(1, FlangeRating) = QStringLiteral("JIS 20K");
    QByteArray file = ProjectFileBytes(gTagData, gTagCount);
    const QByteArray current = "\"" + FileVersion().toLatin1() + "\"";
    ASSERT_TRUE(file.startsWith(current));
    file.replace(0, current.size(), "\"1.0\"");

    QString error;
    const std::optional<ProjectData> read = ParseProjectFile(file, &error);
    ASSERT_TRUE(read) << error.toStdString();
    gTagData = read->table;
    EXPECT_EQ(gTagData(1, BodySize), QStringLiteral("1/2in"));
    EXPECT_EQ(gTagData(1, ValveBore), QStringLiteral("16.1")); // 1/2B Sch40: 21.7 − 2 × 2.8
    EXPECT_TRUE(gTagData(1, FlangeRating).isEmpty());

    sheet->GetCV(row);
    EXPECT_EQ(sheet->txtTagNo->text(), QStringLiteral("FV-OLD"));
    EXPECT_EQ(sheet->cboBodySize->currentIndex(), 3);
    EXPECT_EQ(sheet->txt弁口径->text(), QStringLiteral("16.1"));
    EXPECT_TRUE(sheet->flangeRatingText().isEmpty());
    EXPECT_TRUE(sink.requests().empty());
}

TEST_F(CvRecordTest, NumberBeyondRangeIsNamedEmptiedAndSizingGoesOn)
{
    using namespace ControlValveField;
    const struct {
        int field;
        std::function<QString(const FrmCV &)> shown;
    } cases[] = {
        {RatedCv, [](const FrmCV &s) { return s.txtCvv->text(); }},
        {Flow, [](const FrmCV &s) { return s.txt流量->text(); }},
        {CvISA, [](const FrmCV &s) { return s.lblISA計算CvR->text(); }},
        {SizingCv, [](const FrmCV &s) { return s.lblSizingCv->text(); }},
    };
    typeWorkedExample();
    type(sheet->txtTagNo, QStringLiteral("FV-309"));
    sheet->cmdCv計算->click();
    sheet->cmdSizing->click();
    ASSERT_FALSE(sheet->lblSizingCv->text().isEmpty()) << sink.lastText().toStdString();
    std::int16_t row = 1;
    sheet->AddCV(row);
    const QStringList stored = TagRowFields(gTagData, 1);
    for (const auto &c : cases) {
        const QString name = ControlValveFieldName(c.field);
        gTagData(1, c.field) = QStringLiteral("1E+309");
        sink.clear();
        sheet->GetCV(row);
        const MessageRequest *message = ExpectOneMessageNaming(sink, {QStringLiteral("FV-309"), name});
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->text.contains(QStringLiteral("空欄にしました")));
        EXPECT_TRUE(message->text.contains(QStringLiteral("計算結果は表示しません")));
        EXPECT_TRUE(c.shown(*sheet).isEmpty()) << name.toStdString();

        // SIZING after the call-back ends in a message; the sheet goes on and
        // stores no damaged value.
        sink.clear();
        EXPECT_NO_THROW(sheet->cmdSizing->click()) << name.toStdString();
        EXPECT_EQ(sink.requests().size(), 1u) << name.toStdString();
        std::int16_t other = 2;
        sheet->AddCV(other);
        EXPECT_FALSE(TagRowFields(gTagData, 2).contains(QStringLiteral("1E+309"))) << name.toStdString();
        gTagData(1, c.field) = stored[c.field];
    }

    // The rated Cv typed in, 310 digits: the stage ends in its message.
    sheet->GetCV(row);
    sheet->cmdCv計算->click();
    sink.clear();
    type(sheet->txtCvv, QStringLiteral("1") + QString(309, u'0'));
    EXPECT_NO_THROW(sheet->cmdSizing->click());
    EXPECT_EQ(sink.texts(), QStringList {QStringLiteral("データが異常です。\n確認してください。")});
    EXPECT_TRUE(sheet->lblSizingCv->text().isEmpty());
}

TEST_F(CvRecordTest, ListPositionBeyondIntIsNamed)
{
    using namespace ControlValveField;
    type(sheet->txtTagNo, QStringLiteral("FV-INT"));
    std::int16_t row = 1;
    sheet->AddCV(row);
    for (const int field : {PhaseIdx, PressureUnitIdx, CharacteristicIdx}) {
        for (const QString &text : {QStringLiteral("2147483648"), QStringLiteral("-2147483649"), QStringLiteral("1E+309")}) {
            const QString kept = gTagData(1, field);
            gTagData(1, field) = text;
            sink.clear();
            sheet->GetCV(row);
            ExpectOneMessageNaming(sink, {QStringLiteral("FV-INT"), ControlValveFieldName(field), text});
            gTagData(1, field) = kept;
        }
    }
}
