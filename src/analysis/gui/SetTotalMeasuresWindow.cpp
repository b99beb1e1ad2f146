#include "analysis/gui/SetTotalMeasuresWindow.h"

#include "session/ProjectSession.h"
#include "ui_AdminFavorits.h"
#include "ui_Set_totalmeasures.h"

#include <QFrame>
#include <QMenuBar>
#include <QSignalBlocker>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

}  // namespace

Set_totalmeasures::Set_totalmeasures(ProjectSession& session, std::function<std::string(int)> text, QWidget* parent)
    : QDialog(parent),
      form_(session, text),
      panel_(form_.favourites(), session.services().ui, text),
      ui_(std::make_unique<Ui::Set_totalmeasures>()),
      adm_(std::make_unique<Ui::AdminFavorits>()) {
    ui_->setupUi(this);
    auto* bar = new QMenuBar(this);
    bar->setNativeMenuBar(false);
    layout()->setMenuBar(bar);
    QMenu* file = bar->addMenu("Arkiv");
    file->setObjectName("mnuArkiv");
    auto add = [this](QMenu* m, const char* name, const char* caption, auto slot) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(file, "mnuLoad", "Hämta Åtgärdspaket", [this] {
        if (LoadTemplate(form_.analysis(), form_.context())) fillList();
    });
    add(file, "Mnusave", "Spara Åtgärdspaket", [this] {
        std::string caption;
        if (SaveTemplate(form_.analysis(), form_.context(), &caption) && !caption.empty()) setWindowTitle(Q(caption));
    });
    add(file, "MnusaveAs", "Spara Åtgärdspaket som ...", [this] {
        std::string caption;
        if (SaveTemplateAs(form_.analysis(), form_.context(), &caption)) setWindowTitle(Q(caption));
    });
    favMenu_ = bar->addMenu("Favoriter");
    favMenu_->setObjectName("mnuFav");
    fillFavouritesMenu();

    // The panel lies over the window's top left corner while it is open.
    admin_ = new QFrame(this);
    adm_->setupUi(static_cast<QFrame*>(admin_));
    admin_->hide();
    auto& a = *adm_;
    connect(a.FavoritLista, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        panel_.Focus(FavouritesPanel::kList);
        panel_.ClickList(adm_->FavoritLista->row(item));
        refreshPanel();
    });
    for (int i : {0, 1}) {
        QRadioButton* o = i == 0 ? a.FavAdmOption_0 : a.FavAdmOption_1;
        connect(o, &QRadioButton::clicked, this, [this, i] {
            panel_.Focus(FavouritesPanel::kOption);
            panel_.ClickOption(i);
            refreshPanel();
        });
    }
    connect(a.FavÅText, &QLineEdit::textEdited, this, [this](const QString& t) {
        panel_.Focus(FavouritesPanel::kName);
        panel_.NameChanged(S(t));
    });
    connect(a.FavÅText, &QLineEdit::editingFinished, this, [this] {
        if (!admin_->isVisible()) return;
        panel_.Enter();
        refreshPanel();
    });
    connect(a.FileName2, &QLineEdit::textEdited, this, [this](const QString& t) {
        panel_.Focus(FavouritesPanel::kFile);
        panel_.FileChanged(S(t));
    });
    connect(a.FileName2, &QLineEdit::returnPressed, this, [this] {
        panel_.Enter();
        refreshPanel();
    });
    connect(a.StdÅtgärdslist, &QComboBox::activated, this, [this](int i) {
        panel_.Focus(FavouritesPanel::kStandard);
        panel_.StandardClicked(i);
        refreshPanel();
    });
    connect(a.SelFile, &QPushButton::clicked, this, [this] {
        panel_.PickFile(form_.context());
        refreshPanel();
    });
    connect(a.AddFav, &QPushButton::clicked, this, [this] {
        panel_.Add();
        refreshPanel();
    });
    connect(a.DeleteFavorit, &QPushButton::clicked, this, [this] {
        panel_.Delete();
        refreshPanel();
    });
    connect(a.reset, &QPushButton::clicked, this, [this] {
        panel_.Reset();
        refreshPanel();
    });
    connect(a.AdminFavoritsClose, &QPushButton::clicked, this, [this] {
        panel_.Close();
        refreshPanel();
        fillFavouritesMenu();
    });

    connect(ui_->Command1, &QPushButton::clicked, this, [this] {
        if (form_.LoadTemplate()) fillList();
    });
    connect(ui_->Implement, &QPushButton::clicked, this, [this] { apply(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    fillList();
}

Set_totalmeasures::~Set_totalmeasures() = default;

void Set_totalmeasures::fillList() {
    ui_->Check1->clear();
    for (const std::string& e : form_.Entries()) {
        auto* item = new QListWidgetItem(Q(e), ui_->Check1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void Set_totalmeasures::fillFavouritesMenu() {
    favMenu_->clear();
    const FavouriteList& f = form_.favourites();
    for (std::size_t i = 0; i < f.size(); ++i) {
        QAction* a = favMenu_->addAction(Q(f[i].name));
        a->setObjectName(QString("mnuSubItem_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] {
            if (i >= form_.favourites().size()) return;
            admin_->hide();
            const FavouriteOutcome out = ApplyFavourite(form_.analysis(), form_.favourites()[i], form_.context());
            if (out.caption) setWindowTitle(Q(*out.caption));
            if (out.countStep) fillList();
        });
    }
    favMenu_->addSeparator();
    QAction* admin = favMenu_->addAction("Administrera");
    admin->setObjectName("MNUAdminFavorits");
    connect(admin, &QAction::triggered, this, [this] {
        panel_.Open();
        refreshPanel();
    });
}

void Set_totalmeasures::refreshPanel() {
    const FavouritesPanel::View& v = panel_.view();
    auto& a = *adm_;
    {
        const QSignalBlocker b1(a.FavoritLista), b2(a.StdÅtgärdslist), b3(a.FavÅText), b4(a.FileName2);
        a.FavoritLista->clear();
        for (const std::string& n : v.list) a.FavoritLista->addItem(Q(n));
        a.FavoritLista->setCurrentRow(v.listIndex);
        a.StdÅtgärdslist->clear();
        for (const std::string& n : v.standards) a.StdÅtgärdslist->addItem(Q(n));
        a.StdÅtgärdslist->setCurrentIndex(v.standardIndex);
        if (a.FavÅText->text() != Q(v.name)) a.FavÅText->setText(Q(v.name));
        if (a.FileName2->text() != Q(v.file)) a.FileName2->setText(Q(v.file));
        a.FavAdmOption_0->setChecked(v.option == 0);
        a.FavAdmOption_1->setChecked(v.option == 1);
    }
    a.StdÅtgärdslist->setVisible(v.option == 0);
    a.FileName2->setVisible(v.option == 1);
    a.SelFile->setVisible(v.option == 1);
    a.DeleteFavorit->setVisible(v.deleteVisible);
    if (v.shown) {
        // Below the menus, as wide as the window.
        const QWidget* bar = layout()->menuBar();
        admin_->setGeometry(0, bar ? bar->height() : 0, width(), admin_->sizeHint().height());
        admin_->raise();
        admin_->show();
    } else {
        admin_->hide();
    }
}

void Set_totalmeasures::apply() {
    std::vector<bool> ticked;
    for (int i = 0; i < ui_->Check1->count(); ++i) {
        QListWidgetItem* item = ui_->Check1->item(i);
        const bool on = item->checkState() == Qt::Checked;
        ticked.push_back(on);
        if (on) item->setBackground(QColor(0, 255, 0));
    }
    outcome_ = form_.Apply(ticked);
    accept();
}

}  // namespace kd7
