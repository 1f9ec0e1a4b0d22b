#pragma once

// Makes the export window the main window's export command.
void RegisterWorkbookExport();
