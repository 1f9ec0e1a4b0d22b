#pragma once

#include <QString>

// What the main window needs of the open tag table and duct list: restoring
// the last files at start, the last called tag, the unsaved-data question at
// exit, and the file names it stores in the settings. The tag table and the
// file readers implement it (ShellSession, shell_session.h); RememberedDocuments
// only keeps the stored names (benchmarks of the main window).
class ShellDocuments
{
public:
    virtual ~ShellDocuments() = default;

    // Start-up: an empty tag table and duct list, then the stored duct-list
    // file and project data file are opened (each when its name is not
    // empty). A file that cannot be read is reported by its reader and
    // forgotten.
    virtual void restoreSession(const QString &ductFile, const QString &projectFile, int lastDataNo) = 0;

    // Loads the last called tag into the active sheet, but only when its row
    // lies within the loaded project and its type is `calcType`.
    virtual void restoreLastTag(const QString &calcType) = 0;

    // The names the settings keep at exit.
    virtual QString ductFile() const = 0;
    virtual QString projectFile() const = 0;
    virtual int lastDataNo() const = 0;

    // The project data file actually read (empty when none is loaded) and the
    // program version it was written with.
    virtual QString loadedProjectFile() const = 0;
    virtual QString projectFileVersion() const = 0;

    virtual bool tagsModified() const = 0;
    virtual bool ductsModified() const = 0;
    // Saves the tag table / duct list to their files; false when the save
    // failed or the user cancelled it.
    virtual bool saveTags() = 0;
    virtual bool saveDucts() = 0;
};

// Keeps the stored names and the last tag row as they were read, with no
// table behind them.
class RememberedDocuments : public ShellDocuments
{
public:
    void restoreSession(const QString &ductFile, const QString &projectFile, int lastDataNo) override
    {
        m_ductFile = ductFile;
        m_projectFile = projectFile;
        m_lastDataNo = lastDataNo;
    }
    void restoreLastTag(const QString &) override {}

    QString ductFile() const override { return m_ductFile; }
    QString projectFile() const override { return m_projectFile; }
    int lastDataNo() const override { return m_lastDataNo; }

    QString loadedProjectFile() const override { return QString(); }
    QString projectFileVersion() const override { return QString(); }

    bool tagsModified() const override { return false; }
    bool ductsModified() const override { return false; }
    bool saveTags() override { return true; }
    bool saveDucts() override { return true; }

private:
    QString m_ductFile;
    QString m_projectFile;
    int m_lastDataNo = 0;
};
