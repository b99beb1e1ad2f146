#pragma once
// The small message and question windows that windows of every subsystem
// fill with a text and show, one file each. Their answers are fixed
// (`DialogAnswers.h`); `Fixit` gives the index of the option clicked. Their
// layouts are the Designer files named after them (Ok_Form.ui,
// Message.ui, Message_ok.ui, Infobox.ui, Fixit.ui).
#include "ui/program/CentreOverMain.h"
#include "ui/program/DialogAnswers.h"
#include "ui/program/Fixit.h"
#include "ui/program/Infobox.h"
#include "ui/program/MessageOk.h"
#include "ui/program/MessageWindow.h"
#include "ui/program/NciBox.h"
#include "ui/program/OkForm.h"
