#pragma once

#include <QDialog>
#include <QLineEdit>

class QPushButton;

// The issuer name prints in a field of 40 Shift-JIS bytes at the foot of
// every sheet.
inline constexpr int kIssuerNameBytes = 40;

// The box text after an edit (a paste, an input-method commit, typing) that
// turned before into after: when after is longer than 40 bytes, the inserted
// text is cut where it reaches the 40th byte (a double-byte character
// crossing that byte stays whole, as when it is typed at byte 39).
QString LimitIssuerNameEdit(const QString &before, const QString &after, int *cursor = nullptr);

// The issuer-name box: Enter does nothing; a character typed when the text
// already has 40 bytes or more is refused and the text cut to 40 bytes; a
// longer insertion is cut by LimitIssuerNameEdit.
class IssuerNameEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit IssuerNameEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void limitEdit(const QString &text);

    QString m_lastText;
};

// "発行者名の編集": edits the issuer name; OK stores it in issuerName and in
// the settings, Cancel changes nothing. Blocks the main window while open.
class frmRegCompany : public QDialog
{
    Q_OBJECT
public:
    frmRegCompany(QString &issuerName, QWidget *mainWindow = nullptr);

    IssuerNameEdit *companyBox() const { return m_txtCompany; }

public slots:
    void confirm();

private:
    QString &m_issuerName;
    IssuerNameEdit *m_txtCompany = nullptr;
    QPushButton *m_cmdOK = nullptr;
    QPushButton *m_cmdCancel = nullptr;
};

// Opens the dialog, not modal, owned by the main window (which it blocks).
void ShowRegCompanyDialog(QString &issuerName, QWidget *mainWindow);
