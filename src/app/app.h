// The application above the lessons: start-up, the title sequence, the main
// menu "SOMMAIRE" and the dictionary menu "DICTIONNAIRE".
#pragma once

void ProgramMain();  // the whole run, from start-up to the end
void ShowTitleScreen();
// The end of the title: the stroked fonts registered, the backdrop's buffers
// taken for the whole run.
void PrepareMenus();
void DrawFlag();
void RunMainMenu();
void RunDictionaryMenu();
