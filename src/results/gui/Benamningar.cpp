/*
 * Edits the program's custom names in a dialog whose widgets are looked up by numbered object
 * names. The constructor copies the names into the fields; OK reads the fields back and applies
 * them, and Standard puts the standard names in place instead. Both go through store, which
 * reports a failure and emits `changed`.
 */
#include "results/gui/Benamningar.h"

#include "ui_Benamningar.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Benamningar::Benamningar(BenämningarClass& names, std::function<void(const std::string&)> failed, QWidget* parent)
    : QDialog(parent), names_(names), failed_(std::move(failed)), ui_(std::make_unique<Ui::Benamningar>()) {
    ui_->setupUi(this);
    setObjectName("Benämningar");
    // A copy of the names: typing touches only the widgets, so Cancel can simply close the dialog.
    const CustomNamesForm f = CustomNamesForm::Of(names_);
    for (int i = 0; i < CustomNamesForm::kNamed; ++i) {
        // The form must contain a widget for each index with exactly this name and type, as the
        // lookup result is used directly.
        findChild<QLineEdit*>(QString("Name_%1").arg(i))->setText(Q(f.names[static_cast<std::size_t>(i)]));
        findChild<QCheckBox*>(QString("ChangeAll_%1").arg(i))->setChecked(f.changeAll[static_cast<std::size_t>(i)]);
    }
    for (int j = 0; j < CustomNamesForm::kFree; ++j) {
        findChild<QLineEdit*>(QString("Replaced_%1").arg(j))->setText(Q(f.replaced[static_cast<std::size_t>(j)]));
        findChild<QLineEdit*>(QString("Replacement_%1").arg(j))->setText(Q(f.replacement[static_cast<std::size_t>(j)]));
    }
    connect(ui_->OK, &QPushButton::clicked, this, [this] {
        // Read afresh at the click; the outer `f` holds the values from opening.
        const CustomNamesForm f = form();
        if (store([&] { f.Apply(names_); })) accept();
    });
    connect(ui_->Standard, &QPushButton::clicked, this, [this] {
        if (store([&] { UseStandardNames(names_); })) accept();
    });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where Ui::Benamningar is a complete type, as the unique_ptr needs to delete it.
Benamningar::~Benamningar() = default;

CustomNamesForm Benamningar::form() const {
    CustomNamesForm f;
    for (int i = 0; i < CustomNamesForm::kNamed; ++i) {
        f.names[static_cast<std::size_t>(i)] = findChild<QLineEdit*>(QString("Name_%1").arg(i))->text().toStdString();
        f.changeAll[static_cast<std::size_t>(i)] = findChild<QCheckBox*>(QString("ChangeAll_%1").arg(i))->isChecked();
    }
    for (int j = 0; j < CustomNamesForm::kFree; ++j) {
        f.replaced[static_cast<std::size_t>(j)] = findChild<QLineEdit*>(QString("Replaced_%1").arg(j))->text().toStdString();
        f.replacement[static_cast<std::size_t>(j)] =
            findChild<QLineEdit*>(QString("Replacement_%1").arg(j))->text().toStdString();
    }
    return f;
}

// Returns true on both paths, so OK and Standard close the dialog even after a failure has been
// reported. Listeners to `changed` run before the dialog closes.
bool Benamningar::store(const std::function<void()>& write) {
    try {
        write();
    } catch (const std::exception& e) {
        // The names stay in the program; the file is what failed.
        if (failed_) failed_(e.what());
        emit changed();
        return true;
    }
    emit changed();
    return true;
}

}  // namespace kd7
