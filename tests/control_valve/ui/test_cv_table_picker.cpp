// The Cv table picker over the shipped catalogue, writing into a stand-in for
// the control-valve sheet.
#include "catalogue_folder.h"

#include "control_valve/ui/cv_table_target.h"
#include "control_valve/ui/frm_cv_set.h"
#include "shell/window_geometry.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

// The sheet's side of the picker: what was written into its boxes.
class RecordingCvTarget : public CvTableTarget
{
public:
    void setTrimSize(const QString &text) override { trimSize = text; }
    void setRatedCv(const QString &text) override { ratedCv = text; }
    void setRangeability(const QString &text) override { rangeability = text; }
    void setCharacteristic(int position) override { characteristic = position; }

    std::optional<QString> trimSize;
    std::optional<QString> ratedCv;
    std::optional<QString> rangeability;
    std::optional<int> characteristic;
};

class CvTablePickerTest : public CatalogueFolderTest
{
protected:
    void SetUp() override
    {
        CatalogueFolderTest::SetUp();
        owner.setGeometry(100, 80, 800, 600);
        owner.show();
        picker = new FrmCvSet(&owner, &target);
    }
    void TearDown() override
    {
        delete picker.data();
        CatalogueFolderTest::TearDown();
    }

    QWidget owner;
    RecordingCvTarget target;
    QPointer<FrmCvSet> picker;
};

} // namespace

TEST_F(CvTablePickerTest, ShowsTheModelsRowsBesideTheMainWindow)
{
    picker->fill(0, 0, QStringLiteral("81 小形単座弁"));
    picker->showBesideOwner();
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Cv Table"));
    EXPECT_TRUE(picker->windowFlags() & Qt::Tool);
    EXPECT_EQ(picker->lblModel->text(), QStringLiteral("81 小形単座弁"));
    EXPECT_EQ(picker->Label1->text(), QStringLiteral(" Size "));
    EXPECT_EQ(picker->Label20->text(), QStringLiteral(" Cv "));
    EXPECT_EQ(picker->cmdCvSet->toolTip(), QStringLiteral("内弁サイズの決定"));
    ASSERT_EQ(picker->lstCv->count(), 22);
    EXPECT_EQ(picker->lstCv->item(0)->text(), QStringLiteral("1/2       0.01"));
    EXPECT_EQ(picker->lstCv->currentRow(), 0);
    const int offset = WindowGeometry::toPixels(2400.0);
    EXPECT_EQ(picker->pos(), owner.frameGeometry().topLeft() + QPoint(offset, offset));
}

TEST_F(CvTablePickerTest, ChoosingARowWritesTheSheetAndCloses)
{
    picker->fill(0, 0, QStringLiteral("81 小形単座弁"));
    picker->showBesideOwner();
    picker->lstCv->setCurrentRow(1); // 1/2, 0.025
    picker->cmdCvSet->click();
    EXPECT_EQ(target.trimSize, QStringLiteral("1/2"));
    EXPECT_EQ(target.ratedCv, QStringLiteral("0.025"));
    EXPECT_EQ(target.rangeability, QStringLiteral("10"));
    EXPECT_EQ(target.characteristic, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picker.isNull()); // closed and gone
}

TEST_F(CvTablePickerTest, DoubleClickAndEnterChooseToo)
{
    picker->fill(0, 1, QStringLiteral("単座グローブ弁 FTO"));
    picker->showBesideOwner();
    QListWidget *list = picker->lstCv;
    list->setCurrentRow(4);
    const QPoint row4 = list->visualItemRect(list->item(4)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row4);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row4);
    EXPECT_EQ(target.ratedCv, QStringLiteral("40"));
    EXPECT_EQ(target.rangeability, QStringLiteral("50"));
    EXPECT_FALSE(target.characteristic);

    target = {};
    picker = new FrmCvSet(&owner, &target);
    picker->fill(0, 1, QStringLiteral("単座グローブ弁 FTO"));
    picker->showBesideOwner();
    picker->lstCv->setCurrentRow(2);
    QTest::keyClick(picker->lstCv, Qt::Key_Return);
    EXPECT_EQ(target.trimSize, QStringLiteral("1"));
    EXPECT_EQ(target.ratedCv, QStringLiteral("10"));
}

TEST_F(CvTablePickerTest, WithoutARowOrAModelNothingHappens)
{
    picker->fill(0, 0, QStringLiteral("81 小形単座弁"));
    picker->showBesideOwner();
    picker->lstCv->setCurrentRow(-1);
    picker->cmdCvSet->click();
    EXPECT_FALSE(target.trimSize);
    EXPECT_TRUE(picker->isVisible());

    picker->clearRows();
    picker->cmdCvSet->click();
    EXPECT_FALSE(target.trimSize);
    EXPECT_TRUE(picker->isVisible());
}

TEST_F(CvTablePickerTest, CancelCloses)
{
    picker->fill(0, 0, QStringLiteral("81 小形単座弁"));
    picker->showBesideOwner();
    picker->cmdCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picker.isNull());
    EXPECT_FALSE(target.trimSize);
}
