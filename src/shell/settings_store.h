#pragma once

#include <QString>

#include <memory>

class QSettings;

// The per-user settings of the suite: text values by section and key under
// the application name "Orvelsuite". The sections in use are "ExeScrn" (the
// main window's layout and last files) and "User" (the install folder and the
// issuer name). A missing key reads as an empty text, so reading never fails.
class SettingsStore
{
public:
    // The user's own settings.
    SettingsStore();
    // Settings kept in an INI file of their own (tests, portable runs).
    explicit SettingsStore(const QString &iniFile);
    ~SettingsStore();

    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    QString value(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &text);
    bool contains(const QString &section, const QString &key) const;

    // Writes pending changes to permanent storage.
    void sync();

private:
    std::unique_ptr<QSettings> m_settings;
};

// The store the program uses (the issuer-name dialog writes "Company" through
// it). Start-up installs one; until then the user's own settings are used.
SettingsStore &AppSettings();
// Installs a store for the rest of the run (not owned); nullptr goes back to
// the user's own settings.
void SetAppSettings(SettingsStore *store);

namespace SettingsKeys {
inline const QString kScreenSection = QStringLiteral("ExeScrn");
inline const QString kUserSection = QStringLiteral("User");

inline const QString kWinTop = QStringLiteral("WinTop");
inline const QString kWinLeft = QStringLiteral("WinLeft");
inline const QString kWinWidth = QStringLiteral("WinWidth");
inline const QString kWinHeight = QStringLiteral("WinHeight");
inline const QString kWinState = QStringLiteral("WinState");
inline const QString kDuctFile = QStringLiteral("DuctFile");
inline const QString kOrvelFile = QStringLiteral("OrvelFile");
inline const QString kDataNo = QStringLiteral("DataNo");
inline const QString kOrvelForm = QStringLiteral("OrvelForm");

inline const QString kInstDir = QStringLiteral("InstDir");
inline const QString kCompany = QStringLiteral("Company");
} // namespace SettingsKeys
