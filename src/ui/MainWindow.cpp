#include "ui/MainWindow.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

namespace kd7 {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Grunden");
    setWindowTitle("KD7");
    resize(1024, 720);
    // The project's tool windows open as sub-windows of one document area.
    auto* area = new QMdiArea(this);
    area->setObjectName("MDIArea");
    setCentralWidget(area);
    auto* file = menuBar()->addMenu("&Arkiv");
    file->setObjectName("MNUFile");
    auto* quit = file->addAction("&Avsluta");
    quit->setObjectName("MNUFile_exit");
    connect(quit, &QAction::triggered, this, &QWidget::close);
    statusBar()->showMessage("KD7 " KD7_VERSION);
}

}  // namespace kd7
