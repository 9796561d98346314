// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* Resource numbers of the Windows program, for the resource script and the
   code. C preprocessor only: windres reads it too. */
#pragma once

#define IDI_APP 128
#define IDR_MENU 129
#define IDD_WAIT 130
#define IDI_WAIT 131
#define IDD_NUMBER 133
#define IDR_ACCELERATORS 134
#define IDD_ABOUT 135
#define IDD_MAIN 102
/* A driver's message, in a box that blocks nothing. */
#define IDD_NOTICE 136

#define IDC_WAIT_TEXT 1000
#define IDC_NOTICE_TEXT 1001
#define IDC_SPIN 1002
#define IDC_NUMBER 1003
#define IDC_NOTICE_ICON 1004

#define IDD_PRACTICE 137
#define IDC_PR_NUMBER 1010
#define IDC_PR_PHRASE 1011
#define IDC_PR_TYPED 1012
#define IDC_PR_HINT 1013
#define IDC_PR_LAST 1014
#define IDC_PR_SESSION 1015
#define IDC_PR_NEXT 1016
#define IDC_PR_SAVE 1017
#define IDC_PR_CLOSE 1018
