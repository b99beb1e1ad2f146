/*
 * Registers the solar-cell commands in the program's command table and opens the two solar
 * windows, the results and the detail window. A command starts at a row of a static table, which
 * names the member function to run and what the command needs. That function calculates first when
 * the last results are out of date, except on the road that shows the last run as it stands. The
 * command object has to live as long as its rows, so the table keeps it.
 */
#include "solar/gui/SolarCommands.h"
#include "output/report/ReportPageSources.h"

#include "ui/commands/CommandHost.h"
#include "ui/commands/CommandTable.h"
#include "session/ProjectSession.h"
#include "print/gui/PdfPrint.h"
#include <QDialog>
#include <QMainWindow>
#include <QTimer>

#include "base/Texts.h"
#include "base/Version.h"
#include <QPrintDialog>
#include <QPrinter>
#include "print/PageForm.h"
#include "solar/gui/SolarCellDetailWindow.h"
#include "solar/gui/SolarCellWindow.h"
#include "print/plant/CollectorPage.h"
#include "printouts/PlantStatusPage.h"
#include "print/Printing.h"
#include "print/PrintChoice.h"
#include "settings/folders/Adress.h"
#include <QAction>
#include <QPushButton>
#include <QHBoxLayout>
#include <QApplication>
#include <QColorDialog>
#include <QStandardPaths>
#include <QCoreApplication>
#include <QEventLoop>
#include <QCloseEvent>
#include <QClipboard>
#include <QMimeData>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <memory>

namespace kd7 {

namespace {

class SolarCommands final : public CommandContext {
public:
    using CommandContext::CommandContext;
    void Register(CommandTable& c);
    static std::span<const CommandRow<SolarCommands>> rows();

private:
    void openSolarCells();
    void openSolarCellsAsTheyStand();
    // The solar-cell results window over the last run, and the detail window
    // with its choices kept between openings.
    QDialog* newSolarCellWindow();
    void openSolarCellDetail();
    std::shared_ptr<SolarCellDetailChoices> solarDetailChoices_ = std::make_shared<SolarCellDetailChoices>();
};

void SolarCommands::Register(CommandTable& c) { addRows(c, "solar", rows()); }

std::span<const CommandRow<SolarCommands>> SolarCommands::rows() {
    using R = SolarCommands;
    using N = CommandNeeds;
    // The second row asks for no N::Result and its function starts no calculation, so the window
    // opens over the last run even when the input has changed since. The other two functions
    // calculate when ResultsCurrent is not set.
    static constexpr CommandRow<R> kRows[] = {
        {"MNUSolarcells", &R::openSolarCells, N::Project | N::Result},
        // From the developer launcher: the window over the last run as it stands, and the detail window.
        {"SolarCell_Form", &R::openSolarCellsAsTheyStand, N::Project | N::Road},
        {"SolarCell_ShowDetail_Form", &R::openSolarCellDetail, N::Project | N::Road | N::Result},
    };
    // The returned span only points at the static table, which is why the table must not become an
    // ordinary local.
    return kRows;
}

// The solar cells of the last run; the window only reads its results.
void SolarCommands::openSolarCells() {
    // The window is built over the last run, so a stale result is calculated before the window is
    // made; with current results the window opens at once.
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("SolarCell_Form");
    showProgramWindow("SolarCell_Form", [this]() -> QDialog* { return newSolarCellWindow(); }, false);
}

void SolarCommands::openSolarCellsAsTheyStand() {
    showProgramWindow("SolarCell_Form", [this]() -> QDialog* { return newSolarCellWindow(); }, false);
}

QDialog* SolarCommands::newSolarCellWindow() {
    SolarCellWindowServices w;
    w.ui = &s_.session->services().ui;
    w.text = s_.session->services().text;
    w.print = [this](const QImage& picture) {
        // ARGB32 gives each pixel exactly 32 bits, which the copy below relies on when it reads a
        // scan line as an array of words.
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        const PageFormSources src = ReportPageSourcesOf(s_.session->project(), s_.session->files(), s_.session->run().clock());
        const std::string title = TextOrDefault(s_.session->services().text, 19700, "Solcell");
        ChoosePdfAndPrint(s_.session->services().settings, s_.session->services().ui,
                          TextOrDefault(s_.session->services().text, 16846, "Solcell") + ".pdf", "KD7 " + title,
                          [&](Printing& e) {
                              Blankett(e, title, 1, std::nullopt, 0, src);
                              // The diagram at 3.6 cm from the left, 5 cm down, 13 × 15 cm.
                              float x1 = 3.6f, y1 = 5.0f, x2 = 16.6f, y2 = 20.0f;
                              const double px1 = e.PageX(x1), py1 = e.PageY(y1), px2 = e.PageX(x2), py2 = e.PageY(y2);
                              std::vector<std::uint32_t> pixels;
                              pixels.reserve(static_cast<std::size_t>(argb.width()) * static_cast<std::size_t>(argb.height()));
                              // Rows are copied one at a time through constScanLine(), so the
                              // block holds width × height words whatever the length of a line in
                              // memory.
                              for (int y = 0; y < argb.height(); ++y) {
                                  const auto* line = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
                                  pixels.insert(pixels.end(), line, line + argb.width());
                              }
                              e.Output().image(px1, py1, px2, py2, argb.width(), argb.height(), pixels);
                          });
    };
    w.openDetail = [this] { openSolarCellDetail(); };
    return new SolarCellWindow(s_.session->project(), std::move(w), window());
}

void SolarCommands::openSolarCellDetail() {
    if (!s_.session) return;
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("SolarCell_ShowDetail_Form");
    showProgramWindow("SolarCell_ShowDetail_Form", [this]() -> QDialog* {
        return new SolarCellDetailWindow(s_.session->project(), *solarDetailChoices_, s_.session->services().text,
                                         window());
    }, false);
}

}  // namespace

void RegisterSolarCommands(CommandTable& table, CommandHost& host) {
    auto self = std::make_shared<SolarCommands>(host);
    // Without a holder the object would be destroyed when this function returns, while the
    // registered rows still lead to its member functions.
    table.keep(self);
    self->Register(table);
}

std::vector<CommandListing> SolarCommandRows() {
    return ListRows<SolarCommands>("solar", SolarCommands::rows());
}

}  // namespace kd7
