#include "ui/MainWindow.h"

#include <QMenuBar>
#include <QStatusBar>

namespace kd7 {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Grunden");
    setWindowTitle("KD7");
    resize(1024, 720);
    auto* file = menuBar()->addMenu("&Arkiv");
    file->setObjectName("MNUFile");
    auto* quit = file->addAction("&Avsluta");
    quit->setObjectName("MNUFile_exit");
    connect(quit, &QAction::triggered, this, &QWidget::close);
    statusBar()->showMessage("KD7 " KD7_VERSION);
}

}  // namespace kd7
