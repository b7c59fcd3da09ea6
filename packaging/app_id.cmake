# SPDX-FileCopyrightText: stihoplet's authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's application id: the desktop entry, the icon and the
# AppStream metainfo are named after it, and uninstall knows the launcher's
# files by it.
set(STIHOPLET_APP_ID io.github.stihoplet.stihoplet)
