#include "settings/gui/ScheduleEditorWindow.h"

#include "platform/gui/QtDrawingSurface.h"
#include "ui_ScheduleEditorWindow.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QHeaderView>
#include <QTableWidgetItem>

#include <cmath>
#include <tuple>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ScheduleEditorWindow::ScheduleEditorWindow(ScheduleEditModel model, UserDialogs& ui,
                                           std::function<std::string(int)> text, QWidget* parent)
    : QDialog(parent), model_(std::move(model)), ui_(ui), text_(std::move(text)),
      form_(std::make_unique<Ui::ScheduleEditorWindow>()) {
    form_->setupUi(this);
    if (text_) {
        const auto set = [this](auto* w, int n) {
            const std::string t = text_(n);
            if (!t.empty()) w->setText(QString::fromStdString(t));
        };
        set(form_->LaggTill, 9254);
        set(form_->TaBort, 9255);
        set(form_->Sortera, 9256);
    }
    setWindowTitle(Q(model_.Caption(text_)));
    // A fan runs in states: chosen from a list, not typed.
    const bool fan = model_.IsFan();
    form_->Varde->setVisible(!fan);
    form_->FanState->setVisible(fan);
    if (fan) {
        const Shema& s = model_.Working();
        const auto state = [this](float v) { return Q(model_.ValueText(v, text_)); };
        form_->FanState->addItem(state(0), 0.0);
        if (model_.TwoSpeeds()) form_->FanState->addItem(state(0.5f), 0.5);
        form_->FanState->addItem(state(1), 1.0);
        form_->FanState->setCurrentIndex(form_->FanState->count() - 1);
        form_->Label12->setText(state(1) + ": " + QString::number(s.VagHel, 'g', 4) + " l/s m²");
        if (model_.TwoSpeeds())
            form_->Label13->setText(state(0.5f) + ": " + QString::number(s.VagHalv, 'g', 4) + " l/s m²");
    }
    form_->Lista->horizontalHeader()->setStretchLastSection(true);
    form_->Lista->verticalHeader()->setVisible(false);
    // The error and help boxes close themselves after a second.
    for (auto [box, timer, colour] : {std::tuple{form_->ErrorViewSh, &errorTimer_, QColor(255, 192, 192)},
                                      std::tuple{form_->HelpRuta, &helpTimer_, QColor(255, 255, 192)}}) {
        QPalette p = box->palette();
        p.setColor(QPalette::Window, colour);
        box->setPalette(p);
        box->hide();
        timer->setSingleShot(true);
        timer->setInterval(1000);
        connect(timer, &QTimer::timeout, box, &QWidget::hide);
    }
    form_->GrafFolder->installEventFilter(this);
    connect(form_->LaggTill, &QPushButton::clicked, this, [this] { Add_Click(); });
    connect(form_->TaBort, &QPushButton::clicked, this, [this] { Remove_Click(); });
    connect(form_->Sortera, &QPushButton::clicked, this, [this] { Sort_Click(); });
    form_->Namn->setText(Q(model_.Working().Namn));
    connect(form_->Namn, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_.Working().Namn = t.toStdString(); });
    connect(form_->OK_knapp, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(form_->cancel_knapp, &QPushButton::clicked, this, [this] { reject(); });
    // The raw fields follow the selected row.
    connect(form_->Lista, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (row < 0 || row > model_.Ntal() + 1) return;
        const float time = row == model_.Ntal() + 1 ? 1440.0f : model_.Time(row);
        form_->Tid->setText(Q(ScheduleEditModel::Klockslag(static_cast<int>(time))));
        form_->Varde->setText(Q(ScheduleEditModel::ShownValue(model_.Value(row))));
        const int state = form_->FanState->findData(static_cast<double>(model_.Value(row)));
        if (state >= 0) form_->FanState->setCurrentIndex(state);
    });
    Fill();
}

