#include "analysis/combined/gui/AutoCalcWindow.h"

#include "ui_AutoCalc.h"

#include <QDir>
#include <QTimer>

namespace kd7 {

namespace fs = std::filesystem;

AutoCalc::AutoCalc(StationOptions options, SessionFactory sessions, std::function<void()> exitProgram,
                   QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::AutoCalc>()),
      station_(std::move(options), std::move(sessions)),
      exitProgram_(std::move(exitProgram)) {
    ui_->setupUi(this);
    ui_->ControlPanel->hide();
    const auto shown = [](const fs::path& p) { return p.empty() ? QStringLiteral("-") : QString::fromStdString(p.string()); };
    ui_->PlaceForInfiles->setText(shown(station_.Options().inFolder));
    ui_->PlaceForOutfiles->setText(shown(station_.Options().outFolder));
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &AutoCalc::tick);
    connect(ui_->GoButton, &QPushButton::clicked, this, [this] {
        station_.Go();
        setRunState(StationState::Processing);
        timer_->start();
    });
    connect(ui_->HaltButton, &QPushButton::clicked, this, [this] {
        timer_->stop();
        station_.Halt();
        setRunState(StationState::Stopped);
    });
    connect(ui_->Control, &QPushButton::clicked, this, [this] {
        ui_->PlaceForInfilesIn->setText(ui_->PlaceForInfiles->text() == "-" ? QString() : ui_->PlaceForInfiles->text());
        ui_->PlaceForOutfilesIn->setText(ui_->PlaceForOutfiles->text() == "-" ? QString() : ui_->PlaceForOutfiles->text());
        ui_->MainPanel->hide();
        ui_->ControlPanel->show();
    });
    const auto closePanel = [this] {
        ui_->ControlPanel->hide();
        ui_->MainPanel->show();
    };
    connect(ui_->CancelButton, &QPushButton::clicked, this, closePanel);
    connect(ui_->OkButton, &QPushButton::clicked, this, [this, closePanel, shown] {
        const fs::path in = ui_->PlaceForInfilesIn->text().trimmed().toStdString();
        const fs::path out = ui_->PlaceForOutfilesIn->text().trimmed().toStdString();
        station_.SetFolders(in, out);
        ui_->PlaceForInfiles->setText(shown(in));
        ui_->PlaceForOutfiles->setText(shown(out));
        refreshLists();
        closePanel();
    });
    const auto makeDir = [this](QLineEdit* box) {
        const QString dir = box->text().trimmed();
        if (!dir.isEmpty()) QDir().mkpath(dir);
    };
    connect(ui_->MakeInDir, &QPushButton::clicked, this, [=, this] { makeDir(ui_->PlaceForInfilesIn); });
    connect(ui_->MakeOutDir, &QPushButton::clicked, this, [=, this] { makeDir(ui_->PlaceForOutfilesIn); });
    connect(ui_->ExitButton, &QPushButton::clicked, this, [this] {
        timer_->stop();
        if (exitProgram_) exitProgram_();
    });
    station_.logged = [this](const std::string& line) { ui_->LoggList->addItem(QString::fromStdString(line)); };
    setRunState(StationState::Stopped);
    refreshLists();
}

AutoCalc::~AutoCalc() = default;

void AutoCalc::tick() {
    setRunState(StationState::Processing);
    station_.Tick();
    setRunState(station_.State());
    refreshLists();
}

void AutoCalc::setRunState(StationState s) {
    const char* lamp = "background: #c00000;";
    switch (s) {
    case StationState::Stopped:
        ui_->Activity0->setText("STOP");
        ui_->Activity1->setText("");
        break;
    case StationState::Processing:
        ui_->Activity0->setText("RUNNING");
        ui_->Activity1->setText("PROCESSING");
        lamp = "background: #e0c000;";
        break;
    case StationState::Idle:
        ui_->Activity0->setText("RUNNING");
        ui_->Activity1->setText("IDLE");
        lamp = "background: #00a000;";
        break;
    }
    ui_->RunningMode->setStyleSheet(lamp);
}

void AutoCalc::refreshLists() {
    const auto fill = [](QListWidget* list, const fs::path& dir) {
        list->clear();
        std::error_code ec;
        if (dir.empty() || !fs::is_directory(dir, ec)) return;
        QStringList names;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            names << QString::fromStdString(it->path().filename().string());
        names.sort();
        list->addItems(names);
    };
    fill(ui_->InFiles, station_.Options().inFolder);
    fill(ui_->OutFiles, station_.Options().outFolder);
}

QPushButton* AutoCalc::goButton() const { return ui_->GoButton; }
QPushButton* AutoCalc::haltButton() const { return ui_->HaltButton; }
QPushButton* AutoCalc::propertiesButton() const { return ui_->Control; }
QPushButton* AutoCalc::exitButton() const { return ui_->ExitButton; }
QPushButton* AutoCalc::okButton() const { return ui_->OkButton; }
QPushButton* AutoCalc::cancelButton() const { return ui_->CancelButton; }
QPushButton* AutoCalc::makeInDir() const { return ui_->MakeInDir; }
QPushButton* AutoCalc::makeOutDir() const { return ui_->MakeOutDir; }
QLineEdit* AutoCalc::inFolderText() const { return ui_->PlaceForInfilesIn; }
QLineEdit* AutoCalc::outFolderText() const { return ui_->PlaceForOutfilesIn; }
QLabel* AutoCalc::inFolder() const { return ui_->PlaceForInfiles; }
QLabel* AutoCalc::outFolder() const { return ui_->PlaceForOutfiles; }
QLabel* AutoCalc::activity(int i) const { return i == 0 ? ui_->Activity0 : ui_->Activity1; }
QListWidget* AutoCalc::log() const { return ui_->LoggList; }
QListWidget* AutoCalc::inFiles() const { return ui_->InFiles; }
QListWidget* AutoCalc::outFiles() const { return ui_->OutFiles; }
QWidget* AutoCalc::controlPanel() const { return ui_->ControlPanel; }

}  // namespace kd7
