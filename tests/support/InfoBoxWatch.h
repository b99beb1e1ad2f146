#pragma once
// The program's information box (nci_box) opened by a press: it is modal,
// so its text and heading are read by a timer while it is up, and its
// button then closes it. Arm the watch before the press.
#include <QApplication>
#include <QLabel>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>

namespace kd7::test {

struct InfoBoxWatch {
    QString shown, heading;
    QTimer timer;
    InfoBoxWatch() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != "nci_box") return;
            timer.stop();
            shown = modal->findChild<QPlainTextEdit*>("Ifotxt")->toPlainText();
            heading = modal->findChild<QLabel*>("Label1")->text();
            QTest::mouseClick(modal->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
        });
        timer.start();
    }
};

}  // namespace kd7::test
