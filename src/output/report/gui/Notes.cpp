/*
 * Shows a dialog that edits a project's notes in one of two boxes, TextBlock for plain text and
 * TextBox for rich text, with one of them visible at a time. The constructor builds the menus,
 * boxes and formatting panel, connects their signals, and has loadNotes fill the box that fits the
 * stored kind. The check mark on AdvancedNotes_ is the shared state that tells the kind: sign
 * insertion, storing, the panel's OK and printing read it through formatted(). The project is
 * written in accept() through StoreNotes, while import, export and picture insertion work between
 * TextBox and files the user picks.
 */
#include "output/report/gui/Notes.h"

#include "files/FileState.h"
#include "output/report/ProjectNotes.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/RtfDocument.h"
#include "platform/UserDialogs.h"
#include "platform/gui/PrintRTF.h"
#include "platform/gui/RtfTextDocument.h"
#include "simulation/project/ProjectRecord.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QVBoxLayout>

namespace kd7 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
// The position in this table is the row in cmbFontColor, so the table and the addItems call in
// buildFormatPanel must change together. The values are 0xRRGGBB without alpha, which is why
// showFormatPanel masks the alpha away before comparing.
constexpr std::uint32_t kColours[4] = {0x000000, 0x0000FF, 0xFF0000, 0x00FF00};  // black, blue, red, green

std::string RtfOf(const QTextDocument& d) { return WriteRtf(RtfFromTextDocument(d)); }
}  // namespace

std::string Notes::said(int n, const char* builtIn) const { return TextOrDefault(s_.text, n, builtIn); }

// Two language texts are combined: the reason for the fault, and the sentence whose %1 takes that
// reason. The switch has no default, so a new RtfFault value needs a case here; without one, `why`
// stays empty and the sentence has no reason after its colon.
std::string Notes::unreadable(RtfFault fault) const {
    std::string why;
    switch (fault) {
        case RtfFault::NotRtf: why = said(19712, "Filen är inte en RTF-fil (formaterad text)."); break;
        case RtfFault::TooDeep: why = said(19713, "Filens grupper ligger för djupt i varandra."); break;
        case RtfFault::ClosedUnopened: why = said(19714, "Filen stänger en grupp som aldrig öppnats."); break;
        case RtfFault::TextOutside: why = said(19715, "Filen har text utanför sina grupper."); break;
        case RtfFault::CutShort: why = said(19716, "Filen slutar innan dess grupper stängts: den är avkortad."); break;
    }
    return TextWith(s_.text, 19612, "Anteckningsfilen kan inte läsas: %1", {why});
}

// Captions are language texts; the design's own caption where the language has none.
QString Notes::caption(int n, const char* fallback) const {
    // A text that starts with '<' counts as missing, like an empty one. The empty test has to come
    // first, since front() may not be called on an empty string.
    const std::string t = s_.text ? s_.text(n) : std::string();
    return QString::fromStdString(t.empty() || t.front() == '<' ? std::string(fallback) : t);
}

