#pragma once
// The about box and the text list window, one file each.
#include "ui/program/Present_about_2017.h"
#include "ui/program/showtext.h"
