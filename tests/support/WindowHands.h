#pragma once
// What the window tests do with a window's controls as a user would, and
// what they keep of it: type into a box, press a button, take a picture of
// a window for the test output, read back a file the window wrote.
#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kd7::test {

// A file's bytes as they stand on disk (nothing where there is no file).
inline std::string FileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A file of that name in the test output folder, the folder made.
inline QString OutputFile(const QString& name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    return QString(KD7_TEST_OUTPUT_DIR) + "/" + name;
}

// A picture of the window in the test output folder.
inline void Shot(QWidget& w, const char* name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    // Shown and hidden panels are placed by the layout first.
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name)) << name;
}

template <typename W>
W* Child(QWidget& w, const char* name) {
    auto* c = w.findChild<W*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// The box's text replaced by typing, and the focus moved on so the box
// takes what was typed.
inline void Type(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    // Key clicks know only ASCII; other names are set as a paste would.
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() < 128;
    if (ascii)
        QTest::keyClicks(box, text);
    else
        box->setText(text);
    box->clearFocus();
}

// The box's text replaced by typing; the focus stays in the box.
inline void KeyIn(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

// The named box of the window, shown, its text replaced by typing.
inline void Type(QWidget& w, const char* box, const QString& text) {
    auto* e = w.findChild<QLineEdit*>(box);
    ASSERT_NE(e, nullptr) << box;
    ASSERT_TRUE(e->isVisible()) << box;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

// The named box's text set as a paste would.
inline void Set(QWidget& w, const char* box, const char* text) {
    auto* e = w.findChild<QLineEdit*>(box);
    ASSERT_NE(e, nullptr) << box;
    e->setText(text);
}

// A click on the named button, which must be shown and enabled; what the
// click posts is handled before the test goes on.
// A click with the mouse on an option's or box's mark, as a user gives it;
// what the click posts is handled before the test goes on.
inline void PressMark(QAbstractButton* b) {
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    QCoreApplication::processEvents();
}

inline void Press(QWidget& w, const char* button) {
    auto* b = w.findChild<QAbstractButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isVisible()) << button;
    ASSERT_TRUE(b->isEnabled()) << button;
    // Option and check boxes take a click on their mark or text only.
    const bool mark = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, mark ? QPoint(6, b->height() / 2) : QPoint());
    QCoreApplication::processEvents();
}

}  // namespace kd7::test