Notes::Notes(NotesServices services, QWidget* parent) : QDialog(parent), s_(std::move(services)) {
    setObjectName("Notes");
    setWindowTitle(caption(6159, "Anteckningar"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    QMenu* file = bar->addMenu(caption(9196, "&Arkiv"));
    QAction* open = file->addAction(caption(9197, "&Öppna"));
    open->setObjectName("MNUOpen");
    QAction* saveAs = file->addAction(caption(9198, "Spara so&m ..."));
    saveAs->setObjectName("MnusaveAs");
    QAction* print = file->addAction(caption(9199, "Skriv &ut"));
    print->setObjectName("MNUPrint");
    file->addSeparator();
    QAction* cancel = file->addAction(caption(9227, "&Avbryt"));
    cancel->setObjectName("MNUCancel");
    QMenu* edit = bar->addMenu(caption(9228, "&Redigera"));
    QAction* link = edit->addAction(caption(9229, "&Infoga länkat objekt"));
    link->setObjectName("MNUInsertLink");
    QMenu* format = edit->addMenu(caption(9230, "Formatering"));
    AdvancedNotes_ = format->addAction(caption(9231, "Formatrerade antecningar med bilder (separat fil)"));
    AdvancedNotes_->setObjectName("AdvancedNotes_");
    SimpleNotes_ = format->addAction(caption(9232, "Text anteckningar"));
    SimpleNotes_->setObjectName("SimpleNotes_");
    // The two items are checkable but belong to no exclusive action group. A click flips the
    // clicked item by itself before triggered is emitted, so setFormat sets both marks again; that
    // also keeps an already checked item checked when it is clicked.
    for (QAction* a : {AdvancedNotes_, SimpleNotes_}) a->setCheckable(true);
    QMenu* special = edit->addMenu(caption(9233, "Specialtecken"));
    const char* signs[5][2] = {{"°", "° (grad tecken)"},       {"²", "² (kvadrat tecken)"},
                               {"³", "³ (kubik tecken)"},      {"±", "± (plusminus tecken)"},
                               {"½", "½ (halv tecken)"}};
    // The captions are the texts 14690 to 14694 in the order of the table. The sign is captured by
    // copy because the lambda runs long after this loop has ended, and formatted() is asked at the
    // click, so the sign goes into the box in use at that moment.
    for (int i = 0; i < 5; ++i) {
        QAction* a = special->addAction(caption(14690 + i, signs[i][1]));
        a->setObjectName(QString("MNUSpecialSign_%1").arg(i));
        const QString sign = QString::fromUtf8(signs[i][0]);
        connect(a, &QAction::triggered, this, [this, sign] {
            if (formatted()) TextBox->textCursor().insertText(sign);
            else TextBlock->textCursor().insertText(sign);
        });
    }

    // Both boxes are made without a parent; adding them to the layout makes the dialog their
    // parent, and with that their owner. They live as long as the window does, and a change of
    // kind only shows one and hides the other.
    TextBlock = new QPlainTextEdit;
    TextBlock->setObjectName("TextBlock");
    TextBox = new QTextEdit;
    TextBox->setObjectName("TextBox");
    TextBox->setAcceptRichText(true);
    // With this policy a right-click emits customContextMenuRequested in place of opening the
    // box's own menu. That signal is what opens the formatting panel.
    TextBox->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(TextBlock);
    layout->addWidget(TextBox);

    // Called between adding the boxes and adding the button row, so the panel appears between them
    // in the layout.
    QPushButton* okForm = buildFormatPanel(layout);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok = new QPushButton(caption(16, "OK"));
    ok->setObjectName("ok");
    Cancel = new QPushButton(caption(5020, "Avbryt"));
    Cancel->setObjectName("Cancel");
    buttons->addWidget(ok);
    buttons->addWidget(Cancel);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &Notes::accept);
    connect(Cancel, &QPushButton::clicked, this, &Notes::reject);
    connect(cancel, &QAction::triggered, this, &Notes::reject);
    connect(AdvancedNotes_, &QAction::triggered, this, [this] { setFormat(true); });
    connect(SimpleNotes_, &QAction::triggered, this, [this] { setFormat(false); });
    connect(open, &QAction::triggered, this, &Notes::importFile);
    connect(saveAs, &QAction::triggered, this, &Notes::saveAs);
    connect(link, &QAction::triggered, this, &Notes::insertPicture);
    connect(print, &QAction::triggered, this, [this] {
        if (s_.print) s_.print([this](QtDrawingSurface& page) { printOn(page); });
    });
    connect(TextBox, &QWidget::customContextMenuRequested, this, &Notes::showFormatPanel);
    connect(okForm, &QPushButton::clicked, this, &Notes::applyFormatPanel);

    // Runs last because it sets text, check marks and visibility on widgets that the lines above
    // create.
    loadNotes();
    resize(640, 480);
}

// The formatting panel, opened by a right-click in the formatted box; returns its OK.
QPushButton* Notes::buildFormatPanel(QVBoxLayout* layout) {
    FormPic = new QWidget;
    FormPic->setObjectName("FormPic");
    auto* fl = new QGridLayout(FormPic);
    cmbFontName = new QComboBox;
    cmbFontName->setObjectName("cmbFontName");
    cmbFontName->addItems(QFontDatabase::families());
    cmbFontSize = new QComboBox;
    cmbFontSize->setObjectName("cmbFontSize");
    // The sizes are 8, 10, 12 up to 72. Text of size 11 has no row here, so the panel opens with
    // no size chosen, and its OK then leaves the size of the text as it is.
    for (int s = 8; s <= 72; s += 2) cmbFontSize->addItem(QString::number(s));
    cmbFontColor = new QComboBox;
    cmbFontColor->setObjectName("cmbFontColor");
    cmbFontColor->addItems({caption(9243, "Black"), caption(9244, "Blue"), caption(9245, "Red"), caption(9246, "Green")});
    AlignmentBox = new QComboBox;
    AlignmentBox->setObjectName("Alignment");
    // The row order left, right, centre is relied on twice: by the indexes 0, 1 and 2 in
    // showFormatPanel and by the align table in applyFormatPanel.
    AlignmentBox->addItems({caption(9240, "Vänsterjusterat"), caption(9241, "Högerjusterat"), caption(9242, "Centerat")});
    Bold = new QCheckBox(caption(9235, "Fet"));
    Italic = new QCheckBox(caption(9236, "Kursiv"));
    Underline = new QCheckBox(caption(9237, "Understruken"));
    Strikethrue = new QCheckBox(caption(9238, "Genomstryken"));
    Bullet = new QCheckBox(caption(9239, "Lista"));
    int col = 0;
    for (auto [box, name] : {std::pair{Bold, "Bold"}, std::pair{Italic, "Italic"}, std::pair{Underline, "Underline"},
                             std::pair{Strikethrue, "Strikethrue"}, std::pair{Bullet, "Bullet"}}) {
        box->setObjectName(name);
        box->setTristate(true);
        fl->addWidget(box, 0, col++);
    }
    fl->addWidget(cmbFontName, 1, 0, 1, 2);
    fl->addWidget(cmbFontSize, 1, 2);
    fl->addWidget(new QLabel(caption(9234, "Teckenfärg")), 1, 3);
    fl->addWidget(cmbFontColor, 1, 4);
    fl->addWidget(AlignmentBox, 2, 0, 1, 2);
    auto* okForm = new QPushButton(caption(16, "OK"));
    okForm->setObjectName("Ok_Form");
    fl->addWidget(okForm, 2, 4);
    FormPic->hide();
    layout->addWidget(FormPic);
    return okForm;
}

// The notes as the project holds them, in the box of their kind.
void Notes::loadNotes() {
    // NotesOf needs both the record and the file state; if either callback is missing, the window
    // opens on a default ProjectNotes.
    const ProjectNotes n = s_.record && s_.files ? NotesOf(s_.record(), s_.files()) : ProjectNotes{};
    if (n.formatted && n.rtf) {
        RtfFault why = RtfFault::NotRtf;
        if (const std::optional<RtfDocument> d = ReadRtf(*n.rtf, &why)) {
            RtfToTextDocument(*d, *TextBox->document());
        } else if (s_.ui) {
            // Opened empty; the file stays as it is until OK replaces it.
            s_.ui->message(unreadable(why), said(6159, "Anteckningar"), MessageIcon::Warning);
        }
    }
    if (!n.formatted) TextBlock->setPlainText(Q(n.plain));
    // The same marks and visibility as in setFormat, but without its copying of characters between
    // the boxes, since the right box has just been filled.
    AdvancedNotes_->setChecked(n.formatted);
    SimpleNotes_->setChecked(!n.formatted);
    TextBlock->setVisible(!n.formatted);
    TextBox->setVisible(n.formatted);
}

Notes::~Notes() = default;

bool Notes::formatted() const { return AdvancedNotes_->isChecked(); }

// Runs from the two menu items. The box that is left keeps its content, and its characters replace
// those of the box that is entered. Example: a bold "Hi" crosses to the plain box as "Hi", and
// switching back puts an unformatted "Hi" into TextBox.
void Notes::setFormat(bool f) {
    AdvancedNotes_->setChecked(f);
    SimpleNotes_->setChecked(!f);
    TextBlock->setVisible(!f);
    TextBox->setVisible(f);
    // The characters cross over; formats and pictures do not.
    if (!f && !TextBox->document()->isEmpty()) TextBlock->setPlainText(TextBox->toPlainText());
    if (f && !TextBlock->document()->isEmpty()) TextBox->setPlainText(TextBlock->toPlainText());
}

void Notes::accept() {
    // With nothing to store into, OK simply closes the window.
    if (!s_.record || !s_.files) return QDialog::accept();
    const std::string stamp = s_.timeStamp ? s_.timeStamp() : std::string("00000000000000");
    const std::filesystem::path temp = s_.tempDir.empty() ? std::filesystem::temp_directory_path() : s_.tempDir;
    std::string why;
    // Both forms of the notes are handed over, together with the flag that tells which kind is in
    // use. On failure `why` holds the text to show, and the return skips both markChanged and the
    // closing.
    if (!StoreNotes(s_.record(), s_.files(), formatted(), TextBlock->toPlainText().toStdString(),
                    RtfOf(*TextBox->document()), temp, stamp, &why, s_.text)) {
        // Nothing is lost: the window stays open with the notes typed.
        if (s_.ui) s_.ui->message(why, said(6159, "Anteckningar"), MessageIcon::Warning);
        return;
    }
    if (s_.markChanged) s_.markChanged();
    QDialog::accept();
}

void Notes::importFile() {
    if (!s_.ui) return;
    if (!TextBox->document()->isEmpty() &&
        !s_.ui->yes(said(19613, "Existerande anteckningar kommer att ersättas!") + "\n" + said(19614, "Är det riktigt?"),
                    said(19615, "IMPORT AV ANTECKNINGAR"), false))
        return;
    FileChoice c;
    c.title = said(19616, "Välj textfil");
    c.filter = said(19617, "RTF filer (*.rtf)|*.rtf|Text filer (*.txt)|*.txt|Alla filer (*.*)|*.*");
    c.suggestedName = "*.rtf";
    const std::optional<std::filesystem::path> f = s_.ui->chooseFile(c);
    if (!f || f->empty()) return;
    try {
        const Bytes b = ReadFileBytes(*f);
        const std::string text(b.begin(), b.end());
        RtfFault why = RtfFault::NotRtf;
        // The content is tried as RTF before the extension matters, so a .txt file that holds RTF
        // comes in formatted. A .txt file that is not RTF is taken as UTF-8 text, and other files
        // that fail get the message with the reason.
        if (const std::optional<RtfDocument> d = ReadRtf(text, &why)) {
            RtfToTextDocument(*d, *TextBox->document());
        } else if (f->extension() == ".txt") {
            // The length is passed explicitly, so a zero byte inside the file does not end the
            // text early.
            TextBox->setPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        } else {
            s_.ui->message(unreadable(why), said(6159, "Anteckningar"), MessageIcon::Warning);
        }
    } catch (const FileError& e) {
        s_.ui->message(NotesFileFault(*f, e, false, s_.text), said(6159, "Anteckningar"), MessageIcon::Warning);
    }
}

// Exports the content of TextBox to a file of its own. The project's record is not touched and the
// project is not marked as changed.
void Notes::saveAs() {
    if (!s_.ui) return;
    FileChoice c;
    c.mode = FileChoice::Mode::Save;
    c.title = said(19616, "Välj textfil");
    c.filter = said(19617, "RTF filer (*.rtf)|*.rtf|Text filer (*.txt)|*.txt|Alla filer (*.*)|*.*");
    c.suggestedName = "*.rtf";
    std::optional<std::filesystem::path> f = s_.ui->chooseFile(c);
    if (!f || f->empty()) return;
    // A name typed without an extension gets one: "notes" becomes "notes.rtf".
    if (!f->has_extension()) f->replace_extension(".rtf");
    try {
        // The view points into the temporary string from RtfOf, which lives until this full
        // expression ends, so it is valid for the whole call but must not be kept beyond it.
        WriteFileAtomic(*f, std::string_view(RtfOf(*TextBox->document())));
    } catch (const FileError& e) {
        s_.ui->message(NotesFileFault(*f, e, true, s_.text), said(6159, "Anteckningar"), MessageIcon::Warning);
    }
}

void Notes::insertPicture() {
    if (!s_.ui) return;
    FileChoice c;
    c.title = said(19618, "Välj bildfil");
    c.filter =
        said(19619, "PNG filer (*.png)|*.png|jpg filer (*.jpg)|*.jpg|BMP filer (*.bmp)|*.bmp|Alla filer (*.*)|*.*");
    const std::optional<std::filesystem::path> f = s_.ui->chooseFile(c);
    if (!f || f->empty()) return;
    std::error_code ec;
    // The overload with an error code does not throw. A missing path and a folder both give false
    // and end in the same message.
    if (!std::filesystem::is_regular_file(*f, ec)) {
        s_.ui->message(said(19620, "Filen finns ej!"), said(19622, "Lägg in bild"));
        return;
    }
    try {
        const Bytes b = ReadFileBytes(*f);
        QTextCursor cur = TextBox->textCursor();
        if (!InsertPicture(cur, QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()))))
            s_.ui->message(said(19621, "Filen är ingen bild!"), said(19622, "Lägg in bild"));
    } catch (const FileError& e) {
        s_.ui->message(NotesFileFault(*f, e, false, s_.text), said(19622, "Lägg in bild"), MessageIcon::Warning);
    }
}

