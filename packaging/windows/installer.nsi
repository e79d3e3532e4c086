; SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: puts the program and its licence into the user's own program folder,
; without administrator rights, with a Start-menu shortcut and an entry among the installed apps
; whose uninstaller takes all of it away again. Built by the build with
;   makensis -INPUTCHARSET UTF8 -DPROGRAM=<.exe> -DVERSION=<x.y.z> -DOUTFILE=<setup.exe>
;            -DSOURCE_DIR=<the project's sources> installer.nsi
; and silent with /S, for administrators who install it for their users.

!macro MqRequire define
    !ifndef ${define}
        !error "makensis needs -D${define}=..."
    !endif
!macroend
!insertmacro MqRequire PROGRAM
!insertmacro MqRequire VERSION
!insertmacro MqRequire OUTFILE
!insertmacro MqRequire SOURCE_DIR

; Debian's Wine, where the installer is tested, runs no 32-bit programs; Windows 10 and 11 run
; 64-bit ones everywhere the program itself runs.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestSupportedOS Win10
ManifestDPIAware true
; The installed files take the time of their installation, so that the installer holds no
; time of its own build.
SetDateSave off

!define NAME "Quembels magisches Quadrat"
!define PUBLISHER "The magisches-quadrat authors"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\de.quembel.magischesquadrat"
!define PROGRAM_FILE "magisches-quadrat.exe"
!define LICENCE_FILE "GPL-3.0-or-later.txt"
!define SHORTCUT "$SMPROGRAMS\${NAME}.lnk"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
; A second installation goes where the first one went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!include MUI2.nsh
!include FileFunc.nsh

!define MUI_ICON "${SOURCE_DIR}/resources/mainicon.ico"
!define MUI_UNICON "${SOURCE_DIR}/resources/mainicon.ico"
!define MUI_ABORTWARNING

; The GPL asks for no consent to use the program, so the page informs and goes on.
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(MqLicenceNote)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM_FILE}"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one for users whose Windows speaks neither.
!insertmacro MUI_LANGUAGE German
!insertmacro MUI_LANGUAGE English

LangString MqDescription ${LANG_GERMAN} "Das magische Quadrat der Ordnung 4 erkunden"
LangString MqDescription ${LANG_ENGLISH} "Explore the magic square of order 4"
LangString MqLicenceNote ${LANG_GERMAN} \
    "Das Programm ist freie Software. Um es zu benutzen, müssen Sie der Lizenz nicht zustimmen: Sie regelt, was Sie beim Weitergeben und Verändern dürfen."
LangString MqLicenceNote ${LANG_ENGLISH} \
    "The program is free software. You need not accept the licence to use it: the licence says what you may do when you pass the program on or change it."

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
!macro MqVersionKeys lang description
    VIAddVersionKey /LANG=${lang} "ProductName" "${NAME}"
    VIAddVersionKey /LANG=${lang} "CompanyName" "${PUBLISHER}"
    VIAddVersionKey /LANG=${lang} "LegalCopyright" "© ${PUBLISHER}. GPL-3.0-or-later"
    VIAddVersionKey /LANG=${lang} "FileDescription" "${description}"
    VIAddVersionKey /LANG=${lang} "FileVersion" "${VERSION}"
    VIAddVersionKey /LANG=${lang} "ProductVersion" "${VERSION}"
    VIAddVersionKey /LANG=${lang} "OriginalFilename" "magisches-quadrat-setup.exe"
!macroend
!insertmacro MqVersionKeys ${LANG_GERMAN} "Installation von ${NAME}"
!insertmacro MqVersionKeys ${LANG_ENGLISH} "Setup of ${NAME}"

Section
    SetOutPath "$INSTDIR"
    File "/oname=${PROGRAM_FILE}" "${PROGRAM}"
    File "/oname=${LICENCE_FILE}" "${SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\${PROGRAM_FILE}" "" "$INSTDIR\${PROGRAM_FILE}" 0 \
        SW_SHOWNORMAL "" "$(MqDescription)"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM_FILE},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KiB, as the list of installed apps shows it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the installer put there: the folder goes only if nothing of the user's is left in it.
Section "Uninstall"
    Delete "$INSTDIR\${PROGRAM_FILE}"
    Delete "$INSTDIR\${LICENCE_FILE}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "${SHORTCUT}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
