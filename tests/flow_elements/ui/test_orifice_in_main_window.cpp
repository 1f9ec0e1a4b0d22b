// The orifice sheet as a child window of the main window, registered as the
// program registers it: the menu items preset the element type, gCalcType
// follows the active child although the sheet empties it when it closes, and
// the tag list stores the sheet.
#include "orifice_sheet_fixture.h"

#include "support/main_window_harness.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class OrificeInMainWindowTest : public InMainWindowTest<OrificeSheetTest>
{
protected:
    void registerSheets() override
    {
        RegisterSheet({QStringLiteral("frmOrifice"), [] { return new FrmOrifice; }, {},
                       [](QWidget *window) { static_cast<FrmOrifice *>(window)->Form_Activate(); },
                       [](std::int16_t type) { gElementType = type; }});
        RegisterSheet({QStringLiteral("frmEditCVspec"), [] { return new QWidget; }, {}, {}, {}});
    }

    FrmOrifice *orifice() const { return openSheet<FrmOrifice>(QStringLiteral("frmOrifice")); }
};

TEST_F(OrificeInMainWindowTest, VenturiItemPresetsTheTypeAndOpensTheSheet)
{
    window->menuItem(QStringLiteral("mnuVenturi"))->trigger();
    ASSERT_NE(orifice(), nullptr);
    EXPECT_EQ(gElementType, 7);
    EXPECT_EQ(gCalcType, QStringLiteral("\u22BFP Flow"));
    EXPECT_EQ(gActiveFormName, QStringLiteral("frmOrifice"));
    EXPECT_FALSE(window->menuItem(QStringLiteral("mnuDP"))->isEnabled());
    EXPECT_TRUE(window->toolbarButton(4)->isEnabled());
}

TEST_F(OrificeInMainWindowTest, ClosingTheSheetBehindAnotherKeepsTheActiveType)
{
    window->mnuMulti_Click();
    session->activation()->ShowOrificeForm();
    session->activation()->ShowEditCVspecForm();
    ASSERT_EQ(gCalcType, QStringLiteral("EditCV"));
    // The sheet empties gCalcType when it closes; the editor is still the
    // active child, so its type stays.
    session->activation()->childWindow(QStringLiteral("frmOrifice"))->close();
    EXPECT_EQ(gCalcType, QStringLiteral("EditCV"));
    EXPECT_TRUE(window->menuItem(QStringLiteral("mnuDP"))->isEnabled());
    EXPECT_TRUE(window->toolbarButton(11)->isEnabled());
}

TEST_F(OrificeInMainWindowTest, TagListStoresTheSheet)
{
    session->activation()->ShowOrificeForm();
    ASSERT_NE(orifice(), nullptr);
    orifice()->txtTagNo->setText(QStringLiteral("FE-501"));
    session->tagList()->cmd追加_Click();
    ASSERT_EQ(gTagCount, 1);
    EXPECT_EQ(gTagData(1, kTagNoField), QStringLiteral("FE-501"));
    EXPECT_EQ(gTagData(1, kRecordTypeField), QStringLiteral("\u22BFP Flow"));
    EXPECT_EQ(session->tagList()->rowTexts(), QStringList {TagListRowText(1)});
}

} // namespace
