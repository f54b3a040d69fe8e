#pragma once

struct FonteGerador;

// Choosing the font of a placed field or caption. Every such choice goes
// through the current ServicoEscolhaFonte: the program's shows the font
// dialog, tests put in one that answers from a script.
class ServicoEscolhaFonte {
  public:
    virtual ~ServicoEscolhaFonte() = default;
    // `fonte` comes in as the current font and goes out as chosen; false
    // when the user cancelled (it is left as it was).
    virtual bool Escolher(FonteGerador& fonte) = 0;
};

// The service in use; never null.
ServicoEscolhaFonte& EscolhaFonte();
// Replaces the service (tests); returns the previous one. Null restores the dialog.
ServicoEscolhaFonte* DefinirServicoEscolhaFonte(ServicoEscolhaFonte* servico);
