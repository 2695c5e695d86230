; The Windows installer of PLANOVIA and RELEVO (built by scripts/windows.sh with makensis).
; The programs go to the program folder; the shipped exercises, decoys, appreciations and title
; picture go to the class folder, where the pupils' results files are kept and where the
; shortcuts start the programs. Silent: ZERUROZOD-setup.exe /S [/CLASS=folder] [/D=program folder].
; Defines: STAGE (the folder of the files to install), OUTFILE, VERSION, ICON (the programs' icon,
; which the installer, the uninstaller and the shortcuts show).
; 64-bit, as the programs are: it runs where they run, wine64 included.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "x64.nsh"

Name "ZERUROZOD (PLANOVIA et RELEVO)"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\ZERUROZOD"
RequestExecutionLevel admin
ShowInstDetails show

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ZERUROZOD"
Var ClassFolder

Page directory
PageEx directory
  DirText "Le dossier de la classe reçoit les exercices et les fichiers de résultats des élèves ; \
           tous les élèves doivent pouvoir y écrire." "Dossier de la classe"
  DirVar $ClassFolder
PageExEnd
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetShellVarContext all
  SetRegView 64
  ; By default a folder under the public documents, which every user of the machine may write.
  StrCpy $ClassFolder "$DOCUMENTS\PLANOVIA"
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/CLASS=" $1
  ${IfNot} ${Errors}
    StrCpy $ClassFolder $1
  ${EndIf}
FunctionEnd

Section "ZERUROZOD"
  SetOutPath "$INSTDIR"
  File "${STAGE}\planovia.exe"
  File "${STAGE}\relevo.exe"
  File "${STAGE}\SDL2.dll"
  File "${STAGE}\README.md"
  SetOutPath "$INSTDIR\data"
  File "${STAGE}\data\*.*"

  ; The shipped files in the class folder; files of other names (a teacher's own exercises,
  ; PLANOVIA.CFG, the results) are kept.
  CreateDirectory "$ClassFolder"
  CopyFiles /SILENT "$INSTDIR\data\*.*" "$ClassFolder"
  ; Pupils (the Users group) may create and change files there.
  nsExec::Exec 'icacls "$ClassFolder" /grant *S-1-5-32-545:(OI)(CI)M'
  Pop $0

  ; The shortcuts start the programs in the class folder.
  SetOutPath "$ClassFolder"
  CreateDirectory "$SMPROGRAMS\ZERUROZOD"
  CreateShortCut "$SMPROGRAMS\ZERUROZOD\PLANOVIA.lnk" "$INSTDIR\planovia.exe" "" \
                 "$INSTDIR\planovia.exe" 0
  CreateShortCut "$SMPROGRAMS\ZERUROZOD\RELEVO.lnk" "$INSTDIR\relevo.exe" "" "$INSTDIR\relevo.exe" 0
  CreateShortCut "$SMPROGRAMS\ZERUROZOD\Configuration de PLANOVIA.lnk" "$INSTDIR\planovia.exe" "#" \
                 "$INSTDIR\planovia.exe" 0
  CreateShortCut "$SMPROGRAMS\ZERUROZOD\Désinstaller ZERUROZOD.lnk" "$INSTDIR\uninstall.exe" "" \
                 "$INSTDIR\uninstall.exe" 0

  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "ZERUROZOD (PLANOVIA et RELEVO)"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\planovia.exe,0"
  WriteRegStr HKLM "Software\ZERUROZOD" "ClassFolder" "$ClassFolder"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

; The class folder stays: it holds the pupils' results.
Section "Uninstall"
  Delete "$SMPROGRAMS\ZERUROZOD\*.lnk"
  RMDir "$SMPROGRAMS\ZERUROZOD"
  Delete "$INSTDIR\data\*.*"
  RMDir "$INSTDIR\data"
  Delete "$INSTDIR\planovia.exe"
  Delete "$INSTDIR\relevo.exe"
  Delete "$INSTDIR\SDL2.dll"
  Delete "$INSTDIR\README.md"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\ZERUROZOD"
SectionEnd