ScheduleEditorWindow::~ScheduleEditorWindow() {
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void ScheduleEditorWindow::Fill() {
    QTableWidget* list = form_->Lista;
    const QSignalBlocker block(list);
    const int n = model_.Ntal();
    list->setRowCount(n + 2);
    for (int i = 0; i <= n + 1; ++i) {
        const int minutes = i == n + 1 ? 1440 : static_cast<int>(model_.Time(i));
        auto* t = new QTableWidgetItem(QString::fromStdString(ScheduleEditModel::Klockslag(minutes)));
        // Midnight and the end of day are fixed.
        if (i == 0 || i == n + 1) t->setBackground(QColor(255, 255, 0));
        list->setItem(i, 0, t);
        list->setItem(i, 1, new QTableWidgetItem(Q(model_.ValueText(model_.Value(i), text_))));
    }
    form_->TaBort->setEnabled(n != 0);
    form_->Sortera->setVisible(n >= 2);
    form_->SortMark->setVisible(n >= 2);
    QPalette p = form_->SortMark->palette();
    p.setColor(QPalette::Window, model_.InOrder() ? QColor(192, 192, 192) : QColor(255, 0, 0));
    form_->SortMark->setPalette(p);
    // A schedule without height (every value 0) leaves the diagram as it was.
    if (model_.Draw(form_->GrafFolder->surface(), text_)) form_->GrafFolder->refresh();
}

bool ScheduleEditorWindow::typedValue(float& value) const {
    if (!model_.IsFan()) return ScheduleEditModel::ParseValue(form_->Varde->text().toStdString(), value);
    value = static_cast<float>(form_->FanState->currentData().toDouble());
    return form_->FanState->currentIndex() >= 0;
}

void ScheduleEditorWindow::error(int textNumber) {
    form_->ErrorViewSh->setText(Q(text(textNumber)));
    form_->ErrorViewSh->show();
    form_->ErrorViewSh->raise();
    errorTimer_.start();
}

void ScheduleEditorWindow::ShowHelp() {
    form_->HelpRuta->setText(Q(text(2318)));
    form_->HelpRuta->show();
    form_->HelpRuta->raise();
    helpTimer_.start();
}

bool ScheduleEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_->GrafFolder && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        ShowHelp();
    return QDialog::eventFilter(watched, event);
}

void ScheduleEditorWindow::Add_Click() {
    float value = 0;
    if (!typedValue(value)) return error(9257);
    if (const int refused = model_.AddChange(form_->Tid->text().toStdString(), value)) return error(refused);
    Fill();
}

void ScheduleEditorWindow::Remove_Click() {
    if (model_.RemoveChange(form_->Lista->currentRow())) Fill();
}

void ScheduleEditorWindow::Sort_Click() {
    model_.Sort();
    Fill();
}

void ScheduleEditorWindow::OK_Click() {
    const auto result = model_.Accept([this] { return ui_.yes(text(ScheduleEditModel::TextOutOfOrder), "", true); });
    if (result == ScheduleEditModel::AcceptResult::Refused)
        ui_.message(text(ScheduleEditModel::TextCannotCorrect), "", MessageIcon::Warning);
    if (result != ScheduleEditModel::AcceptResult::Accepted) {
        Fill();
        return;
    }
    if (accepted) accepted(model_);
    accept();
}

ScheduleEditorWindow* OpenFanScheduleEditor(ShemaGrupp& group, int userDay, const FanLevels& levels, UserDialogs& ui,
                                            std::function<std::string(int)> text, QWidget* parent,
                                            std::function<void()> stored) {
    auto* w = new ScheduleEditorWindow(ScheduleEditModel::ForFan(group, userDay, levels, text), ui, text, parent);
    w->setObjectName("ScheduleEditorWindow");
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->accepted = [&group, &ui, text, stored = std::move(stored)](const ScheduleEditModel& edited) {
        ShemaGruppMessages msg{ui, text};
        edited.StoreInto(group, msg);
        if (stored) stored();
    };
    w->open();
    return w;
}

}  // namespace kd7
