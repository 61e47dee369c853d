#pragma once
// Every kind of control, for the window presenters.

#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/menu.h"
#include "toolkit/option_button.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/text_box.h"
