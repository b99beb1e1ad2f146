#pragma once
// "Välj en tillagd klimatfil": where the user's own climate data is, either
// the files of a folder or a workbook (.xlsx), and the position of the new
// site, taken if wished from the nearest standard-climate site. OK keeps
// the source and the folder in the program settings; nothing is loaded yet.
#include "base/Texts.h"
#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace kd7 {

class ProgramSettings;
class SVEBY16_DataClass;

class Sel_ort_Added : public QDialog {
    Q_OBJECT
public:
    struct Services {
        ProgramSettings& settings;
        const SVEBY16_DataClass& sites;  // the standard-climate site table
        std::function<void(const std::string&)> message;
        // The folder and workbook choosers; empty answer: cancelled. The
        // program's are file dialogs.
        std::function<std::string(const std::string& start)> chooseFolder;
        std::function<std::string(const std::string& start)> chooseWorkbook;
        Texts text;  // the chosen language
    };
    explicit Sel_ort_Added(Services services, QWidget* parent = nullptr);

    void accept() override;

private:
    // The constructor's steps, a group of controls each, then their handlers.
    void buildSourceAndType(QVBoxLayout* layout);
    void buildFolderAndFiles(QVBoxLayout* layout);
    QPushButton* buildPosition(QVBoxLayout* layout);
    QPushButton* buildReferencePanel(QVBoxLayout* layout);
    void connectControls(QPushButton* ok, QPushButton* cancel, QPushButton* fetch, QPushButton* refCancel);
    void sourceChanged();
    void listFolder();
    void chooseWorkbook();
    void showReferencePanel();

    Services s_;
    QRadioButton *fileSource_ = nullptr, *bookSource_ = nullptr;
    QLabel *dirLabel_ = nullptr, *listLabel_ = nullptr;
    QLineEdit *dir_ = nullptr, *lat_ = nullptr, *long_ = nullptr, *refSite_ = nullptr;
    QPushButton* selectDir_ = nullptr;
    QListWidget* files_ = nullptr;
    QWidget* refPanel_ = nullptr;
    QListWidget* refList_ = nullptr;
    QPushButton* refOk_ = nullptr;
    std::string workbook_;  // the chosen workbook's path
};

}  // namespace kd7
