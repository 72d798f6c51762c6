// The application above the lessons: start-up, the title sequence, the main
// menu "SOMMAIRE" and the dictionary menu "DICTIONNAIRE".
#pragma once

void ProgramMain();  // the whole run, from start-up to the end
void ShowTitleScreen();
void DrawFlag();
void RunMainMenu();
void RunDictionaryMenu();
