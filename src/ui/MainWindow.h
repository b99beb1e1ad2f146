#pragma once
// The main window: menus and the project's windows live here.
#include <QMainWindow>

namespace kd7 {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace kd7
