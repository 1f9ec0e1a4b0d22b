#include "common/app_paths.h"
#include "control_valve/valve_catalogue.h"
#include "properties/reference_loading.h"
#include "properties/reference_tables.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The shipped catalogue: 甲社 (0) with "81 小形単座弁" as model 0, 丁社計装 (3)
// with "VSM 微少流量弁" as model 0.
class ValveCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetReferenceTables();
        gAppPath = QStringLiteral(ORVEL_SOURCE_DATA_DIR);
        ASSERT_TRUE(LoadValveSpec().ok);
        ASSERT_EQ(gCvModelName(0, 0), QStringLiteral("81 小形単座弁"));
        ASSERT_EQ(gCvModelName(3, 0), QStringLiteral("VSM 微少流量弁"));
    }
    void TearDown() override { ResetReferenceTables(); }

    // The row of a model whose rated Cv reads `cv`.
    static int rowOf(int maker, int model, const QString &cv)
    {
        for (int k = 0; k <= kCvLastFileRow; ++k)
            if (gCvRatedCv(maker, model, k) == cv)
                return k;
        ADD_FAILURE() << "no row with Cv " << cv.toStdString();
        return 0;
    }
};

} // namespace

TEST_F(ValveCatalogueTest, RowTextPadsTheTrimSizeToTenCharacters)
{
    EXPECT_EQ(CvTableRowText(QStringLiteral("1/2"), QStringLiteral("2.5")), QStringLiteral("1/2       2.5"));
    EXPECT_EQ(CvTableRowText(QStringLiteral("1 1/2 inch"), QStringLiteral("22")), QStringLiteral("1 1/2 inch22"));
    EXPECT_EQ(CvTableRowText(QStringLiteral("1 1/2 inches"), QStringLiteral("22")), QStringLiteral("1 1/2 inches22"));
    EXPECT_EQ(CvTableRowText(QString(), QString()), QString(10, u' '));
    const QStringList rows = CvTableRows(0, 0);
    ASSERT_EQ(rows.size(), 22);
    EXPECT_EQ(rows[0], QStringLiteral("1/2       0.01"));
}

TEST_F(ValveCatalogueTest, ChoiceOfTheSmallGlobeFamily)
{
    struct Case {
        const char *cv;
        double rangeability;
        bool linear;
    };
    // Up to 0.056 also linear; 0.15 or less 10; 0.8 or less 15; exactly 1.5
    // 25; otherwise the catalogue's 30.
    for (const Case c : {Case {"0.025", 10, true}, Case {"0.056", 10, true}, Case {"0.1", 10, false},
                         Case {"0.3", 15, false}, Case {"1.5", 25, false}, Case {"3", 30, false}}) {
        const QString cv = QString::fromLatin1(c.cv);
        const CvTableChoice choice = ChooseCvTableRow(0, 0, rowOf(0, 0, cv));
        EXPECT_EQ(choice.trimSize, QStringLiteral("1/2"));
        EXPECT_EQ(choice.ratedCv, cv);
        EXPECT_EQ(choice.rangeability, QString::number(c.rangeability)) << c.cv;
        EXPECT_EQ(choice.characteristic, c.linear ? std::optional<int>(1) : std::nullopt) << c.cv;
    }
    // The same family name under another maker keeps the characteristic.
    gCvModelName(1, 0) = QStringLiteral("81 小形単座弁");
    gCvRatedCv(1, 0, 0) = QStringLiteral("0.025");
    EXPECT_FALSE(ChooseCvTableRow(1, 0, 0).characteristic);
}

TEST_F(ValveCatalogueTest, ChoiceOfTheMicroFlowFamily)
{
    for (const auto &[cv, rangeability] : {std::pair {"0.005", "20"}, std::pair {"0.01", "20"},
                                           std::pair {"0.02", "25"}, std::pair {"0.16", "30"}}) {
        const CvTableChoice choice = ChooseCvTableRow(3, 0, rowOf(3, 0, QString::fromLatin1(cv)));
        EXPECT_EQ(choice.rangeability, QString::fromLatin1(rangeability)) << cv;
        EXPECT_FALSE(choice.characteristic);
    }
}

TEST_F(ValveCatalogueTest, AnEmptyRowGivesTheRangeabilityOfCvZero)
{
    const CvTableChoice choice = ChooseCvTableRow(0, 1, kCvLastFileRow);
    EXPECT_TRUE(choice.trimSize.isEmpty());
    EXPECT_TRUE(choice.ratedCv.isEmpty());
    EXPECT_EQ(choice.rangeability, QStringLiteral("50")); // the model's own
}

TEST_F(ValveCatalogueTest, ClearingAMakerEmptiesItsTenModels)
{
    gCvTrimSize(2, 4, 22) = QStringLiteral("memory only");
    ClearCatalogueMaker(2);
    EXPECT_TRUE(gCvMakerName(2).isEmpty());
    for (int j = 0; j <= kCvLastModel; ++j) {
        EXPECT_TRUE(gCvModelName(2, j).isEmpty());
        EXPECT_TRUE(gCvFL(2, j).isEmpty());
        EXPECT_EQ(CatalogueCharacteristic(gCvCharact(2, j)), 0);
        for (int k = 0; k <= kCvLastRow; ++k) {
            EXPECT_TRUE(gCvTrimSize(2, j, k).isEmpty());
            EXPECT_TRUE(gCvRatedCv(2, j, k).isEmpty());
        }
    }
    EXPECT_FALSE(gCvMakerName(1).isEmpty());
}

TEST_F(ValveCatalogueTest, SnapshotPutsEveryTableBack)
{
    gCvTrimSize(4, 9, 22) = QStringLiteral("row 22");
    const ValveCatalogueSnapshot snapshot = ValveCatalogueSnapshot::take();
    const QString fl = gCvFL(0, 0);
    ClearCatalogueMaker(0);
    gCvTrimSize(4, 9, 22).clear();
    gCvMakerName(5) = QStringLiteral("beyond the file");
    snapshot.restore();
    EXPECT_EQ(gCvMakerName(0), QStringLiteral("甲社"));
    EXPECT_EQ(gCvFL(0, 0), fl);
    EXPECT_EQ(gCvTrimSize(4, 9, 22), QStringLiteral("row 22"));
    EXPECT_TRUE(gCvMakerName(5).isEmpty());
}

TEST_F(ValveCatalogueTest, CharacteristicTexts)
{
    EXPECT_EQ(CatalogueCharacteristic(QStringLiteral("3")), 3);
    EXPECT_EQ(CatalogueCharacteristic(QString()), 0);
    EXPECT_EQ(CatalogueCharacteristic(QStringLiteral("x")), 0);
    EXPECT_FALSE(CatalogueCharacteristic(QStringLiteral("7")));
    EXPECT_FALSE(CatalogueCharacteristic(QStringLiteral("-1")));
}

TEST_F(ValveCatalogueTest, NotificationReachesItsListeners)
{
    QSignalSpy spy(&ValveCatalogueNotifier::instance(), &ValveCatalogueNotifier::catalogueChanged);
    NotifyValveCatalogueChanged();
    EXPECT_EQ(spy.count(), 1);
}
