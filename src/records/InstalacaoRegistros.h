#pragma once

// Installs what the case records offer to the layers below them and to the
// screens that only know their openers: the case summary and the case
// location of the case forms, the handing of a case to the running case
// chooser, the cover printing of the case summary, and the party register
// of the summary's "Partes" and of the case query's popup. The application
// object runs it once at start-up; running it again changes nothing.
void InstalarAberturasRegistros();
