// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a school decides for every learner of a machine. It is read from the system-wide
// configuration only, which learners cannot write, and never from a user's own settings, so no
// learner can undo it; the program offers no way to change it.
//
// On Linux and other XDG desktops the file is magisches-quadrat/magisches-quadrat.conf in the
// system's configuration folder: /etc/xdg, or the first folder that XDG_CONFIG_DIRS names. On
// Windows it is
// magisches-quadrat.ini beside the program where that file exists, and otherwise the registry
// under HKEY_LOCAL_MACHINE\Software\magisches-quadrat\magisches-quadrat.
namespace school {

// The group and key that keep the groups not yet found back: [Unterricht] LoesungenZeigen=false.
inline constexpr char SolutionsShownKey[] = "Unterricht/LoesungenZeigen";

// Whether learners may see the groups they have not found yet; true unless the school says no.
bool solutionsShown();

} // namespace school
