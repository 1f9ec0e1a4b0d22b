#pragma once

// Text boxes whose texts end up in a data file (project, duct list) must hold
// only what those files can hold: no double quote, which ends a quoted field,
// and no character without a code page 932 code, which would be written as
// "?". The validator here refuses such an edit whole, with a beep, so no text
// is changed or lost at save. Sheets install it on their boxes with
// InstallStorableTextFilter; the main window does so for every child window
// it opens.

#include <QPointer>
#include <QValidator>

#include <functional>

class QLineEdit;
class QWidget;

// True when text holds neither '"' nor a character that code page 932 cannot
// hold.
bool IsStorableText(const QString &text);

class StorableTextValidator : public QValidator
{
    Q_OBJECT
public:
    // inner: a validator the box had before (numbers, lengths), consulted
    // after the characters passed; not owned.
    explicit StorableTextValidator(QObject *parent = nullptr, const QValidator *inner = nullptr);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

signals:
    // An edit was refused (the beep has sounded).
    void refused() const;

private:
    QPointer<const QValidator> m_inner;
};

// Installs the validator on the box, keeping a validator it already has.
// Installing twice does nothing.
void InstallStorableTextFilter(QLineEdit *box);
// Installs it on every line edit (editable combo boxes included) inside root.
void InstallStorableTextFilter(QWidget *root);

// The sound of a refused edit of the user; QApplication::beep unless replaced (tests).
void SetRefusedInputBeep(std::function<void()> beep);
