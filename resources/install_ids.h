/* Control and string ids of the installer, shared by its resource scripts and
 * its code. Plain #defines only (read by windres and by C++). The commands it
 * sends to the calculator during the demonstration are in resources/ids.h.
 */
#ifndef PELLIX_RESOURCES_INSTALL_IDS_H
#define PELLIX_RESOURCES_INSTALL_IDS_H

/* String resources. */
#define IDS_INST_APP_NAME       1   /* "Install" */
#define IDS_INST_APP_TITLE      2   /* caption of the installer's questions */
#define IDS_INST_FILE_EXTENSION 3
#define IDS_PROGRAM_NAME        4   /* calculator's section and class name */
#define IDS_PROGRAM_FILE        17  /* base name of the calculator's files */
#define IDS_PROGRAM_TITLE       18  /* calculator's main-window title */

/* "MAIN_DLG" (Exit is IDCANCEL). */
#define IDC_MAIN_INSTALL        102
#define IDC_MAIN_UNINSTALL      103
#define IDC_MAIN_DEMO           105

/* "INSTALL_DLG" (the syntax radio buttons are the syntax ids 261..263). */
#define IDC_INST_HELP           106
#define IDC_INST_SYNTAX_CALC    261
#define IDC_INST_SYNTAX_ADDING  262
#define IDC_INST_SYNTAX_RPN     263
#define IDC_INST_FROM           1002
#define IDC_INST_TO             1003
#define IDC_INST_AUTOSTART      1007

/* "WINVER_DLG" */
#define IDC_WINVER_16           101
#define IDC_WINVER_32           102
#define IDC_WINVER_HELP         106

/* "MONITOR": the status window. */
#define IDC_MONITOR_TEXT        101

/* Topics of the calculator's help that the installer's F1 opens (context
   numbers of its help project's map). */
#define IDH_INSTALLING          120
#define IDH_DEMONSTRATION       122

/* "DEMO_DLG" (Stop Demo is IDCANCEL). */
#define IDC_DEMO_NEXT           101
#define IDC_DEMO_EXPLANATION    102
#define IDC_DEMO_INSTRUCTION    103

#endif