void Notes::showFormatPanel() {
    const QTextCharFormat f = TextBox->textCursor().charFormat();
    const QStringList fam = f.fontFamilies().toStringList();
    // An index of -1 leaves the list without a choice, and applyFormatPanel skips a list without a
    // choice. A font or size that is not listed is therefore not overwritten by the panel's OK.
    cmbFontName->setCurrentIndex(fam.isEmpty() ? -1 : cmbFontName->findText(fam.front()));
    cmbFontSize->setCurrentIndex(cmbFontSize->findText(QString::number(qRound(f.fontPointSize()))));
    Bold->setCheckState(f.fontWeight() >= QFont::Bold ? Qt::Checked : Qt::Unchecked);
    Italic->setCheckState(f.fontItalic() ? Qt::Checked : Qt::Unchecked);
    Underline->setCheckState(f.fontUnderline() ? Qt::Checked : Qt::Unchecked);
    Strikethrue->setCheckState(f.fontStrikeOut() ? Qt::Checked : Qt::Unchecked);
    Bullet->setCheckState(TextBox->textCursor().currentList() ? Qt::Checked : Qt::Unchecked);
    const Qt::Alignment a = TextBox->alignment();
    AlignmentBox->setCurrentIndex(a & Qt::AlignRight ? 1 : a & Qt::AlignHCenter ? 2 : 0);
    // QColor::rgb() carries full alpha, so blue arrives as 0xFF0000FF; the mask turns it into
    // 0x0000FF, which matches row 1 of kColours. Text without a colour of its own has a default
    // brush, whose colour is black, and shows as row 0.
    const std::uint32_t rgb = f.foreground().color().rgb() & 0xFFFFFFu;
    int colour = -1;
    for (int i = 0; i < 4; ++i)
        if (kColours[i] == rgb) colour = i;
    cmbFontColor->setCurrentIndex(colour);
    FormPic->show();
    // The window's own OK and Cancel give way to the panel's OK while the panel is open;
    // applyFormatPanel brings them back.
    ok->hide();
    Cancel->hide();
}

