#pragma once

class QGridLayout;
class QWidget;
class TCheckBox;
class TMemo;
class TwwDBLookupCombo;

// The fields every status screen (archive, unarchive, write-off) asks for:
// the judge ("Juiz" over its list, rows 0 and 1 of column 0), the
// justification ("Justificativa" over its text, rows 2 and 3 across
// `colunasJustificativa` columns, the text taking the spare height) and the
// cost exemption, which the screen places or hides itself.
struct CamposStatusProcesso {
    TwwDBLookupCombo* Juiz = nullptr;
    TMemo* Justificativa = nullptr;
    TCheckBox* IsentarCustas = nullptr;
};

CamposStatusProcesso CriarCamposStatusProcesso(QWidget* pai, QGridLayout* grade,
                                               int colunasJustificativa);
