#pragma once
// The choice box (Fixit) opened by a press: it is modal, so a timer reads
// its text while it is up and clicks an option. The answers are taken in
// order, then `otherwise` (option 0 unless told: the first repair); -1
// closes the box without a choice. Arm the watch before the press.
#include <QApplication>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <deque>

namespace kd7::test {

struct FixitWatch {
    struct Asked {
        QString text, title;
        QStringList shown;  // the options shown, by index; "" where hidden
    };
    std::deque<int> answers;
    int otherwise = 0;
    QList<Asked> asked;
    QTimer timer;
    FixitWatch() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != "Fixit" || !modal->isVisible()) return;
            Asked a;
            a.text = modal->findChild<QLabel*>("Texts")->text();
            a.title = modal->windowTitle();
            for (int i = 0; i < 5; ++i) {
                auto* b = modal->findChild<QPushButton*>(QString("Select_%1").arg(i));
                a.shown << (b && !b->isHidden() ? b->text() : QString());
            }
            asked << a;
            int answer = otherwise;
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            if (answer < 0) {
                modal->close();
                return;
            }
            QTest::mouseClick(modal->findChild<QPushButton*>(QString("Select_%1").arg(answer)), Qt::LeftButton);
        });
        timer.start();
    }
};

}  // namespace kd7::test
