/* Command and control ids of the calculator, shared by its resource scripts,
 * the Win32 shell and the portable core. Plain #defines only, so that windres
 * and C++ (with or without <windows.h>) read the same numbers.
 *
 * Resource names ("PX_MENU", "NUMPAD", "LOAN_DLG", ...) are strings and have
 * no macro here: a macro of the same name would turn them into numbers.
 */
#ifndef PELLIX_RESOURCES_IDS_H
#define PELLIX_RESOURCES_IDS_H

/* String resources. */
#define IDS_APP_NAME         1   /* window class and settings section */
#define IDS_APP_TITLE        2   /* caption text */
#define IDS_FILE_EXTENSION   3   /* default tape file extension */
#define IDS_OPEN_FILTER      62  /* open dialog filter, '|' separated */
#define IDS_SAVE_FILTER      63  /* save dialog filter, '|' separated */

/* Menu and accelerator commands of the main window. */
#define IDM_NEW              11
#define IDM_OPEN             12
#define IDM_CLEAR            13
#define IDM_SAVE             14
#define IDM_SAVE_AS          15
#define IDM_PRINT            16
#define IDM_EXIT             19
#define IDM_ALWAYS_ON_TOP    22  /* also the system menu item */
#define IDM_NEGATIVES_RED    23
#define IDM_TIPS             24
#define IDM_SAVE_SETTINGS    29
#define IDM_CUT              31
#define IDM_COPY             32
#define IDM_PASTE            33
#define IDM_DELETE           34
#define IDM_INSERT_LINE      35
#define IDM_SELECT_AT_CARET  40  /* Ctrl+\, no menu item */
#define IDM_HELP_STARTED     92
#define IDM_HELP_TASKS       94
#define IDM_HELP_MENUS       95
#define IDM_HELP_KEYBOARD    96
#define IDM_HELP_CONTENTS    97
#define IDM_HELP_INDEX       98
#define IDM_HELP_SEARCH      91
#define IDM_ABOUT            99
#define IDM_TAPE_CONFIG      211
#define IDM_STATISTICS       212
#define IDM_MEMORY           213
#define IDM_FINANCE          214
#define IDM_FUNCTIONS        215
#define IDM_TRIGONOMETRY     216
#define IDM_NUMPAD           217
#define IDM_UNITS_PLAIN      241  /* units commands carry the units code */
#define IDM_UNITS_SECONDS    2421
#define IDM_UNITS_MINUTES    2422
#define IDM_UNITS_HOURS      2423
#define IDM_UNITS_DAYS       2424
#define IDM_UNITS_YEARS      2425
#define IDC_ENTRY_MARK       2440  /* the entry line's syntax mark */
#define IDM_DECIMALS_NEEDED  251  /* 251..256: decimals = id - 252 */
#define IDM_DECIMALS_0       252
#define IDM_DECIMALS_1       253
#define IDM_DECIMALS_2       254
#define IDM_DECIMALS_3       255
#define IDM_DECIMALS_4       256
#define IDM_AUTO_DECIMAL     259
#define IDM_SYNTAX_CALC      261  /* the syntax commands are the syntax ids */
#define IDM_SYNTAX_ADDING    262
#define IDM_SYNTAX_RPN       263
#define IDM_COPY_NUMBERS     361
#define IDM_COPY_ENTRY       362
#define IDM_PASTE_NUMBERS    363
#define IDM_CLEAR_ENTRY      365
#define IDM_MODIFY_NUMBER    371
#define IDM_MODIFY_OPERATOR  372
#define IDM_MAKE_BREAK       374
#define IDM_REUSE_NUMBER     381
#define IDM_REUSE_LINES      382
#define IDM_DESELECT_ALL     391
#define IDM_SELECT_ALL       392
#define IDM_UNDO             393
#define IDM_REDO             394
#define IDM_NOTE             395  /* Ctrl+K: edit the note of the target line */
#define IDM_FIND             396  /* Ctrl+F */
#define IDM_FIND_NEXT        397  /* F3, no menu item */
#define IDM_KEY_CUT          768  /* the edit keys carry WM_CUT..WM_CLEAR */
#define IDM_KEY_COPY         769
#define IDM_KEY_PASTE        770
#define IDM_KEY_CLEAR        771
#define IDM_HELP_KEY         998  /* F1 */

