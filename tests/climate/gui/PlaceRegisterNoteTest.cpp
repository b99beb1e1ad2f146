// The site window over a damaged place register says that it is damaged and
// why, in the chosen language, instead of saying that there is none.
#include "climate/gui/sites/StandardClimateFiles.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"

#include <TempDir.h>
#include <WordedFaults.h>
#include <gtest/gtest.h>

#include <QLabel>

namespace kd7 {
namespace {

TEST(PlaceRegisterNote, ADamagedRegisterIsToldInTheWindowWithItsReason) {
    test::TempDir dir;
    BinaryWriter w;
    w.i16(40);  // more counties than a register holds
    WriteFileAtomic(dir / "as.bin", w.take());
    test::ExpectSaidInBothLanguages(
        [&](const Texts& texts) {
            StandardClimateFiles window(dir.path(), nullptr, texts);
            const auto* note = window.findChild<QLabel*>("RegisterNote");
            return note ? note->text().toStdString() : std::string();
        },
        "is damaged and cannot be read: The place register lists 40 counties; it can hold 0 to 25.",
        "är skadat och kan inte läsas: Ortregistret anger 40 län; det rymmer 0 till 25.",
        {(dir / "as.bin").string()});

    // With no register at all the window says there is none.
    test::TempDir empty;
    StandardClimateFiles window(empty.path(), nullptr, test::EnglishTexts());
    const auto* note = window.findChild<QLabel*>("RegisterNote");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text().toStdString(), test::EnglishTexts()(16904));
}

}  // namespace
}  // namespace kd7
