#include "model/envelope/gui/sketch/EasyInput.h"

#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui_EasyInput.h"

#include <QApplication>

#include <charconv>
#include <cmath>
#include <optional>

namespace kd7 {

namespace {
// A dimension typed with either decimal sign; nothing unless a positive number.
std::optional<double> Dimension(const QString& typed) {
    std::string t = typed.trimmed().toStdString();
    for (char& c : t)
        if (c == ',') c = '.';
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v) || v <= 0 ||
        v > 1.0e5)
        return std::nullopt;
    return v;
}
}  // namespace

EasyInput::EasyInput(ProjectSession& session, std::filesystem::path library, kd7::Texts text,
                     std::function<void()> started, QWidget* parent)
    : QDialog(parent),
      session_(session),
      text_(std::move(text)),
      started_(std::move(started)),
      library_(std::move(library), {session.services().ui, text_}),
      form_(std::make_unique<Ui::EasyInput>()) {
    form_->setupUi(this);
    form_->I_BuildingLength->setText("40");
    form_->I_BuildingWidth->setText("20");
    form_->I_BuildingHeight->setText("3");
    connect(form_->I_Type, &QListWidget::currentRowChanged, this, [this] { fillConstructions(); });
    connect(form_->I_Constr, &QListWidget::currentRowChanged, this, [this] { showConstruction(); });
    connect(form_->I_Advanced, &QCheckBox::toggled, this, [this](bool on) { setEditMode(on); });
    connect(form_->NewType, &QPushButton::clicked, this, [this] { openPanel(1); });
    connect(form_->AddB, &QPushButton::clicked, this, [this] { openPanel(1); });
    connect(form_->EditTyp, &QPushButton::clicked, this, [this] { openPanel(2); });
    connect(form_->SubType, &QPushButton::clicked, this, [this] { openPanel(3); });
    connect(form_->NewCon, &QPushButton::clicked, this, [this] { openPanel(4); });
    connect(form_->EditCon, &QPushButton::clicked, this, [this] { openPanel(5); });
    connect(form_->SubCon, &QPushButton::clicked, this, [this] { openPanel(6); });
    connect(form_->ChangeOk, &QPushButton::clicked, this, [this] { panelOk(); });
    connect(form_->ChangeCancel, &QPushButton::clicked, this, [this] {
        mode_ = 0;
        form_->ChangeMenu->hide();
    });
    connect(form_->StoreData, &QPushButton::clicked, this, [this] {
        if (type().isEmpty() || construction().isEmpty()) return;
        library_.StoreData(type().toStdString(), construction().toStdString(),
                           [this](const std::filesystem::path& f) { return session_.WriteCopyTo(f); });
    });
    connect(form_->StoreInfo, &QPushButton::clicked, this, [this] {
        if (type().isEmpty() || construction().isEmpty()) return;
        library_.StoreDescription(type().toStdString(), construction().toStdString(),
                                  form_->I_Info->toPlainText().toStdString());
    });
    connect(form_->ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(form_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
    setEditMode(form_->I_Advanced->isChecked());
    fillTypes();
}

EasyInput::~EasyInput() = default;

std::string EasyInput::say(int n, const char* fallback) const {
    const std::string t = text_ ? text_(n) : std::string();
    return t.empty() || t.front() == '<' ? fallback : t;
}

QString EasyInput::type() const {
    auto* i = form_->I_Type->currentItem();
    return i ? i->text() : QString();
}

QString EasyInput::construction() const {
    auto* i = form_->I_Constr->currentItem();
    return i && form_->I_Constr->isEnabled() ? i->text() : QString();
}

void EasyInput::setEditMode(bool on) {
    form_->EditFrame->setVisible(on);
}

void EasyInput::fillTypes(const QString& preferred) {
    const QSignalBlocker block(form_->I_Type);
    form_->I_Type->clear();
    for (const std::string& t : library_.Types()) form_->I_Type->addItem(QString::fromStdString(t));
    const bool none = form_->I_Type->count() == 0;
    form_->NoInfoSh->setVisible(none);
    form_->I_TypeZeroLabel->setVisible(none);
    form_->I_TypeZeroLabel->setText(none ? QString::fromStdString(say(5044, "Det finns inga typbyggnader")) : "");
    for (QPushButton* b : {form_->EditTyp, form_->SubType, form_->NewCon}) b->setEnabled(!none);
    if (!none) {
        const auto found = form_->I_Type->findItems(preferred, Qt::MatchExactly);
        form_->I_Type->setCurrentRow(found.isEmpty() ? 0 : form_->I_Type->row(found.front()));
    }
    fillConstructions();
}

void EasyInput::fillConstructions(const QString& preferred) {
    {
        const QSignalBlocker block(form_->I_Constr);
        form_->I_Constr->clear();
        if (!type().isEmpty())
            for (const std::string& c : library_.Constructions(type().toStdString()))
                form_->I_Constr->addItem(QString::fromStdString(c));
        const bool none = form_->I_Constr->count() == 0;
        form_->I_Constr->setEnabled(!none);
        form_->EditCon->setEnabled(!none);
        form_->SubCon->setEnabled(!none);
        form_->StoreData->setEnabled(!none);
        form_->StoreInfo->setEnabled(!none);
        form_->ok->setEnabled(!none);
        form_->I_ConstrZerLabel->setVisible(none && !type().isEmpty());
        form_->I_ConstrZerLabel->setText(QString::fromStdString(
            say(5058, "Inga filer hittades") + " " + (library_.Root() / type().toStdString()).string()));
        if (!none) {
            const auto found = form_->I_Constr->findItems(preferred, Qt::MatchExactly);
            form_->I_Constr->setCurrentRow(found.isEmpty() ? 0 : form_->I_Constr->row(found.front()));
        }
    }
    showConstruction();
}

void EasyInput::showConstruction() {
    const QString c = construction();
    form_->I_Info->setPlainText(
        c.isEmpty() ? QString()
                    : QString::fromStdString(library_.Description(type().toStdString(), c.toStdString())));
}

void EasyInput::openPanel(int mode) {
    mode_ = mode;
    const QString t = type(), c = construction();
    form_->ChangeName->setVisible(mode != 3 && mode != 6);
    form_->ChangeNameLabel1->clear();
    form_->ChangeNameLabel2->clear();
    auto q = [](const QString& s) { return " '" + s + "' "; };
    switch (mode) {
        case 1:
            form_->ChangeName->setText(QString::fromStdString(say(5041, "Ny typ")));
            form_->ChangeNameLabel1->setText(QString::fromStdString(say(5042, "Ange namnet på den nya typen")));
            break;
        case 2:
            form_->ChangeName->setText(t);
            form_->ChangeNameLabel1->setText(QString::fromStdString(say(5045, "Byt namn på")) + q(t) +
                                             QString::fromStdString(say(2247, "till")));
            break;
        case 3:
            form_->ChangeNameLabel2->setText(QString::fromStdString(say(5040, "Ta bort")) + q(t) +
                                             QString::fromStdString(say(5039, "")) + "?");
            break;
        case 4:
            form_->ChangeName->setText(c);
            form_->ChangeNameLabel1->setText(QString::fromStdString(say(5043, "Ny konstruktion i")) + " '" + t +
                                             "'!");
            break;
        case 5:
            form_->ChangeName->setText(c);
            form_->ChangeNameLabel1->setText(QString::fromStdString(say(5036, "Byt namn på")) + q(c) +
                                             QString::fromStdString(say(2247, "till")));
            break;
        case 6:
            form_->ChangeNameLabel2->setText(QString::fromStdString(say(5038, "Ta bort")) + q(c) +
                                             QString::fromStdString(say(5039, "")) + "?");
            break;
        default: mode_ = 0; return;
    }
    form_->ChangeMenu->show();
}

void EasyInput::panelOk() {
    const std::string n = form_->ChangeName->text().toStdString();
    const std::string t = type().toStdString(), c = construction().toStdString();
    bool done = false;
    QString typeAfter = type(), constructionAfter = construction();
    switch (mode_) {
        case 1: done = library_.NewType(n); typeAfter = QString::fromStdString(n); break;
        case 2: done = library_.RenameType(t, n); typeAfter = QString::fromStdString(n); break;
        case 3: done = library_.DeleteType(t); typeAfter.clear(); break;
        case 4:
            done = library_.NewConstruction(t, n, form_->I_Info->toPlainText().toStdString(),
                                            [this](const std::filesystem::path& f) { return session_.WriteCopyTo(f); });
            constructionAfter = QString::fromStdString(n);
            break;
        case 5: done = library_.RenameConstruction(t, c, n); constructionAfter = QString::fromStdString(n); break;
        case 6: done = library_.DeleteConstruction(t, c); constructionAfter.clear(); break;
        default: break;
    }
    // A refused name keeps the panel with what was typed; a deletion the
    // user stopped closes it.
    if (!done && mode_ != 3 && mode_ != 6) return;
    mode_ = 0;
    form_->ChangeMenu->hide();
    if (!done) return;
    fillTypes(typeAfter);
    fillConstructions(constructionAfter);
}

void EasyInput::accept() {
    const QString t = type(), c = construction();
    if (t.isEmpty() || c.isEmpty()) return;
    const auto L = Dimension(form_->I_BuildingLength->text());
    const auto W = Dimension(form_->I_BuildingWidth->text());
    const auto N = Dimension(form_->I_BuildingHeight->text());
    if (!L || !W || !N) {
        session_.services().ui.message(say(9485, "Längd, bredd och antal våningar måste vara tal större än 0."),
                                       "KD7", MessageIcon::Warning);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = session_.StartFromLibrary(library_.ProjectFile(t.toStdString(), c.toStdString()),
                                              [&](KD7module& p) { ScaleStandardBuilding(p.building, *L, *W, *N); });
    QApplication::restoreOverrideCursor();
    if (!ok) return;
    if (started_) started_();
    QDialog::accept();
}

}  // namespace kd7
