#include "files/ProjectSave.h"

#include "files/FileMessages.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/TextFill.h"
#include "settings/folders/FileDescription.h"
#include "simulation/project/KD7module.h"

#include <system_error>

namespace kd7 {

namespace fs = std::filesystem;

namespace {

void Write(SaveContext& ctx, const fs::path& path, const Bytes& bytes) {
    if (ctx.writeFile) ctx.writeFile(path, bytes);
    else WriteFileAtomic(path, bytes);
}

void Tell(SaveContext& ctx, const std::string& text) { ctx.ui.message(text, kFileMessageTitle, MessageIcon::Warning); }

// The language's text n, the Swedish built-in text where it has none.
std::string Say(const SaveContext& ctx, int n, const char* swedish) {
    const std::string t = ctx.project.languageText ? ctx.project.languageText(n) : std::string();
    return t.empty() || t.front() == '<' ? std::string(swedish) : t;
}
constexpr const char* kNoFileName = "Har inget aktuellt filnamn att spara till! Använd 'spara som'!";

// The target of the writer, by the file state's switches.
std::string TargetOf(const FileState& f) {
    if (f.Pl_SaveToBackup != 0) return f.Ps_BackupTarget;
    if (f.Pl_SaveTarget == 1) return f.Ps_SaveTargetFile;
    return f.Ps_AktuelProjectFile;
}

// The project notes beside the file being written, when there are any,
// copied there from their working copy through the save's writer. A notes
// file that cannot be written is asked about and left unwritten on No; it
// never stops the project's own save. The notes then name the target.
void SaveNotes(ProjectRecord& record, SaveContext& ctx, const fs::path& projectFile) {
    if (record.Pl_NotesFlag != 1 || record.Ps_NotesText.empty()) return;
    std::string target = NotesFileOf(projectFile).string();
    FileDescription::NotesCopy how;
    how.texts = &ctx.project.languageText;
    how.write = [&ctx](const fs::path& path, const Bytes& bytes) { Write(ctx, path, bytes); };
    FileDescription::SaveNotesRtf(ctx.files.Ps_NotesTempFile, target,
                                  TextOrDefault(ctx.project.languageText, 11186, "Anteckningsfil"), "rtf", ctx.ui, how);
    record.Ps_NotesText = target;
}

}  // namespace

fs::path NotesFileOf(const fs::path& project) {
    fs::path p = project;
    p.replace_extension("rtf");
    return p;
}

namespace {

enum class WriteResult { Written, Refused, Failed };

// Why a write failed: the text for the user, and for a file error its cause
// in the program's words.
struct WriteProblem {
    std::string text;
    std::string cause;
    FileFault fault = FileFault::Other;
};

// The writer with its checks.
WriteResult WriteBody(KD7module& project, SaveContext& ctx, const std::string& target, WriteProblem& problem) {
    if (target.empty()) {
        problem.text = Say(ctx, 8603, kNoFileName);
        return WriteResult::Refused;
    }
    const fs::path path(target);
    if (!path.is_absolute() || !path.has_filename()) {
        problem.text = Say(ctx, 8604, "Har ingen fullständig filplatsbeskrivning att spara till! Använd 'spara som'!");
        return WriteResult::Refused;
    }
    std::error_code ec;
    if (!fs::is_directory(path.parent_path(), ec)) {
        // Named as the user chose it: the folders that are missing, below
        // the nearest one that is there (by its name, no absolute path).
        fs::path there = path.parent_path();
        while (!there.empty() && there != there.parent_path() && !fs::is_directory(there, ec)) there = there.parent_path();
        const fs::path missing = path.parent_path().lexically_relative(there);
        const std::string in = there.has_filename() ? there.filename().string() : there.string();
        problem.text = FilledText(Say(ctx, 20833, "Mappen %1 finns inte i %2, så projektet sparades inte. Välj en mapp som finns."),
                                  {missing.string(), in});
        return WriteResult::Refused;
    }
    try {
        // Nothing is written, the notes neither, when the file cannot be replaced.
        CheckFileWritable(path);
        ctx.project.projectPath = target;
        // The notes first: the project file names the notes file they went to.
        SaveNotes(project.record, ctx, path);
        const Bytes bytes = WriteProjectBody(project, ctx.project);
        if (bytes.size() > kMaxProjectFileBytes)
            throw FileError("Cannot write file " + target + ": Larger than " + std::to_string(kMaxProjectFileBytes) +
                                " bytes",
                            FileFault::TooLarge);
        Write(ctx, path, bytes);
    } catch (const FileError& e) {
        problem = {e.what(), FileFaultText(e, ctx.project.languageText), e.fault()};
        ctx.files.Pl_LoadFailed = -1;
        return WriteResult::Failed;
    } catch (const KD7Error& e) {
        problem = {e.what(), e.what()};
        ctx.files.Pl_LoadFailed = -1;
        return WriteResult::Failed;
    }
    ctx.files.Pl_FileVersion = kProjectVersion;
    ctx.files.Pl_ScheduleChanged = 0;
    ctx.files.Pl_LoadFailed = 0;
    return WriteResult::Written;
}

}  // namespace

bool Lp_WriteProjectBody(KD7module& project, SaveContext& ctx) {
    WriteProblem problem;
    switch (WriteBody(project, ctx, TargetOf(ctx.files), problem)) {
        case WriteResult::Written: return true;
        case WriteResult::Refused: ctx.ui.message(problem.text, kFileMessageTitle); return false;
        case WriteResult::Failed:
            // The cause in the user's language; the system's own words to the log.
            ctx.ui.logError("Lp_WriteProjectBody", problem.text);
            ctx.ui.message(problem.cause.empty() ? problem.text : problem.cause, kFileMessageTitle,
                           MessageIcon::Warning);
            return false;
    }
    return false;
}

bool Lp_Save_exp(KD7module& project, SaveContext& ctx) {
    const std::string P = ctx.files.Ps_AktuelProjectFile;
    ApplySaveRules(project);
    WriteProblem problem;
    if (P.empty() || WriteBody(project, ctx, P, problem) == WriteResult::Refused) {
        if (problem.text.empty()) problem.text = Say(ctx, 8603, kNoFileName);
        ctx.ui.message(problem.text, kFileMessageTitle);
        return false;
    }
    if (ctx.files.Pl_LoadFailed != 0) {
        // A read-only project file is the copy over it that fails; the file
        // is left as it was.
        // The user reads what failed in the chosen language; the routine and
        // place go to the error log with the system's own words.
        const bool readOnly = problem.fault == FileFault::ReadOnly;
        ctx.ui.logError(readOnly ? "Lp_Save_exp place 6" : "Lp_Save_exp place 5", P + ": " + problem.text);
        Tell(ctx, (readOnly ? Say(ctx, 8600, "Misslyckades att spara! Kan inte kopiera till ")
                            : Say(ctx, 8602, "Misslyckades att spara! Kan inte spara mapp ")) +
                      P + Say(ctx, 8601, " och filen är inte uppdaterad.") + "\n" + problem.cause);
        return false;
    }
    ctx.files.Pv_SaveTime = project.record.Pv_ChangeTime;
    // The working copy; its failure does not undo the save.
    if (!ctx.backupDir.empty()) {
        std::error_code ec;
        fs::create_directories(ctx.backupDir, ec);
        WriteProblem ignored;
        if (fs::is_directory(ctx.backupDir, ec)) {
            const std::int16_t failed = ctx.files.Pl_LoadFailed;
            // The project keeps naming the notes beside its own file.
            const std::string notes = project.record.Ps_NotesText;
            WriteBody(project, ctx, (ctx.backupDir / kWorkingCopyName).string(), ignored);
            project.record.Ps_NotesText = notes;
            ctx.files.Pl_LoadFailed = failed;
        }
    }
    return true;
}

bool AskSaveChanges(KD7module& project, SaveContext& ctx, const std::string& questionText,
                    const std::string& neverSavedName, const std::function<bool()>& saveAs, int presetAnswer) {
    if (project.record.Pv_ChangeTime == ctx.files.Pv_SaveTime) return true;
    const int answer = presetAnswer != 0 ? presetAnswer
                                         : ctx.ui.ask(questionText, kFileMessageTitle, Buttons::YesNoCancel, AnswerNo,
                                                      MessageIcon::Question);
    if (answer == AnswerCancel) return false;
    if (answer != AnswerYes) return true;
    if (ctx.files.Ps_ProjectPath.empty() || ctx.files.Ps_ProjectPath == neverSavedName) return saveAs && saveAs();
    return Lp_Save_exp(project, ctx);
}

}  // namespace kd7