/* Help topics of the dialogs (context numbers of the help project's map). */
#define IDH_TIPS_DLG         114
#define IDH_TAPE_CONFIG_DLG  115
#define IDH_ABOUT_DLG        116

/* Position of the "&Modify" popup in the "&Edit" menu (counting separators). */
#define EDIT_MENU_POS        1
#define MODIFY_POPUP_POS     10

/* Commands the main window sends itself or receives from the installer. */
#define IDM_KEY_CODE         2000 /* lParam: key code */
#define IDM_FOCUS_MAIN       2001
#define IDM_DEMO_LOCK        2002 /* lParam: lock on (1) or off (0) */
#define IDM_LINE_EDIT_DONE   2004 /* lParam: 1 when the line changed */
#define IDM_TIP_OF_THE_DAY   2005
#define IDM_DEMO_SYSCOMMAND  2006 /* WM_SYSCOMMAND answered with 0 */
#define IDM_TAKE_LINE_EDIT   2007 /* lParam: the line whose edit is taken */
#define IDM_NOTE_EDIT_DONE   2008 /* lParam: 1 when the note is taken */

/* The tape's list box. */
#define IDC_TAPE_LIST        160

/* Panel buttons whose id the code names; every panel button's id is the key
 * code it sends (the digits and operators are their ASCII characters). */
#define IDC_PAD_BACKSPACE    8
#define IDC_PAD_CLEAR_ENTRY  12
#define IDC_PAD_CLEAR        27
#define IDC_PAD_DECIMAL      46
#define IDC_MEM_INDICATOR    1000
#define IDC_TRIG_SIN         1001
#define IDC_TRIG_COS         1002
#define IDC_TRIG_TAN         1003
#define IDC_TRIG_DEG         1004
#define IDC_TRIG_RAD         1005
#define IDC_TRIG_PI          1006
#define IDC_TRIG_LN          1007
#define IDC_TRIG_INV         1008
#define IDC_TRIG_HYP         1009

/* "HIST_CONFIG_DLG": tape configuration. */
#define IDC_HIST_LINES       101
#define IDC_HIST_LINES_LABEL 102
#define IDC_HIST_SHOW        103
#define IDC_HIST_SAVE        105  /* 105 + exit style */
#define IDC_HIST_IGNORE      106
#define IDC_HIST_ASK         107
#define IDC_HIST_NOTES       2601

/* "FIND_DLG": finding text on the tape. */
#define IDC_FIND_TEXT        2611

/* Financial calculators: fields every dialog shares. */
#define IDC_FIN_RATE         102
#define IDC_FIN_YEARS        103
#define IDC_FIN_RECORD       105
#define IDC_FIN_HELP         998
/* "LOAN_DLG" */
#define IDC_LOAN_AMOUNT      101
#define IDC_LOAN_PAYMENT     104
#define IDC_LOAN_SOLVE_AMOUNT   106
#define IDC_LOAN_SOLVE_PAYMENT  109
/* "INVEST_DLG" */
#define IDC_INVEST_INITIAL   101
#define IDC_INVEST_MONTHLY   104
#define IDC_INVEST_TOTAL     106
/* "FUND_DLG" */
#define IDC_FUND_NEEDED      101
#define IDC_FUND_WITHDRAWAL  104
/* "INFLATE_DLG" */
#define IDC_INFLATE_INITIAL  101
#define IDC_INFLATE_FINAL    107
#define IDC_INFLATE_SOLVE_INITIAL 104
#define IDC_INFLATE_SOLVE_FINAL   108

/* "TIPS_DLG": tip of the day. */
#define IDC_TIP_NEXT         101
#define IDC_TIP_PREV         102
#define IDC_TIP_SHOW         103
#define IDC_TIP_TEXT         150
#define IDC_TIP_HELP         998

/* "DECIMAL_DLG": which character is the decimal one in pasted or imported text. */
#define IDC_DECIMAL_POINT       2501
#define IDC_DECIMAL_COMMA       2502
#define IDC_DECIMAL_POINT_TEXT  2503
#define IDC_DECIMAL_COMMA_TEXT  2504

#endif
