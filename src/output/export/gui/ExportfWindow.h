#pragma once
// "Exportera indata": which blocks of the project's input go into the
// tab-separated text, and where it goes (the clipboard or a text file).
// The text itself is built by the export's block writers; the window only
// holds the choices.
#include "output/export/InputDataExport.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Ui {
class Exportf;
}

namespace kd7 {

class TextTable;
class UserDialogs;

struct ExportfServices {
    std::function<InputExportSource()> source;  // the open project as it is now
    InputExportTexts texts;
    const TextTable* table = nullptr;  // captions by text number
    UserDialogs* ui = nullptr;
    std::filesystem::path folder;  // where the save dialog starts
    std::function<void(const std::filesystem::path&)> rememberFolder;
};

class ExportfWindow : public QDialog {
    Q_OBJECT
public:
    explicit ExportfWindow(ExportfServices services, QWidget* parent = nullptr);
    ~ExportfWindow() override;

    InputExportOptions options() const;
    // The clipboard export; the window stays open.
    void exportToClipboard();
    // The file export: true when a file was written (the window then closes).
    bool exportToFile();

private:
    void internalHeatChosen(int index);

    std::unique_ptr<Ui::Exportf> ui_;
    ExportfServices s_;
};

}  // namespace kd7
