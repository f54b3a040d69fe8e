#pragma once

// The main window's penal-execution loops choose their case with
// TFormEscolherProcessoVEC and their convict with TFormEscolherApenado.
void InstalarEscolhasPenal();