void Notes::applyFormatPanel() {
    if (formatted()) {
        // Starts with no properties set. mergeCharFormat changes just the properties that are set
        // below, so pictures of the old format such as an unlisted font survive.
        QTextCharFormat f;
        if (cmbFontName->currentIndex() >= 0) f.setFontFamilies(QStringList{cmbFontName->currentText()});
        if (cmbFontSize->currentIndex() >= 0) f.setFontPointSize(cmbFontSize->currentText().toDouble());
        // A greyed box (mixed) sets the format off for the whole selection.
        f.setFontWeight(Bold->checkState() == Qt::Checked ? QFont::Bold : QFont::Normal);
        f.setFontItalic(Italic->checkState() == Qt::Checked);
        f.setFontUnderline(Underline->checkState() == Qt::Checked);
        f.setFontStrikeOut(Strikethrue->checkState() == Qt::Checked);
        if (cmbFontColor->currentIndex() >= 0)
            f.setForeground(QColor(QRgb(kColours[cmbFontColor->currentIndex()])));
        // textCursor() returns a copy. Without a selection the merged format lives in that copy
        // and applies to what is typed next, so the copy has to be handed back with setTextCursor
        // at the end.
        QTextCursor cur = TextBox->textCursor();
        cur.mergeCharFormat(f);
        const bool bullet = Bullet->checkState() == Qt::Checked;
        if (bullet && !cur.currentList()) {
            cur.createList(QTextListFormat::ListDisc);
        } else if (!bullet && cur.currentList()) {
            QTextList* l = cur.currentList();
            // QTextList::remove adds the list's indent to the paragraph it releases. Setting the
            // indent to 0 afterwards brings the text back to the margin.
            l->remove(cur.block());
            QTextBlockFormat bf = cur.blockFormat();
            bf.setIndent(0);
            cur.setBlockFormat(bf);
        }
        const Qt::Alignment align[3] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
        if (AlignmentBox->currentIndex() >= 0) TextBox->setAlignment(align[AlignmentBox->currentIndex()]);
        TextBox->setTextCursor(cur);
        TextBox->setFocus();
    }
    FormPic->hide();
    ok->show();
    Cancel->show();
}

void Notes::printOn(QtDrawingSurface& page) {
    // Plain notes are printed as the formatted box would show them.
    if (!formatted()) TextBox->setPlainText(TextBlock->toPlainText());
    // The last two arguments come to 8500 and 19000: the same 1500 and 3000 that begin the area
    // are taken off 10000 and 22000.
    Global::PrintRTF(*TextBox->document(), page, 1500, 3000, 10000 - 1500, 22000 - 3000);
}

}  // namespace kd7
