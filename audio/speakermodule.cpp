// SPDX-License-Identifier: GPL-3.0-or-later
// The module zelkgame-sound.so: the sound server's speaker, which the program loads once its menu
// is drawn (present/soundmodule.h).
#include "present/soundmodule.h"
#include "speaker.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT ui::Speaker *zelkgame_make_speaker()
{
    auto *speaker = new ui::PulseSpeaker;
    speaker->prepareSoon();
    return speaker;
}

// The module's entry has the type the program calls it by.
static_assert(std::is_same_v<decltype(&zelkgame_make_speaker), ui::ModuleSpeaker::Make>);
