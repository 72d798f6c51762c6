// The learner's texts: the texts menu, and the writing and deleting of a
// text (text_creation.cpp).
#pragma once

void TextsMenu();
void CreateText();
void DeleteText();
// "confirmation (o/n)?" until o or n, in either case; true for o.
bool Confirm();
